#include "server/dossiers_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "server/veille_instructions.hpp"
#include "tests/support/sans_privilege_de_lecture.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace veldarix::serveur;

namespace {

class Scrutation : public ::testing::Test {
  protected:
    void SetUp() override {
        qputenv("VELDARIX_SHARED_DIR", partage.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", partage.filePath("config").toUtf8());
        installe_evenements(&releve);
        serveur_en_erreur_bloquante = false;
        serveur_arret_scan_demande = false; // a test that stopped the thread leaves the request behind
        serveur_rapport_type = enum_rapport_serveur::fenetre_simple; // shown, never logged: the real
                                                                     // preferences folder stays untouched
        instructions = QDir(serveur_fi_dossier_instructions(mode_localisation::traite));
        resultats = QDir(serveur_fi_dossier_resultats(mode_localisation::traite));
        erreurs = QDir(serveur_fi_dossier_erreurs(mode_localisation::traite));
    }
    void TearDown() override {
        installe_evenements(nullptr);
        serveur_rapport_type = enum_rapport_serveur::liste_decompte;
        serveur_en_erreur_bloquante = false;
        qunsetenv("VELDARIX_SHARED_DIR");
        qunsetenv("XDG_CONFIG_HOME");
    }
    // Turns the scanner until the condition holds (5 s only guard against a hang).
    template <typename Condition> bool tourne(scrutateur& s, Condition condition) {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < limite) {
            s.cycle();
        }
        return condition();
    }
    bool instructions_vides() const {
        return instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void depose(const QString& nom, const QByteArray& octets) {
        QFile fichier(instructions.filePath(nom));
        ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
        fichier.write(octets);
    }
    QTemporaryDir partage;
    evenements_sans_interface releve;
    QDir instructions, resultats, erreurs;
};

} // namespace

TEST_F(Scrutation, OnePassAnswersSkipsAndRefuses) {
    scrutateur s;
    s.serveur_scan_mono_dossier_instructions(); // watches the folder from now on
    depose("a.txt", "\xC2\xA7Veldarix\n1\nP0100\n400638133393");
    depose("b.txt", "\xC2\xA7Veldarix\n2\nP0100\n400638133393");
    depose("_en_cours.txt", "\xC2\xA7Veldarix\n3\nP0100\n400638133393");
    depose(".cache", "x");
    depose("vide.txt", {});
    ASSERT_TRUE(instructions.mkdir("sous-dossier"));
    ASSERT_TRUE(QFile::link(partage.path(), instructions.filePath("lien")));
    depose("mauvais.txt", "pas d'entête");
    s.serveur_scan_mono_dossier_instructions();
    EXPECT_TRUE(resultats.exists("Result_1.txt"));
    EXPECT_TRUE(resultats.exists("Result_2.txt"));
    EXPECT_FALSE(resultats.exists("Result_3.txt"));
    EXPECT_EQ(instructions.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{".cache", "_en_cours.txt", "sous-dossier", "vide.txt"}));
    EXPECT_TRUE(erreurs.exists("mauvais.txt"));
    EXPECT_TRUE(QFileInfo(erreurs.filePath("lien")).isSymLink());
    const QStringList vus = releve.releve();
    ASSERT_EQ(vus.size(), 2);
    EXPECT_TRUE(vus.filter("est un alias.").size() == 1);
}

TEST_F(Scrutation, ThreadAnswersDroppedFilesAndStopsPromptly) {
    serveur_run_en_thread();
    serveur_run_en_thread();
    depose("_a.txt", "\xC2\xA7Veldarix\n9\nP0100\n400638133393");
    ASSERT_TRUE(QFile::rename(instructions.filePath("_a.txt"), instructions.filePath("a.txt")));
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!resultats.exists("Result_9.txt") && std::chrono::steady_clock::now() < limite) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(resultats.exists("Result_9.txt"));
    EXPECT_TRUE(serveur_scan_en_cours);

    // A blocked server sleeps between cycles; a stop still ends it.
    serveur_en_erreur_bloquante = true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(serveur_arrete_scan(std::chrono::seconds(2)));
    EXPECT_FALSE(serveur_scan_en_cours);
}

