#include "instantane/verrou_session.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/identite_processus.hpp"
#include "server/ordres_internes.hpp"
#include "server/session.hpp"
#include "tests/support/contenu_fichier.hpp"
#include "tests/support/droits_fichiers.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <ostream>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace veldarix::serveur;

namespace {

class Session : public ::testing::Test {
  protected:
    void SetUp() override { qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8()); }
    void TearDown() override {
        serveur_mutex_session_permanente(session_libere);
        qunsetenv("VELDARIX_SHARED_DIR");
    }
    QTemporaryDir partage;
};

} // namespace

TEST_F(Session, TakeTestAndRelease) {
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_libere));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_libere));
    EXPECT_FALSE(serveur_mutex_session_permanente(7));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
}

// Where no lock file is, nobody holds the session: a test says so and makes neither the file nor its
// folders.
TEST_F(Session, ATestMakesNothing) {
    for (const QString& dossier : {partage.path(), partage.filePath(QStringLiteral("absent/partage"))}) {
        SCOPED_TRACE(dossier.toStdString());
        qputenv("VELDARIX_SHARED_DIR", QFile::encodeName(dossier));
        EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
        EXPECT_FALSE(QFileInfo::exists(chemin_verrou_session()));
    }
    EXPECT_EQ(QDir(partage.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

TEST_F(Session, AnotherHolderKeepsTheSession) {
    // Another instance: a lock taken through a descriptor of its own.
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
    const int autre = ::open(QFile::encodeName(chemin_verrou_session()).constData(), O_RDWR | O_CREAT, 0666);
    ASSERT_GE(autre, 0);
    EXPECT_FALSE(serveur_detenteur_session().has_value());
    ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(serveur_mutex_session_permanente(session_teste));
    EXPECT_FALSE(serveur_mutex_session_permanente(session_prend));
    // Told by /proc/locks: the holder is this very process, of this account.
    const auto detenteur = serveur_detenteur_session();
    ASSERT_TRUE(detenteur.has_value());
    EXPECT_EQ(detenteur->processus, ::getpid());
    EXPECT_EQ(detenteur->compte, ::getuid());
    // Named by its program, which is no Veldarix server.
    const QString programme = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    EXPECT_EQ(QFile::decodeName(QByteArray::fromStdString(detenteur->programme)), programme);
    EXPECT_EQ(
        serveur_decrit_detenteur_session(),
        QStringLiteral("le processus %1 («\u00A0%2\u00A0») de ce compte").arg(::getpid()).arg(programme));
    ::close(autre);
    EXPECT_EQ(serveur_decrit_detenteur_session(), QStringLiteral("un processus inconnu"));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
}

TEST_F(Session, InternalInstructionWaitsForTheUnreadOne) {
    ASSERT_TRUE(serveur_fi_instruction_interne_cree("VeldarixMont", mode_localisation::open));
    const QDir instructions(serveur_fi_dossier_instructions(mode_localisation::scan));
    EXPECT_EQ(contenu(instructions.filePath(nom_instruction_interne)), QByteArray("VeldarixMont"));
    EXPECT_EQ(instructions.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{nom_instruction_interne});

    // The server reads the first order a moment later: the second one then takes its place.
    std::thread serveur([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        QFile::remove(instructions.filePath(nom_instruction_interne));
    });
    EXPECT_TRUE(serveur_fi_instruction_interne_cree("VeldarixQuit", mode_localisation::operateur));
    serveur.join();
    EXPECT_EQ(contenu(instructions.filePath(nom_instruction_interne)), QByteArray("VeldarixQuit"));
}

// Any account may make a folder in Instructions: whatever bears the order's names there, the order is
// left, under its own name or, where something other than an unread order of this account bears it,
// under a name with a random part that no account can take in advance (the scanning reads an order
// under any name that it reads).
TEST_F(Session, OrderLeftWhateverBearsItsNames) {
    struct cas {
        const char* quoi;
        QString obstacle; // a folder there, with a file in it
        bool sous_son_nom;
    };
    const cas table[] = {
        {"nothing in the way", {}, true},
        {"a folder at its name", nom_instruction_interne, false},
        {"a folder at its name with a leading underscore",
         QStringLiteral("_Veldarix_instruction_interne.txt"), true},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        QDir instructions(serveur_fi_dossier_instructions(mode_localisation::traite));
        ASSERT_TRUE(instructions.removeRecursively());
        instructions = QDir(serveur_fi_dossier_instructions(mode_localisation::traite));
        if (!c.obstacle.isEmpty()) {
            ASSERT_TRUE(instructions.mkpath(c.obstacle + QStringLiteral("/dedans")));
        }
        QString pourquoi;
        EXPECT_TRUE(
            serveur_fi_instruction_interne_cree("VeldarixQuit", mode_localisation::operateur, &pourquoi))
            << pourquoi.toStdString();
        const QStringList ordres = instructions.entryList(QDir::Files | QDir::Hidden);
        ASSERT_EQ(ordres.size(), 1) << ordres.join(u' ').toStdString();
        const QString ordre = ordres.first();
        EXPECT_EQ(contenu(instructions.filePath(ordre)), QByteArray("VeldarixQuit"));
        EXPECT_EQ(veldarix::essais::mode_de(instructions.filePath(ordre)), 0644u);
        if (c.sous_son_nom) {
            EXPECT_EQ(ordre, QString::fromLatin1(nom_instruction_interne));
        } else {
            EXPECT_FALSE(ordre.startsWith(u'_') || ordre.startsWith(u'.')) << "the scanning reads it";
            EXPECT_NE(ordre, QString::fromLatin1(nom_instruction_interne));
        }
        if (!c.obstacle.isEmpty()) {
            EXPECT_TRUE(QFileInfo::exists(instructions.filePath(c.obstacle + QStringLiteral("/dedans"))));
        }
    }
}

TEST_F(Session, NoInstructionsFolderNoOrder) {
    EXPECT_FALSE(serveur_fi_instruction_interne_cree("VeldarixMont", mode_localisation::scan));
}

TEST(OrdreInterne, WrittenAndReadBackByItsFourLetters) {
    const std::pair<ordre_interne, const char*> ordres[] = {
        {ordre_interne::montre, "Mont"},
        {ordre_interne::erreur, "Erre"},
        {ordre_interne::etat, "Etat"},
        {ordre_interne::quitte, "Quit"},
    };
    const QByteArray serveur = "4711 123 b0074a1e";
    for (const auto& [ordre, mot] : ordres) {
        EXPECT_EQ(instruction_interne(ordre, {}, serveur), QByteArray("Veldarix") + mot + '\0' + serveur);
        EXPECT_EQ(lit_ordre_interne(mot), ordre);
    }
    const QByteArray etat =
        instruction_interne(ordre_interne::etat, QString::fromUtf8("/tmp/é.veldarix"), serveur);
    EXPECT_EQ(etat, QString::fromUtf8("VeldarixEtat/tmp/é.veldarix").toUtf8() + '\0' + serveur);
    const std::string lu = etat.toStdString();
    const suite_ordre_interne suite = lit_suite_ordre_interne(std::string_view(lu).substr(12));
    EXPECT_EQ(suite.argument, "/tmp/\xC3\xA9.veldarix");
    EXPECT_EQ(suite.destinataire, serveur);
    // Written by hand, an order names no server.
    const suite_ordre_interne sans_destinataire = lit_suite_ordre_interne("/tmp/x.veldarix");
    EXPECT_EQ(sans_destinataire.argument, "/tmp/x.veldarix");
    EXPECT_TRUE(sans_destinataire.destinataire.isEmpty());
    for (const char* inconnu : {"mont", "Mon", "Xxxx", ""}) {
        EXPECT_FALSE(lit_ordre_interne(inconnu)) << inconnu;
    }
}

TEST(OrdreInterne, NamesAnOrderTravelsUnder) {
    EXPECT_TRUE(est_nom_d_ordre("Veldarix_instruction_interne.txt"));
    EXPECT_TRUE(est_nom_d_ordre("Veldarix_instruction_interne-x0123456789abcdef.txt"));
    for (const char* autre :
         {"_Veldarix_instruction_interne.txt", "_Veldarix_instruction_interne-x0123456789abcdef.txt",
          "Veldarix_instruction_interne-x0123456789abcde.txt",
          "Veldarix_instruction_interne-x0123456789ABCDEF.txt",
          "Veldarix_instruction_interne-y0123456789abcdef.txt",
          "Veldarix_instruction_interne-x0123456789abcdef.txt~", "demande.txt"}) {
        EXPECT_FALSE(est_nom_d_ordre(autre)) << autre;
    }
}

// A process is named by its number, its start and the machine's start: the name of one that has ended
// cannot be had, and no other process bears this one's.
TEST(IdentiteProcessus, NamesOneProcessWhileItRuns) {
    const auto moi = identite_processus(::getpid());
    ASSERT_TRUE(moi.has_value());
    EXPECT_TRUE(moi->startsWith(QByteArray::number(::getpid()) + ' ')) << moi->toStdString();
    EXPECT_EQ(identite_processus(::getpid()), moi);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::pause();
        ::_exit(0);
    }
    ASSERT_GT(enfant, 0);
    const auto sien = identite_processus(enfant);
    ASSERT_TRUE(sien.has_value());
    EXPECT_NE(*sien, *moi);
    ::kill(enfant, SIGKILL);
    ::waitpid(enfant, nullptr, 0);
    EXPECT_FALSE(identite_processus(enfant).has_value());
}

// A name written by another process names this one when the number and the starts agree; a start that one
// of the two could not read (a sandbox that hides the machine's) is not held against it.
TEST(IdentiteProcessus, NameWrittenElsewhere) {
    const struct {
        const char* nom;
        const char* identite;
        bool designe;
    } cas[] = {
        {"4711 123 b0074a1e", "4711 123 b0074a1e", true},
        {"4712 123 b0074a1e", "4711 123 b0074a1e", false},
        {"4711 124 b0074a1e", "4711 123 b0074a1e", false},
        {"4711 123 c0ffee00", "4711 123 b0074a1e", false},
        {"4711 123 -", "4711 123 b0074a1e", true},
        {"4711 123 b0074a1e", "4711 123 -", true},
        {"4711 123 -", "4711 124 -", false},
        {"4711 - b0074a1e", "4711 123 b0074a1e", true},
        {"- 123 b0074a1e", "- 123 b0074a1e", false},
        {"", "4711 123 b0074a1e", false},
        {"4711 123", "4711 123 b0074a1e", false},
        {"4711 123 b0074a1e x", "4711 123 b0074a1e", false},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(designe(c.nom, c.identite), c.designe) << c.nom << " / " << c.identite;
    }
    EXPECT_TRUE(designe(*identite_processus(::getpid()), identite_de_ce_processus()));
}

// The session names the process that holds it, and nothing once released.
TEST_F(Session, NamedByItsHolderWhileHeld) {
    EXPECT_FALSE(serveur_identite_session().has_value());
    ASSERT_TRUE(serveur_mutex_session_permanente(session_prend));
    EXPECT_EQ(serveur_identite_session(), identite_de_ce_processus());
    EXPECT_EQ(serveur_identite_session(), identite_processus(::getpid()));
    serveur_mutex_session_permanente(session_libere);
    EXPECT_FALSE(serveur_identite_session().has_value());
}

// An order not taken is taken back and gone; one taken by the server stays taken; and an order left after
// a taken one under the same name stays where its sender left it.
TEST_F(Session, OrderTakenBackOnlyWhileNotTaken) {
    const QDir instructions(serveur_fi_dossier_instructions(mode_localisation::traite));
    const auto fichiers = [&] { return instructions.entryList(QDir::Files | QDir::Hidden); };
    ordre_depose ordre;
    ASSERT_TRUE(
        serveur_fi_instruction_interne_cree("VeldarixQuit", mode_localisation::operateur, nullptr, &ordre));
    EXPECT_EQ(QFile::decodeName(ordre.chemin), instructions.filePath(nom_instruction_interne));
    EXPECT_TRUE(reprend_ordre(ordre));
    EXPECT_EQ(fichiers(), QStringList());

    ASSERT_TRUE(
        serveur_fi_instruction_interne_cree("VeldarixQuit", mode_localisation::operateur, nullptr, &ordre));
    const QString pris = instructions.filePath(QStringLiteral(".Veldarix_en_cours_ordre"));
    ASSERT_TRUE(QFile::rename(QFile::decodeName(ordre.chemin), pris));
    EXPECT_FALSE(reprend_ordre(ordre));
    ordre_depose suivant;
    ASSERT_TRUE(
        serveur_fi_instruction_interne_cree("VeldarixMont", mode_localisation::open, nullptr, &suivant));
    EXPECT_FALSE(reprend_ordre(ordre));
    EXPECT_EQ(contenu(instructions.filePath(nom_instruction_interne)), QByteArray("VeldarixMont"));
    EXPECT_EQ(contenu(pris), QByteArray("VeldarixQuit"));
    EXPECT_EQ(fichiers().size(), 2) << fichiers().join(u' ').toStdString();
}

namespace {

// What stands at the lock file's path while the session is held, and what the scanning's pass then finds.
enum class a_la_place { rien_de_change, rien, fichier_libre, fichier_tenu };

struct suivi_du_chemin {
    const char* nom;
    a_la_place chemin;
    session_au_chemin attendu;
};

void PrintTo(const suivi_du_chemin& s, std::ostream* flux) {
    *flux << s.nom;
}

const suivi_du_chemin suivis[] = {
    {"meme_fichier", a_la_place::rien_de_change, session_au_chemin::inchangee},
    {"fichier_supprime", a_la_place::rien, session_au_chemin::reprise},
    {"autre_fichier_libre", a_la_place::fichier_libre, session_au_chemin::reprise},
    {"autre_fichier_tenu", a_la_place::fichier_tenu, session_au_chemin::tenue_ailleurs},
};

class SuiviDuChemin : public Session, public ::testing::WithParamInterface<suivi_du_chemin> {};

// Whether another process would find the session held at the path now.
bool tenue_au_chemin() {
    const int autre = ::open(QFile::encodeName(chemin_verrou_session()).constData(), O_RDONLY | O_CLOEXEC);
    const bool tenue = autre >= 0 && ::flock(autre, LOCK_EX | LOCK_NB) != 0;
    if (autre >= 0) {
        ::close(autre);
    }
    return tenue;
}

} // namespace

TEST_P(SuiviDuChemin, TheSessionIsHeldAtTheLockFilesPath) {
    const suivi_du_chemin& s = GetParam();
    ASSERT_TRUE(serveur_mutex_session_permanente(session_prend));
    const QByteArray chemin = QFile::encodeName(chemin_verrou_session());
    int autre = -1;
    if (s.chemin != a_la_place::rien_de_change) {
        ASSERT_EQ(::unlink(chemin.constData()), 0);
    }
    if (s.chemin == a_la_place::fichier_libre || s.chemin == a_la_place::fichier_tenu) {
        autre = ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ASSERT_GE(autre, 0);
    }
    if (s.chemin == a_la_place::fichier_tenu) {
        ASSERT_EQ(::flock(autre, LOCK_EX | LOCK_NB), 0);
    }
    EXPECT_EQ(serveur_suit_le_chemin_de_la_session(), s.attendu);
    EXPECT_TRUE(tenue_au_chemin());
    if (s.attendu == session_au_chemin::tenue_ailleurs) {
        // Freed there: the session is taken there at the next pass.
        ::close(std::exchange(autre, -1));
        EXPECT_FALSE(tenue_au_chemin());
        EXPECT_EQ(serveur_suit_le_chemin_de_la_session(), session_au_chemin::reprise);
        EXPECT_TRUE(tenue_au_chemin());
    }
    EXPECT_EQ(serveur_suit_le_chemin_de_la_session(), session_au_chemin::inchangee);
    if (autre >= 0) {
        ::close(autre);
    }
    serveur_mutex_session_permanente(session_libere);
    EXPECT_FALSE(tenue_au_chemin());
}

INSTANTIATE_TEST_SUITE_P(Chemins, SuiviDuChemin, ::testing::ValuesIn(suivis),
                         [](const ::testing::TestParamInfo<suivi_du_chemin>& info) {
                             return std::string(info.param.nom);
                         });

// Without a session, nothing is taken at the path.
TEST_F(Session, NothingFollowedWithoutASession) {
    EXPECT_EQ(serveur_suit_le_chemin_de_la_session(), session_au_chemin::inchangee);
    EXPECT_FALSE(serveur_mutex_session_permanente(session_teste));
}

// The shared folder renamed while the session is held, to a name that is not UTF-8, which no path of the
// program can name: the session is followed nowhere, never into a lock file made in the current folder.
TEST_F(Session, NotFollowedOutOfAFolderThatCannotBeNamed) {
    ASSERT_TRUE(serveur_mutex_session_permanente(session_prend));
    const QByteArray ancien = QFile::encodeName(partage.path());
    const QByteArray nouveau = ancien + "-caf\xE9";
    ASSERT_EQ(::rename(ancien.constData(), nouveau.constData()), 0);
    qputenv("VELDARIX_SHARED_DIR", nouveau);
    QTemporaryDir courant;
    const QString avant = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(courant.path()));
    EXPECT_EQ(serveur_suit_le_chemin_de_la_session(), session_au_chemin::inchangee);
    EXPECT_EQ(QDir(courant.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(serveur_identite_session().has_value()) << "the session held is let go";
    QDir::setCurrent(avant);
    ::rename(nouveau.constData(), ancien.constData());
}

// The descriptor through which the executable took the session is kept where its file is the lock file
// at the path, and closed otherwise.
TEST_F(Session, TheLaunchsSessionIsTakenOver) {
    const QByteArray chemin = QFile::encodeName(chemin_verrou_session());
    const int ailleurs = ::open(QFile::encodeName(partage.filePath(QStringLiteral("autre"))).constData(),
                                O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(ailleurs, 0);
    ASSERT_EQ(::flock(ailleurs, LOCK_EX | LOCK_NB), 0);
    serveur_adopte_session({ailleurs, -1});
    EXPECT_FALSE(serveur_identite_session().has_value());
    EXPECT_EQ(::fcntl(ailleurs, F_GETFD), -1) << "the descriptor of another file is not closed";

    const int lancement = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    ASSERT_GE(lancement, 0);
    ASSERT_EQ(::flock(lancement, LOCK_EX | LOCK_NB), 0);
    serveur_adopte_session({lancement, -1});
    EXPECT_EQ(serveur_identite_session(), identite_processus(::getpid()));
    EXPECT_TRUE(serveur_mutex_session_permanente(session_prend));
    EXPECT_TRUE(tenue_au_chemin());
    serveur_mutex_session_permanente(session_libere);
    EXPECT_FALSE(tenue_au_chemin());
    EXPECT_EQ(::fcntl(lancement, F_GETFD), -1);
}

namespace {

// The environment and user-dirs.dirs under which the executable names the shared documents folder
// without Qt, as the program on Qt names it.
struct documents_partages {
    const char* nom;
    const char* partage;       // VELDARIX_SHARED_DIR, or none
    const char* maison;        // HOME, from the temporary folder
    const char* dossiers_util; // user-dirs.dirs, or none
};

void PrintTo(const documents_partages& d, std::ostream* flux) {
    *flux << d.nom;
}

const documents_partages documents[] = {
    {"variable_du_partage", "/srv/veldarix", "/m", nullptr},
    {"sans_dossiers_utilisateur", nullptr, "/m", nullptr},
    {"maison_finie_par_une_barre", nullptr, "/m/", nullptr},
    {"documents_sous_la_maison", nullptr, "/m",
     "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\nXDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n"},
    {"documents_absolus_avec_barre", nullptr, "/m", "# comment\nXDG_DOCUMENTS_DIR=\"/data/docs/\"\n"},
    {"la_derniere_ligne_l_emporte", nullptr, "/m",
     "XDG_DOCUMENTS_DIR=\"$HOME/A\"\nXDG_DOCUMENTS_DIR=\"$HOME/B\"\n"},
    {"sans_guillemets", nullptr, "/m", "XDG_DOCUMENTS_DIR=$HOME/Sans\n"},
};

class DocumentsPartages : public ::testing::TestWithParam<documents_partages> {
  protected:
    void SetUp() override {
        for (const char* variable : {"VELDARIX_SHARED_DIR", "HOME", "XDG_CONFIG_HOME"}) {
            gardees_.emplace_back(variable, qgetenv(variable));
        }
    }
    void TearDown() override {
        for (const auto& [variable, valeur] : gardees_) {
            qputenv(variable, valeur);
        }
    }
    QTemporaryDir racine_;
    std::vector<std::pair<const char*, QByteArray>> gardees_;
};

} // namespace

TEST_P(DocumentsPartages, NamedWithoutQtAsQtNamesIt) {
    const documents_partages& d = GetParam();
    if (d.partage != nullptr) {
        qputenv("VELDARIX_SHARED_DIR", d.partage);
    } else {
        qunsetenv("VELDARIX_SHARED_DIR");
    }
    qputenv("HOME", QFile::encodeName(racine_.path()) + d.maison);
    const QString configuration = racine_.filePath(QStringLiteral("config"));
    ASSERT_TRUE(QDir().mkpath(configuration));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration));
    if (d.dossiers_util != nullptr) {
        QFile fichier(configuration + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(d.dossiers_util);
    }
    EXPECT_EQ(QString::fromStdString(veldarix::instantane::dossier_documents_partages()),
              dossier_documents_partages());
}

INSTANTIATE_TEST_SUITE_P(Environnements, DocumentsPartages, ::testing::ValuesIn(documents),
                         [](const ::testing::TestParamInfo<documents_partages>& info) {
                             return std::string(info.param.nom);
                         });
