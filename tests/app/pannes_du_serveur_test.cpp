// The server's pass when a system call fails, each call in turn, for one file or for every file of a
// folder, for a while: a full or failing disk, a network file system, a file the server may not touch;
// and its start, when it cannot open a request that a stopped server had answered. A preloaded library
// makes the call fail while a file of the test exists. Whatever fails, the server spins no processor,
// says so once, answers every request once the fault is gone, loses and doubles nothing (its history's
// earlier entries included), and still stops on "-q".

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <cerrno>
#include <vector>

namespace {

using ::testing::HasSubstr;

// A call that fails, with the errno it fails with (or, for read, `leve_une_exception`), on the paths that
// contain `chemin`; `fois` times, or for as long as the fault lasts.
struct appel_en_panne {
    const char* appel;
    int erreur;
    const char* chemin;
    int fois = 0;
};

struct panne_essayee {
    const char* nom;
    std::vector<appel_en_panne> appels;
    // What the server says of it, once; nullptr when nothing is worth saying.
    const char* rapport;
};

void PrintTo(const panne_essayee& p, std::ostream* flux) {
    *flux << p.nom;
}

// The call throws std::bad_alloc, as an allocation that fails in the middle of a pass.
constexpr int leve_une_exception = -1;

constexpr const char* demande_illisible =
    "«\u00A0panne.txt\u00A0», trouvé dans le dossier des instructions, n'a pas pu être ouvert en lecture";
constexpr const char* pas_renomme =
    "«\u00A0panne.txt\u00A0», trouvé dans le dossier des instructions, n'a pas pu être renommé pour "
    "être traité";
constexpr const char* pas_ecrit = "n'a pas pu être traité en raison d'une impossibilité d'écriture";

const panne_essayee pannes[] = {
    {"ouverture_de_la_demande", {{"open", EACCES, "panne.txt"}}, demande_illisible},
    {"lecture_de_la_demande", {{"read", EIO, "panne.txt"}}, demande_illisible},
    {"renommage_sans_remplacement_inconnu", {{"renameat2", EINVAL, ""}}, nullptr},
    {"renommage_de_la_demande_refuse", {{"renameat2", EPERM, "/panne.txt"}}, pas_renomme},
    {"renommage_de_la_demande_hors_du_disque", {{"renameat2", EXDEV, "/panne.txt"}}, pas_renomme},
    {"lien_refuse", {{"renameat2", EINVAL, ""}, {"link", EPERM, ""}}, nullptr},
    {"suppression_apres_lien_refusee",
     {{"renameat2", EINVAL, ""}, {"unlink", EPERM, "/panne.txt"}},
     pas_renomme},
    {"suppression_de_la_demande_repondue", {{"unlink", EPERM, "repondu_panne.txt"}}, nullptr},
    {"disque_plein", {{"write", ENOSPC, "/Results/"}}, pas_ecrit},
    {"disque_en_erreur", {{"write", EIO, "/Results/"}}, pas_ecrit},
    {"publication_de_la_reponse", {{"rename", EPERM, "/Results/"}}, pas_ecrit},
    {"synchronisation", {{"fsync", EIO, ""}}, pas_ecrit},
    {"etat_de_la_demande", {{"fstat", EIO, "panne.txt"}}, demande_illisible},
    {"etat_de_l_historique", {{"fstat", EIO, "/Veldarix_Server_Errors.txt"}}, nullptr},
    {"creation_des_resultats",
     {{"mkdir", ENOSPC, "/Results"}},
     "Le dossier des résultats n'a pas pu être créé"},
    {"transfert_en_erreurs",
     {{"rename", EXDEV, "lettre.txt"}},
     "n'a pas pu être transféré dans le dossier des erreurs"},
    {"aucun_descripteur", {{"open", EMFILE, "/Veldarix_Server"}}, nullptr},
    {"creation_des_erreurs", {{"mkdir", EACCES, "/Errors"}}, "Le dossier des erreurs n'a pas pu être créé"},
    {"historique_sur_disque_plein", {{"write", ENOSPC, "/config/"}, {"fsync", EIO, "/config/"}}, nullptr},
    {"un_seul_appel_d_ecriture", {{"write", ENOSPC, "/Results/", 1}}, pas_ecrit},
    {"un_seul_renommage", {{"renameat2", EXDEV, "/panne.txt", 1}}, pas_renomme},
    {"une_seule_ouverture", {{"open", EACCES, "panne.txt", 1}}, nullptr},
    {"exception_au_milieu_d_une_passe", {{"read", leve_une_exception, "panne.txt", 1}}, "std::bad_alloc"},
};

class pannes_du_serveur : public serveur_sans_fenetre, public ::testing::WithParamInterface<panne_essayee> {
  protected:
    // Over the window, the server uses a few percent of one processor at most (a failing call tried
    // again without a pause would take all of one).
    void sans_occuper_un_processeur(QProcess& serveur, const char* quand) {
        const auto avant = temps_processeur(serveur.processId());
        const QDeadlineTimer fenetre(3000);
        while (!fenetre.hasExpired()) {
            serveur.waitForReadyRead(static_cast<int>(fenetre.remainingTime()));
            erreurs_recues += serveur.readAllStandardError();
        }
        const auto consomme = temps_processeur(serveur.processId()) - avant;
        RecordProperty(quand, static_cast<int>(consomme.count()));
        EXPECT_LT(consomme, std::chrono::milliseconds(200)) << consomme.count() << " ms in 3 s " << quand;
    }