// An immutable file can be neither claimed nor removed: it blocks the server, which says so, and
// is left where it is. Setting the flag takes a privilege that a test run may not have.
TEST_F(Scrutation, ALockedFileBlocksTheServer) {
    depose("a.txt", "\xC2\xA7Veldarix\n1\nP0100\n400638133393");
    const QByteArray chemin = QFile::encodeName(instructions.filePath("a.txt"));
    const int d = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
    int attributs = 0;
    const bool fige = ::ioctl(d, FS_IOC_GETFLAGS, &attributs) == 0 &&
                      (attributs |= FS_IMMUTABLE_FL, ::ioctl(d, FS_IOC_SETFLAGS, &attributs) == 0);
    if (!fige) {
        ::close(d);
        GTEST_SKIP() << "the immutable flag cannot be set here";
    }
    scrutateur s;
    EXPECT_TRUE(tourne(s, [] { return serveur_en_erreur_bloquante.load(); }));
    attributs &= ~FS_IMMUTABLE_FL;
    ASSERT_EQ(::ioctl(d, FS_IOC_SETFLAGS, &attributs), 0);
    ::close(d);
    EXPECT_EQ(instructions.entryList(QDir::Files | QDir::Hidden), QStringList{"a.txt"});
    EXPECT_FALSE(resultats.exists("Result_1.txt"));
    const QStringList vus = releve.releve();
    ASSERT_EQ(vus.size(), 1);
    EXPECT_TRUE(vus.front().contains(QString::fromUtf8("«\u00A0a.txt\u00A0», trouvé dans le dossier des "
                                                       "instructions, est verrouillé")));
}

// A server stopped at any moment leaves claimed files behind: the next one answers a request it had
// not answered, and only finishes one it had.
TEST_F(Scrutation, ClaimedFilesLeftByAStoppedServer) {
    depose(".Veldarix_en_cours_a.txt", "\xC2\xA7Veldarix\n1\nP0300*\nA");
    depose(".Veldarix_repondu_b.txt", "\xC2\xA7Veldarix\n2\nP0300*\nB");
    QFile pret(resultats.filePath(".Pre_2.txt"));
    ASSERT_TRUE(pret.open(QIODevice::WriteOnly));
    pret.write("*B*");
    pret.close();
    // Its answer had its final name already, and its client has taken it away since.
    depose(".Veldarix_repondu_c.txt", "\xC2\xA7Veldarix\n3\nP0300*\nC");
    // Claimed under a working name of another rank: the first one was held by a folder then.
    depose(".Veldarix_en_cours-2_d.txt", "\xC2\xA7Veldarix\n4\nP0300*\nD");
    scrutateur s;
    EXPECT_TRUE(tourne(s, [&] { return instructions_vides(); }));
    EXPECT_EQ(resultats.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"Result_1.txt", "Result_2.txt", "Result_4.txt"}));
    EXPECT_TRUE(releve.releve().isEmpty()) << releve.releve().join('\n').toStdString();
}

// A server stopped once the answer was complete finishes the request at its next start, whatever another
// account made at the answer's final name meanwhile: a folder there is set aside, as it is at every
// attempt, and the answer takes the name.
TEST_F(Scrutation, AnAnsweredRequestIsFinishedPastAFolderAtItsFinalName) {
    depose(".Veldarix_repondu_b.txt", "\xC2\xA7Veldarix\n2\nP0300*\nB");
    QFile pret(resultats.filePath(".Pre_2.txt"));
    ASSERT_TRUE(pret.open(QIODevice::WriteOnly));
    pret.write("*B*");
    pret.close();
    ASSERT_TRUE(resultats.mkpath("Result_2.txt/dedans"));
    scrutateur s;
    EXPECT_TRUE(tourne(s, [&] { return instructions_vides(); }));
    EXPECT_FALSE(serveur_en_erreur_bloquante);
    QFile reponse(resultats.filePath("Result_2.txt"));
    ASSERT_TRUE(reponse.open(QIODevice::ReadOnly));
    EXPECT_EQ(reponse.readAll(), QByteArray("*B*"));
    const QStringList ecartes = resultats.entryList({".Veldarix_ecarte_*"}, QDir::Dirs | QDir::Hidden);
    ASSERT_EQ(ecartes.size(), 1);
    EXPECT_TRUE(resultats.exists(ecartes.front() + "/dedans"));
}

