// Every account may make entries in the server's folders: Results and Errors are open to all, and in
// Instructions anyone may make a folder at a name the server works under, or a file that waits there for
// ever (empty, or zero-filled as one not begun) at the name of the orders that Veldarix's launches hand to
// the running server, or, in an Instructions folder that another account set up, a request at a working
// name that the server can neither remove nor rename. Whatever another account makes there, at the name
// the server is about to write, in a server folder the server made or in one another account set up for
// it, and where a rename that never replaces is refused: the requests of that name are answered, or filed
// in Errors, the next request is answered too, what another account wrote at a working name is never
// answered, the order to quit of the server's own account still stops it, and the history names the entry
// in the way and its owner.

#include "autre_compte.hpp"

#include <QDir>

#include <cerrno>
#include <csignal>
#include <tuple>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// What the other account makes at the name, with its shell command ($1: the path).
struct forme_entree {
    const char* quoi; // as the history names it
    const char* commande;
};
// The folder comes whole, as the server may set it aside the moment it sees it.
const forme_entree dossier{"Le dossier", R"(mkdir "$1_" && touch "$1_/dedans" && mv -T "$1_" "$1")"};
const forme_entree fichier_vide{"Le fichier", R"(: > "$1")"};
const forme_entree fichier_de_zeros{"Le fichier", R"(head -c 64 /dev/zero > "$1")"};
// A request of that account's own, number 7.
const forme_entree demande{"Le fichier", R"(printf '\302\247Veldarix\n7\nP0300*\nX' > "$1")"};

struct entree_genante {
    const char* nom;
    // Where the other account makes it, in the server folder.
    const char* chemin;
    // Whether the file system refuses a rename that never replaces (a network one).
    bool sans_renommage_exclusif;
    const forme_entree* forme = &dossier;
    // Whether the server names it in its history: a name it uses, which the entry keeps from it.
    bool signalee = true;
};

void PrintTo(const entree_genante& e, std::ostream* flux) {
    *flux << e.nom;
}

const entree_genante entrees[] = {
    {"erreur", "Errors/lettre.txt", false},
    {"resultat", "Results/Result_5.txt", false},
    {"resultat_temporaire", "Results/.Pre_5.txt", false},
    {"nom_de_travail", "Instructions/.Veldarix_en_cours_demande.txt", false},
    {"nom_de_travail_repondu", "Instructions/.Veldarix_repondu_demande.txt", false},
    {"nom_de_travail_sur_un_reseau", "Instructions/.Veldarix_en_cours_demande.txt", true},
    {"nom_de_travail_repondu_sur_un_reseau", "Instructions/.Veldarix_repondu_demande.txt", true},
    {"ordre", "Instructions/Veldarix_instruction_interne.txt", false},
    {"ordre_fichier_vide", "Instructions/Veldarix_instruction_interne.txt", false, &fichier_vide},
    {"ordre_fichier_de_zeros", "Instructions/Veldarix_instruction_interne.txt", false, &fichier_de_zeros},
    {"ordre_souligne", "Instructions/_Veldarix_instruction_interne.txt", false, &dossier, false},
    {"ordre_souligne_fichier_vide", "Instructions/_Veldarix_instruction_interne.txt", false, &fichier_vide,
     false},
};

// The server may rename anything in a folder of its own: only in one that another account set up is a
// file of that account's at a working name surely none of the server's claims.
const entree_genante demandes_aux_noms_de_travail[] = {
    {"demande_en_cours", "Instructions/.Veldarix_en_cours_demande.txt", false, &demande},
    {"demande_en_cours_aleatoire", "Instructions/.Veldarix_en_cours-x0123456789abcdef_demande.txt", false,
     &demande},
    {"demande_repondue", "Instructions/.Veldarix_repondu_demande.txt", false, &demande},
    {"demande_en_cours_sur_un_reseau", "Instructions/.Veldarix_en_cours_demande.txt", true, &demande},
};

class entrees_d_un_autre_compte : public autre_compte_test,
                                  public ::testing::WithParamInterface<std::tuple<entree_genante, bool>> {};