    static QStringList entrees(const QString& dossier) {
        return QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The server started next runs with the faults of the row, while `temoin` exists.
    void avec_les_pannes() {
        QStringList regles;
        for (const appel_en_panne& a : GetParam().appels) {
            regles << QStringLiteral("%1:%2:%3:%4")
                          .arg(QString::fromLatin1(a.appel))
                          .arg(a.erreur)
                          .arg(QString::fromUtf8(a.chemin), a.fois > 0 ? QString::number(a.fois) : QString());
        }
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"), regles.join(u';'));
        variables_en_plus.insert(QStringLiteral("ESSAI_PANNE_TANT_QUE"), temoin);
    }

    const QString temoin = racine.filePath(QStringLiteral("panne_en_cours"));
};

TEST_P(pannes_du_serveur, rien_de_perdu_ni_de_double) {
    const panne_essayee& p = GetParam();
    avec_les_pannes();
    // An entry of the history from an earlier run, which no fault may cut away.
    const QByteArray entree_d_avant = "@avant\nUne entrée d'une session précédente.\n";
    ecrit(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt"), entree_d_avant);
    QProcess serveur;
    demarre_serveur(serveur);
    // Only the server runs with the fault.
    variables_en_plus.clear();

    // The fault begins; Results and Errors, gone, are made again when a request needs them.
    ecrit(temoin, {});
    ASSERT_TRUE(QDir(resultats()).removeRecursively());
    ASSERT_TRUE(QDir(erreurs()).removeRecursively());
    depose(QStringLiteral("panne.txt"), requete(5, "A"));
    depose(QStringLiteral("lettre.txt"), "Bonjour");
    if (p.rapport != nullptr) {
        EXPECT_THAT(attend_erreurs(serveur, p.rapport).toStdString(), HasSubstr(p.rapport));
    }
    sans_occuper_un_processeur(serveur, "ms_while_the_call_fails");

    // The fault ends: every request is answered, the refused file is in Errors.
    ASSERT_EQ(::unlink(QFile::encodeName(temoin).constData()), 0);
    depose(QStringLiteral("apres.txt"), requete(6, "B"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_5.txt")), QByteArray("*A*"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_6.txt")), QByteArray("*B*"));
    EXPECT_TRUE(attend([&] { return entrees(erreurs()) == QStringList{QStringLiteral("lettre.txt")}; }))
        << entrees(erreurs()).join(u' ').toStdString();
    // The clients take their answers: none comes again.
    ASSERT_TRUE(QFile::remove(resultats() + QStringLiteral("/Result_5.txt")));
    ASSERT_TRUE(QFile::remove(resultats() + QStringLiteral("/Result_6.txt")));
    sans_occuper_un_processeur(serveur, "ms_once_the_fault_is_gone");
    arrete_par_ordre(serveur);

    EXPECT_EQ(entrees(resultats()), QStringList()) << "no answer twice, no temporary left";
    EXPECT_EQ(entrees(instructions()), QStringList()) << "no request left, nor under several names";
    EXPECT_EQ(entrees(erreurs()), QStringList{QStringLiteral("lettre.txt")});
    if (p.rapport != nullptr) {
        EXPECT_EQ(erreurs_recues.count(p.rapport), 1) << erreurs_recues.toStdString();
    }
    EXPECT_LE(erreurs_recues.count("blocage du serveur"), 1) << erreurs_recues.toStdString();
    EXPECT_TRUE(historique().startsWith(entree_d_avant)) << historique().toStdString();
}

std::string nom_de_la_panne(const ::testing::TestParamInfo<panne_essayee>& info) {
    return info.param.nom;
}

INSTANTIATE_TEST_SUITE_P(appels, pannes_du_serveur, ::testing::ValuesIn(pannes), nom_de_la_panne);

// A server stopped once the answer was on the disk and the request marked answered, before the answer
// took its name (a kill, a power cut), leaves both: the next one finishes the request at its start.
const panne_essayee pannes_d_une_demande_repondue[] = {
    {"ouverture_refusee", {{"open", EACCES, "repondu_panne.txt"}}, demande_illisible},
    {"ouverture_sans_descripteur", {{"open", EMFILE, "repondu_panne.txt"}}, demande_illisible},
    {"etat_de_la_demande", {{"fstat", EIO, "repondu_panne.txt"}}, demande_illisible},
    {"lecture_de_la_demande", {{"read", EIO, "repondu_panne.txt"}}, demande_illisible},
};

class demande_repondue_en_panne : public pannes_du_serveur {};

TEST_P(demande_repondue_en_panne, la_reponse_attend_la_fin_de_la_panne) {
    const panne_essayee& p = GetParam();
    const QString repondue = instructions() + QStringLiteral("/.Veldarix_repondu_panne.txt");
    const QString temporaire = resultats() + QStringLiteral("/.Pre_5.txt");
    const QString resultat = resultats() + QStringLiteral("/Result_5.txt");
    ecrit(repondue, requete(5, "A"));
    ecrit(temporaire, "*A*");
    ecrit(temoin, {});
    avec_les_pannes();
    QProcess serveur;
    demarre_serveur(serveur);
    variables_en_plus.clear();

    // While the request cannot be opened, nothing of it is removed.
    EXPECT_THAT(attend_erreurs(serveur, p.rapport).toStdString(), HasSubstr(p.rapport));
    sans_occuper_un_processeur(serveur, "ms_while_the_call_fails");
    EXPECT_TRUE(QFileInfo::exists(repondue));
    EXPECT_TRUE(QFileInfo::exists(temporaire));
    EXPECT_FALSE(QFileInfo::exists(resultat));

    // The fault ends: the answer takes its name, and its client takes it away; it comes no more.
    ASSERT_EQ(::unlink(QFile::encodeName(temoin).constData()), 0);
    EXPECT_EQ(attend_fichier(resultat), QByteArray("*A*"));
    ASSERT_TRUE(QFile::remove(resultat));
    sans_occuper_un_processeur(serveur, "ms_once_the_fault_is_gone");
    arrete_par_ordre(serveur);

    EXPECT_EQ(entrees(resultats()), QStringList()) << "no answer twice, no temporary left";
    EXPECT_EQ(entrees(instructions()), QStringList()) << "the request finished";
    EXPECT_EQ(erreurs_recues.count(p.rapport), 1) << erreurs_recues.toStdString();
    EXPECT_EQ(erreurs_recues.count("blocage du serveur"), 0) << erreurs_recues.toStdString();
}

INSTANTIATE_TEST_SUITE_P(appels, demande_repondue_en_panne,
                         ::testing::ValuesIn(pannes_d_une_demande_repondue), nom_de_la_panne);

} // namespace