// A file found with no event (at start, or on a network file system) is taken once it has not
// changed for a while; until then, and once the folder holds only files to skip, the scanner waits
// for a change instead of polling.
TEST_F(Scrutation, WaitsForAChangeInsteadOfPolling) {
    depose("a.txt", "\xC2\xA7Veldarix\n1\nP0300*\nA");
    scrutateur s;
    EXPECT_LE(s.serveur_scan_mono_dossier_instructions(), veille_instructions::stabilite);
    EXPECT_FALSE(resultats.exists("Result_1.txt"));
    EXPECT_TRUE(tourne(s, [&] { return resultats.exists("Result_1.txt"); }));

    depose("vide.txt", {});
    depose("_en_cours.txt", "x");
    ASSERT_TRUE(instructions.mkdir("dossier"));
    s.serveur_scan_mono_dossier_instructions();
    EXPECT_GE(s.serveur_scan_mono_dossier_instructions(),
              veille_instructions::relance - std::chrono::milliseconds(100));
}

// Anyone may make a folder in Instructions, at a working name too, and a folder is never examined: a
// claim that meets one sets it aside, renamed to a name that no pass reads, and takes the name; the
// operator is told once of each folder set aside, under both its names. A folder at a ranked name,
// which earlier servers claimed under, is in nobody's way and stays.
TEST_F(Scrutation, AFolderAtAWorkingNameDelaysNoRequest) {
    const QStringList obstacles{".Veldarix_en_cours_a.txt", ".Veldarix_repondu_a.txt",
                                ".Veldarix_en_cours_b.txt", ".Veldarix_en_cours-2_b.txt"};
    for (const QString& obstacle : obstacles) {
        ASSERT_TRUE(instructions.mkpath(obstacle + "/dedans")) << obstacle.toStdString();
    }
    scrutateur s;
    for (const int tour : {1, 2}) {
        depose("a.txt", "\xC2\xA7Veldarix\n" + QByteArray::number(tour) + "\nP0300*\nA");
        depose("b.txt", "\xC2\xA7Veldarix\n" + QByteArray::number(10 + tour) + "\nP0300*\nB");
        const QString a = QStringLiteral("Result_%1.txt").arg(tour);
        const QString b = QStringLiteral("Result_%1.txt").arg(10 + tour);
        EXPECT_TRUE(tourne(s, [&] { return resultats.exists(a) && resultats.exists(b); })) << tour;
    }
    const QStringList restes =
        instructions.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    const QStringList ecartes = restes.filter(QRegularExpression("^\\.Veldarix_ecarte_[0-9]+$"));
    EXPECT_EQ(ecartes.size(), 3) << restes.join(' ').toStdString();
    EXPECT_EQ(QSet<QString>(restes.begin(), restes.end()) - QSet<QString>(ecartes.begin(), ecartes.end()),
              QSet<QString>{".Veldarix_en_cours-2_b.txt"});
    for (const QString& ecarte : ecartes) {
        EXPECT_TRUE(QFileInfo::exists(instructions.filePath(ecarte + "/dedans"))) << ecarte.toStdString();
    }
    const QStringList vus = releve.releve();
    ASSERT_EQ(vus.size(), 3) << vus.join('\n').toStdString();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(
            vus.filter(QString::fromUtf8("«\u00A0%1\u00A0», trouvé dans le dossier des instructions, porte "
                                         "un nom de travail du serveur")
                           .arg(obstacles[i]))
                .size(),
            1)
            << obstacles[i].toStdString();
    }
    for (const QString& ecarte : ecartes) {
        EXPECT_EQ(vus.filter(QString::fromUtf8("l'a renommé «\u00A0%1\u00A0»").arg(ecarte)).size(), 1)
            << ecarte.toStdString();
    }
}