TEST_P(entrees_d_un_autre_compte, ne_bloquent_rien) {
    EXIGE_UN_AUTRE_COMPTE();
    const auto& [entree, dossier_d_un_autre_compte] = GetParam();
    sert_sous_le_compte_du_serveur();
    if (dossier_d_un_autre_compte) {
        ASSERT_NO_FATAL_FAILURE(dossier_serveur_d_un_autre_compte());
    }
    if (entree.sans_renommage_exclusif) {
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), QStringLiteral("renameat2:%1").arg(EINVAL));
    }
    QProcess processus;
    demarre_serveur(processus);
    variables_en_plus.remove(QStringLiteral("LD_PRELOAD"));
    const QString obstacle = serveur() + u'/' + QString::fromLatin1(entree.chemin);
    ASSERT_EQ(comme_autre_compte(QString::fromLatin1(entree.forme->commande), {obstacle}).code, 0);

    depose_par_le_serveur(QStringLiteral("lettre.txt"), "Bonjour");
    depose_par_le_serveur(QStringLiteral("demande.txt"), requete(5, "A"));
    // Its name may be the folder's for a moment.
    EXPECT_TRUE(attend([&] { return lit(resultats() + QStringLiteral("/Result_5.txt")) == "*A*"; }));
    EXPECT_TRUE(attend([&] { return QFileInfo(erreurs() + QStringLiteral("/lettre.txt")).isFile(); }));
    depose_par_le_serveur(QStringLiteral("suivante.txt"), requete(6, "B"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_6.txt")), QByteArray("*B*"));
    arrete_par_ordre(processus);

    EXPECT_THAT(erreurs_recues.toStdString(), Not(HasSubstr("blocage du serveur")));
    EXPECT_FALSE(QFileInfo::exists(resultats() + QStringLiteral("/Result_7.txt")));
    // The entry is set aside, or left where it is when the server may not move it: the history names
    // it, and its owner, once; an entry at a name the server does not use is no concern of its.
    const QString nom = QFileInfo(obstacle).fileName();
    const QByteArray journal = historique();
    EXPECT_EQ(journal.count((QString::fromLatin1(entree.forme->quoi) + QStringLiteral(" «\u00A0") + nom +
                             QStringLiteral("\u00A0»"))
                                .toUtf8()),
              entree.signalee ? 1 : 0)
        << journal.toStdString();
    if (entree.signalee) {
        EXPECT_THAT(journal.toStdString(), HasSubstr("et appartient à un autre compte (uid 65534)"));
    }
    // No request is left, nor under several names, nor any order.
    const QStringList restes =
        QDir(instructions()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& reste : restes) {
        const QString chemin = instructions() + u'/' + reste;
        EXPECT_TRUE(QFileInfo(chemin).isDir() || chemin == obstacle) << reste.toStdString();
    }
}

// A file at the working name of a request, made while the request arrives (here both arrive while the
// server is paused), waits for a later pass as a claim would (empty, or zero-filled as one not begun), and
// cannot go back under the request's name. Whoever made it: the request is answered, and the file in its
// way is set aside and said once in the history, with its owner.
struct attente_au_nom_de_travail {
    const char* nom;
    uid_t compte;
    const forme_entree* forme;
};

void PrintTo(const attente_au_nom_de_travail& a, std::ostream* flux) {
    *flux << a.nom;
}

const attente_au_nom_de_travail attentes_au_nom_de_travail[] = {
    {"vide_d_un_autre_compte", autre_compte, &fichier_vide},
    {"zeros_d_un_autre_compte", autre_compte, &fichier_de_zeros},
    {"vide_du_compte_du_serveur", compte_du_serveur, &fichier_vide},
};

class attentes_au_nom_de_travail_test : public autre_compte_test,
                                        public ::testing::WithParamInterface<attente_au_nom_de_travail> {};

TEST_P(attentes_au_nom_de_travail_test, laissent_la_demande_etre_servie) {
    EXIGE_UN_AUTRE_COMPTE();
    const attente_au_nom_de_travail& attente = GetParam();
    sert_sous_le_compte_du_serveur();
    QProcess processus;
    demarre_serveur(processus);
    const QString travail = instructions() + QStringLiteral("/.Veldarix_en_cours_demande.txt");
    ASSERT_EQ(::kill(static_cast<pid_t>(processus.processId()), SIGSTOP), 0);
    const issue_processus faite =
        comme_le_compte(attente.compte, QString::fromLatin1(attente.forme->commande), {travail});
    depose_par_le_serveur(QStringLiteral("demande.txt"), requete(5, "A"));
    ASSERT_EQ(::kill(static_cast<pid_t>(processus.processId()), SIGCONT), 0);
    ASSERT_EQ(faite.code, 0) << faite.erreurs.toStdString();

    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_5.txt")), QByteArray("*A*"));
    depose_par_le_serveur(QStringLiteral("suivante.txt"), requete(6, "B"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_6.txt")), QByteArray("*B*"));
    arrete_par_ordre(processus);

    const QByteArray journal = historique();
    EXPECT_EQ(journal.count("Le fichier «\u00A0.Veldarix_en_cours_demande.txt\u00A0»"), 1)
        << journal.toStdString();
    EXPECT_EQ(journal.count("(uid 65534)"), attente.compte == autre_compte ? 1 : 0) << journal.toStdString();
    // Nothing waits in Instructions: the file is set aside, under a name that no pass reads.
    const QStringList restes =
        QDir(instructions()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    ASSERT_EQ(restes.size(), 1) << restes.join(u' ').toStdString();
    EXPECT_TRUE(restes.front().startsWith(QStringLiteral(".Veldarix_ecarte_")))
        << restes.front().toStdString();
}

INSTANTIATE_TEST_SUITE_P(attentes, attentes_au_nom_de_travail_test,
                         ::testing::ValuesIn(attentes_au_nom_de_travail),
                         [](const ::testing::TestParamInfo<attente_au_nom_de_travail>& info) {
                             return std::string(info.param.nom);
                         });

// The moment the server is about to take a name: the call that takes it, held by the preloaded library
// until the other account has made its entry there.
struct nom_au_moment {
    const char* nom;
    const char* appel;  // open (the creation), rename (replacing what is there) or renameat2 (never)
    const char* chemin; // in the server folder
    // Whether the history names a file there: one at the working name keeps it from the request, and is
    // set aside, or left where the server may not move it.
    bool fichier_signale = false;
};

void PrintTo(const nom_au_moment& n, std::ostream* flux) {
    *flux << n.nom;
}

const nom_au_moment noms_au_moment[] = {
    {"resultat", "rename", "Results/Result_5.txt"},
    {"resultat_temporaire", "open", "Results/.Pre_5.txt"},
    {"erreur", "rename", "Errors/lettre.txt"},
    {"nom_de_travail", "renameat2", "Instructions/.Veldarix_en_cours_demande.txt", true},
    {"nom_de_travail_repondu", "renameat2", "Instructions/.Veldarix_repondu_demande.txt"},
};

const forme_entree lien{"Le lien", R"(ln -s /etc/hostname "$1")"};
const forme_entree* const formes_au_moment[] = {&dossier, &fichier_vide, &lien};

class noms_pris_au_moment
    : public autre_compte_test,
      public ::testing::WithParamInterface<std::tuple<nom_au_moment, const forme_entree*, bool>> {};

// Whatever the other account makes at the name in the moment between the server's look at it and its
// rename or creation there: the request is answered, or filed in Errors, without blocking the server, and
// the next request is answered too.
TEST_P(noms_pris_au_moment, ne_bloquent_pas_le_serveur) {
    EXIGE_UN_AUTRE_COMPTE();
    const auto& [nom, forme, dossier_d_un_autre_compte] = GetParam();
    sert_sous_le_compte_du_serveur();
    if (dossier_d_un_autre_compte) {
        ASSERT_NO_FATAL_FAILURE(dossier_serveur_d_un_autre_compte());
    }
    const QString rendez_vous = racine.filePath(QStringLiteral("rendez_vous"));
    ASSERT_TRUE(QDir().mkdir(rendez_vous));
    ASSERT_EQ(::chmod(QFile::encodeName(rendez_vous).constData(), 0777), 0);
    const QString temoin = rendez_vous + QStringLiteral("/tenu");
    const QString obstacle = serveur() + u'/' + QString::fromLatin1(nom.chemin);
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(
        QStringLiteral("ESSAI_RENDEZ_VOUS"),
        QStringLiteral("%1:%2$:%3").arg(QString::fromLatin1(nom.appel), obstacle, temoin));
    QProcess processus;
    demarre_serveur(processus);
    variables_en_plus.remove(QStringLiteral("LD_PRELOAD"));
    variables_en_plus.remove(QStringLiteral("ESSAI_RENDEZ_VOUS"));

    depose_par_le_serveur(QStringLiteral("lettre.txt"), "Bonjour");
    depose_par_le_serveur(QStringLiteral("demande.txt"), requete(5, "A"));
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(temoin); }));
    ASSERT_EQ(comme_autre_compte(QString::fromLatin1(forme->commande), {obstacle}).code, 0);
    ASSERT_TRUE(QFile::remove(temoin));

    EXPECT_TRUE(attend([&] { return lit(resultats() + QStringLiteral("/Result_5.txt")) == "*A*"; }));
    EXPECT_TRUE(attend([&] { return lit(erreurs() + QStringLiteral("/lettre.txt")) == "Bonjour"; }));
    depose_par_le_serveur(QStringLiteral("suivante.txt"), requete(6, "B"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_6.txt")), QByteArray("*B*"));
    arrete_par_ordre(processus);

    EXPECT_THAT(erreurs_recues.toStdString(), Not(HasSubstr("blocage du serveur")));
    // A folder is set aside, and so is a file in the way of the request: the history names it and its
    // owner once.
    if (forme == &dossier || (forme == &fichier_vide && nom.fichier_signale)) {
        const QByteArray journal = historique();
        EXPECT_EQ(journal.count((QString::fromLatin1(forme->quoi) + QStringLiteral(" «\u00A0") +
                                 QFileInfo(obstacle).fileName() + QStringLiteral("\u00A0»"))
                                    .toUtf8()),
                  1)
            << journal.toStdString();
        EXPECT_THAT(journal.toStdString(), HasSubstr("et appartient à un autre compte (uid 65534)"));
    }
}

std::string nom_au_moment_du_cas(
    const ::testing::TestParamInfo<std::tuple<nom_au_moment, const forme_entree*, bool>>& info) {
    const forme_entree* forme = std::get<1>(info.param);
    return std::string(std::get<0>(info.param).nom) +
           (forme == &dossier ? "_dossier"
            : forme == &lien  ? "_lien"
                              : "_fichier") +
           (std::get<2>(info.param) ? "_chez_autrui" : "_chez_soi");
}

INSTANTIATE_TEST_SUITE_P(noms, noms_pris_au_moment,
                         ::testing::Combine(::testing::ValuesIn(noms_au_moment),
                                            ::testing::ValuesIn(formes_au_moment), ::testing::Bool()),
                         nom_au_moment_du_cas);

std::string nom_du_cas(const ::testing::TestParamInfo<std::tuple<entree_genante, bool>>& info) {
    return std::string(std::get<0>(info.param).nom) +
           (std::get<1>(info.param) ? "_chez_autrui" : "_chez_soi");
}

INSTANTIATE_TEST_SUITE_P(entrees, entrees_d_un_autre_compte,
                         ::testing::Combine(::testing::ValuesIn(entrees), ::testing::Bool()), nom_du_cas);
INSTANTIATE_TEST_SUITE_P(demandes, entrees_d_un_autre_compte,
                         ::testing::Combine(::testing::ValuesIn(demandes_aux_noms_de_travail),
                                            ::testing::Values(true)),
                         nom_du_cas);

} // namespace