// A file at the working name that waits for a later pass (empty, or zero-filled as one not begun) cannot
// take its client's name back while a newer request bears it, and that request cannot take the working
// name: the newer request is answered, and the file in its way is set aside, renamed to a name that no pass
// reads, and said once, with its owner, whether it is a claim the server left or another account's file.
TEST_F(Scrutation, AClaimThatCannotGoBackLeavesTheNewerRequestItsName) {
    const struct {
        const char* nom;
        QByteArray contenu;
        uid_t proprietaire;
    } table[] = {
        {"empty claim of the server", {}, ::geteuid()},
        {"empty file of another account", {}, 65534},
        {"zero-filled file of another account", QByteArray(64, '\0'), 65534},
    };
    for (const auto& cas : table) {
        SCOPED_TRACE(cas.nom);
        QTemporaryDir dossier;
        qputenv("VELDARIX_SHARED_DIR", dossier.path().toUtf8());
        instructions = QDir(serveur_fi_dossier_instructions(mode_localisation::traite));
        resultats = QDir(serveur_fi_dossier_resultats(mode_localisation::traite));
        releve.efface();
        depose(".Veldarix_en_cours_a.txt", cas.contenu);
        if (cas.proprietaire != ::geteuid() &&
            ::chown(QFile::encodeName(instructions.filePath(".Veldarix_en_cours_a.txt")).constData(),
                    cas.proprietaire, cas.proprietaire) != 0) {
            GTEST_SKIP() << "another account's file is made with chown, which only root may use";
        }
        depose("a.txt", "\xC2\xA7Veldarix\n1\nP0300*\nA");
        scrutateur s;
        EXPECT_TRUE(tourne(s, [&] { return resultats.exists("Result_1.txt"); }));
        const QStringList restes =
            instructions.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
        ASSERT_EQ(restes.size(), 1) << restes.join(' ').toStdString();
        EXPECT_TRUE(restes.front().startsWith(".Veldarix_ecarte_")) << restes.front().toStdString();
        QFile ecarte(instructions.filePath(restes.front()));
        ASSERT_TRUE(ecarte.open(QIODevice::ReadOnly));
        EXPECT_EQ(ecarte.readAll(), cas.contenu);
        const QStringList vus = releve.releve();
        ASSERT_EQ(vus.size(), 1) << vus.join('\n').toStdString();
        EXPECT_TRUE(vus.front().contains(QString::fromUtf8("«\u00A0.Veldarix_en_cours_a.txt\u00A0»")))
            << vus.front().toStdString();
        EXPECT_TRUE(vus.front().contains(QString::fromUtf8("«\u00A0%1\u00A0»").arg(restes.front())))
            << vus.front().toStdString();
        EXPECT_EQ(vus.front().contains("(uid 65534)"), cas.proprietaire == 65534)
            << vus.front().toStdString();
    }
}

// Runs the scanning's work in a thread of its own, without root's privilege of reading every file.
template <typename Travail> void sans_privilege(Travail travail) {
    std::thread([&] {
        veldarix::essais::sans_privilege_de_lecture();
        travail();
    }).join();
}

// A file that waits for a change of its own (not begun: zero bytes; closed to the server by its rights)
// is not looked at again on a timer while the kernel watches the folder: every change brings an event.
// A change that brings none (made through a hard link in another folder, whose events that folder gets)
// stays unseen until the server reads the listing again, which it does once the kernel has dropped
// events, or stopped watching the folder.
TEST_F(Scrutation, AWatchedFolderIsListedAgainOnlyWhenEventsMayHaveBeenLost) {
    const QByteArray demande = "\xC2\xA7Veldarix\n1\nP0300*\nA";
    struct attente {
        const char* nom;
        QByteArray contenu;
        mode_t droits;
        // Through the hard link.
        std::function<void(const QByteArray& lien)> change;
    };
    const attente attentes[] = {
        {"not begun", QByteArray(demande.size(), '\0'), 0644,
         [&](const QByteArray& lien) {
             QFile ecrit(QFile::decodeName(lien));
             ASSERT_TRUE(ecrit.open(QIODevice::ReadWrite));
             ASSERT_EQ(ecrit.write(demande), demande.size());
         }},
        {"closed by its rights", demande, 0,
         [](const QByteArray& lien) { ASSERT_EQ(::chmod(lien.constData(), 0644), 0); }},
    };
    struct perte {
        const char* nom;
        std::function<void(QDir&)> provoque;
        bool repondu;
    };
    const perte pertes[] = {
        {"nothing lost", [](QDir&) {}, false},
        {"events dropped",
         [](QDir& d) {
             QFile maximum("/proc/sys/fs/inotify/max_queued_events");
             ASSERT_TRUE(maximum.open(QIODevice::ReadOnly));
             const int evenements = maximum.readAll().trimmed().toInt();
             for (int i = 0; i <= evenements; ++i) {
                 QFile f(d.filePath(QStringLiteral("_debordement_%1").arg(i)));
                 ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             }
         },
         true},
        {"folder moved away and back",
         [this](QDir& d) {
             const QString ailleurs = partage.filePath("Instructions_ailleurs");
             ASSERT_TRUE(QDir().rename(d.path(), ailleurs));
             ASSERT_TRUE(QDir().rename(ailleurs, d.path()));
         },
         true},
    };
    const QByteArray fichier = QFile::encodeName(instructions.filePath("attente.txt"));
    const QByteArray lien = QFile::encodeName(partage.filePath("lien_dur"));
    for (const attente& a : attentes) {
        for (const perte& p : pertes) {
            const std::string cas = std::string(a.nom) + ", " + p.nom;
            scrutateur s;
            sans_privilege([&] { s.serveur_scan_mono_dossier_instructions(); }); // watched from now on
            depose("attente.txt", a.contenu);
            ASSERT_EQ(::chmod(fichier.constData(), a.droits), 0);
            bool ferme = false;
            sans_privilege(
                [&] { ferme = ::faccessat(AT_FDCWD, fichier.constData(), R_OK, AT_EACCESS) != 0; });
            if (a.droits == 0 && !ferme) {
                // A system that says root reads every file whatever its privileges (a C library without
                // the kernel's faccessat2) cannot show this class.
                ASSERT_EQ(::unlink(fichier.constData()), 0);
                continue;
            }
            // Takes it in and leaves it, then reads the events of its own renames (a claim given back).
            sans_privilege([&] {
                s.serveur_scan_mono_dossier_instructions();
                s.serveur_scan_mono_dossier_instructions();
            });
            ASSERT_TRUE(instructions.exists("attente.txt")) << cas;
            ASSERT_EQ(::link(fichier.constData(), lien.constData()), 0);
            a.change(lien);
            p.provoque(instructions);
            if (p.repondu) {
                sans_privilege(
                    [&] { EXPECT_TRUE(tourne(s, [&] { return resultats.exists("Result_1.txt"); })) << cas; });
            } else {
                // Long enough for a file left for later to have been looked at again twice.
                const auto fin = std::chrono::steady_clock::now() + 3 * veille_instructions::relance;
                sans_privilege([&] { tourne(s, [&] { return std::chrono::steady_clock::now() >= fin; }); });
                EXPECT_FALSE(resultats.exists("Result_1.txt")) << cas;
            }
            ASSERT_EQ(::unlink(lien.constData()), 0);
            QFile::remove(resultats.filePath("Result_1.txt"));
            QFile::remove(instructions.filePath("attente.txt"));
        }
    }
}

// A file left for a later pass waits for it, whatever the events of its own renames say: claimed and
// given its name back, it is seen leaving and arriving again.
TEST_F(Scrutation, AFileLeftForLaterWaitsWhateverItsRenamesSay) {
    veille_instructions veille(-1);
    veille.surveille(QFile::encodeName(instructions.path()));
    depose("a.txt", "x");
    const auto maintenant = veille_instructions::horloge::now();
    veille.lit_evenements();
    veille.reporte("a.txt", maintenant);
    ASSERT_TRUE(instructions.rename("a.txt", ".Veldarix_en_cours_a.txt"));
    ASSERT_TRUE(instructions.rename(".Veldarix_en_cours_a.txt", "a.txt"));
    veille.lit_evenements();
    struct stat etat {};
    ASSERT_EQ(::lstat(QFile::encodeName(instructions.filePath("a.txt")).constData(), &etat), 0);
    const auto jamais_ouvert = [] { return false; };
    auto prochain_regard = maintenant + 2 * veille_instructions::relance;
    EXPECT_FALSE(veille.pret("a.txt", etat, maintenant, prochain_regard, jamais_ouvert));
    EXPECT_EQ(prochain_regard, maintenant + veille_instructions::relance);
    EXPECT_TRUE(veille.pret("a.txt", etat, prochain_regard, prochain_regard, jamais_ouvert));
}

// A file left for later and left again as it was waits longer each time, up to a minute; one that
// changes meanwhile (written to, its rights changed, replaced) is looked at again at once. Its own
// renames (a claim given back) are no change.
TEST_F(Scrutation, AFileLeftForLaterIsLookedAtAgainWhenItChanges) {
    using horloge = veille_instructions::horloge;
    const auto jamais_ouvert = [] { return false; };
    struct cas {
        const char* nom;
        std::function<void(QDir&, const QString&)> change;
        bool revu_aussitot;
    };
    const cas table[] = {
        {"unchanged", [](QDir&, const QString&) {}, false},
        {"renamed and given back",
         [](QDir& d, const QString& n) {
             ASSERT_TRUE(d.rename(n, ".Veldarix_en_cours_" + n));
             ASSERT_TRUE(d.rename(".Veldarix_en_cours_" + n, n));
         },
         false},
        {"written to",
         [](QDir& d, const QString& n) {
             QFile f(d.filePath(n));
             ASSERT_TRUE(f.open(QIODevice::Append));
             f.write("y");
         },
         true},
        {"rights changed",
         [](QDir& d, const QString& n) {
             ASSERT_TRUE(QFile::setPermissions(d.filePath(n), QFile::ReadOwner));
         },
         true},
        {"replaced",
         [](QDir& d, const QString& n) {
             QFile f(d.filePath("_" + n));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("x");
             f.close();
             ASSERT_EQ(::rename(QFile::encodeName(d.filePath("_" + n)).constData(),
                                QFile::encodeName(d.filePath(n)).constData()),
                       0);
         },
         true},
    };
    for (const cas& c : table) {
        const QString nom = QStringLiteral("%1.txt").arg(QString::fromLatin1(c.nom).replace(' ', '_'));
        veille_instructions veille(-1);
        veille.surveille(QFile::encodeName(instructions.path()));
        depose(nom, "x");
        veille.lit_evenements();
        const QByteArray n = QFile::encodeName(nom);
        struct stat etat {};
        ASSERT_EQ(::lstat(QFile::encodeName(instructions.filePath(nom)).constData(), &etat), 0);
        // Left once, looked at again when its delay ends, and left again as it was.
        const auto t0 = horloge::now();
        veille.reporte(n, t0);
        auto prochain = t0 + std::chrono::hours(1);
        ASSERT_TRUE(veille.pret(n, etat, t0 + veille_instructions::relance, prochain, jamais_ouvert))
            << c.nom;
        const auto t1 = t0 + veille_instructions::relance;
        veille.reporte(n, t1);
        c.change(instructions, nom);
        veille.lit_evenements();
        ASSERT_EQ(::lstat(QFile::encodeName(instructions.filePath(nom)).constData(), &etat), 0);
        prochain = t1 + std::chrono::hours(1);
        EXPECT_EQ(veille.pret(n, etat, t1 + std::chrono::milliseconds(1), prochain, jamais_ouvert),
                  c.revu_aussitot)
            << c.nom;
        if (!c.revu_aussitot) {
            EXPECT_EQ(prochain, t1 + 2 * veille_instructions::relance) << c.nom;
        }
    }

    // However many times it is left as it was, it waits a minute at most.
    veille_instructions veille(-1);
    veille.surveille(QFile::encodeName(instructions.path()));
    depose("fixe.txt", "x");
    veille.lit_evenements();
    struct stat etat {};
    ASSERT_EQ(::lstat(QFile::encodeName(instructions.filePath("fixe.txt")).constData(), &etat), 0);
    auto t = horloge::now();
    std::vector<horloge::duration> delais;
    for (int i = 0; i < 10; ++i) {
        veille.reporte("fixe.txt", t);
        auto prochain = t + std::chrono::hours(1);
        EXPECT_FALSE(veille.pret("fixe.txt", etat, t, prochain, jamais_ouvert));
        delais.push_back(prochain - t);
        t = prochain;
    }
    EXPECT_EQ(delais.front(), veille_instructions::relance);
    EXPECT_TRUE(std::is_sorted(delais.begin(), delais.end()));
    EXPECT_EQ(delais.back(), std::chrono::minutes(1));
}
