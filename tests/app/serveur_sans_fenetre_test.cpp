// "-o" on a machine without a display: the server runs as a daemon, answers instruction files,
// and stops on "-q" from another process or on SIGTERM, releasing its session.

#include "serveur_sans_fenetre.hpp"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>

#include <gmock/gmock.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

// Peak resident memory of a running process, in kilobytes.
qint64 pic_memoire_ko(qint64 pid) {
    QFile etat(QStringLiteral("/proc/%1/status").arg(pid));
    if (!etat.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& ligne : etat.readAll().split('\n')) {
        if (ligne.startsWith("VmHWM:")) {
            return ligne.mid(6).trimmed().split(' ').value(0).toLongLong();
        }
    }
    return -1;
}

constexpr qint64 memoire_maximale_ko = 64 * 1024;

TEST_F(serveur_sans_fenetre, repond_aux_instructions_et_s_arrete_sur_ordre) {
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("client.txt"), "\xC2\xA7Veldarix\n7\nP0300*\nAB\nCD");
    depose(QStringLiteral("client16.txt"),
           "\xFF\xFE" + utf16le(QStringLiteral("\u00A7Veldarix\r\n8\r\nP0300*\r\nX")));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*\n*CD*"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_8.txt")),
              "\xFF\xFE" + utf16le(QStringLiteral("*X*")));

    // A second server on the same folder does not start.
    const issue_processus second = lance({QStringLiteral("-o")});
    EXPECT_EQ(second.code, 1);

    // A plain start cannot have the server show a window, which it has not: it says so, names the server
    // and how to stop it, and ends with status 1.
    const issue_processus simple = lance({});
    EXPECT_EQ(simple.code, 1);
    EXPECT_THAT(simple.erreurs.toStdString(),
                HasSubstr(QStringLiteral("(processus %1) fonctionne sans affichage")
                              .arg(serveur.processId())
                              .toStdString()));
    EXPECT_THAT(simple.erreurs.toStdString(), HasSubstr("«\u00A0veldarix -q\u00A0»"));

    // An instant command line still runs beside the server.
    const issue_processus client = lance({QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                                          QStringLiteral("P0300*"), QStringLiteral("Z")});
    EXPECT_EQ(client.sortie, QByteArray("*Z*"));

    const issue_processus arret = lance({QStringLiteral("-q")});
    EXPECT_EQ(arret.code, 0);
    attend_fin(serveur);

    // The session was released: a new server takes it.
    QProcess suivant;
    demarre_serveur(suivant);
    suivant.terminate();
    attend_fin(suivant);
}

TEST_F(serveur_sans_fenetre, erreur_d_une_ligne_de_commande_confiee_au_serveur) {
    QProcess serveur;
    demarre_serveur(serveur);
    const issue_processus client = lance({QStringLiteral("-zz")});
    EXPECT_EQ(client.code, 1);
    // The server receives the stamped report and, without a window, writes it to standard error.
    EXPECT_THAT(attend_erreurs(serveur, "-zz").toStdString(), HasSubstr("Serveur 6.1 en ligne de commande"));
    EXPECT_FALSE(QFileInfo::exists(preferences() + QStringLiteral("/erreur.txt")));
    serveur.terminate();
    attend_fin(serveur);
}

// A report taken over by "-@" while a server holds the session goes on to that server, which shows it.
TEST_F(serveur_sans_fenetre, rapport_repris_confie_au_serveur) {
    QProcess serveur;
    demarre_serveur(serveur);
    const QString relance = preferences() + QStringLiteral("/erreur.txt");
    ecrit(relance, "@1 mars 2026 - Serveur 6.1\nRapport repris");
    const issue_processus reprise = lance({QStringLiteral("-@")});
    EXPECT_EQ(reprise.code, 0) << reprise.erreurs.toStdString();
    EXPECT_THAT(attend_erreurs(serveur, "Rapport repris").toStdString(), HasSubstr("Rapport repris"));
    EXPECT_FALSE(QFileInfo::exists(relance));
    arrete_par_ordre(serveur);
}

// A report taken over by "-@" whose order cannot be left for the running server (the file system refuses
// to write it) is no success: the start says why and ends with status 1, and says the report itself.
TEST_F(serveur_sans_fenetre, ordre_non_remis_dit_pourquoi) {
    QProcess serveur;
    demarre_serveur(serveur);
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"),
                             QStringLiteral("open:%1:Veldarix_instruction_interne").arg(EIO));
    ecrit(preferences() + QStringLiteral("/erreur.txt"), "@1 mars 2026 - Serveur 6.1\nRapport repris");
    const issue_processus issue = lance({QStringLiteral("-@")});
    EXPECT_EQ(issue.code, 1);
    EXPECT_THAT(issue.erreurs.toStdString(), HasSubstr("l'ordre n'a pas pu lui être remis"));
    EXPECT_THAT(issue.erreurs.toStdString(), HasSubstr("Rapport repris"));
    serveur.terminate();
    attend_fin(serveur);
}

TEST_F(serveur_sans_fenetre, tube_dans_les_instructions_refuse_comme_un_alias) {
    QProcess serveur;
    demarre_serveur(serveur);
    ASSERT_EQ(::mkfifo(QFile::encodeName(instructions() + QStringLiteral("/tube.txt")).constData(), 0666), 0);
    depose(QStringLiteral("client.txt"), requete(80, "A"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_80.txt")), QByteArray("*A*"));
    EXPECT_TRUE(attend([&] { return QFileInfo::exists(erreurs() + QStringLiteral("/tube.txt")); }));
    EXPECT_THAT(attend_erreurs(serveur, "est un alias.").toStdString(),
                HasSubstr("tube.txt\xC2\xA0», trouvé dans le dossier des instructions, est un alias."));
    arrete_par_ordre(serveur);
}

// Only the first bytes tell what a file is, and a request is answered line by line.
TEST_F(serveur_sans_fenetre, grande_requete_en_memoire_plate) {
    QProcess serveur;
    demarre_serveur(serveur);
    QByteArray grande = requete(81, "A");
    QByteArray attendu = "*A*";
    while (grande.size() < 10 * 1024 * 1024) {
        grande += "\nCODE39";
        attendu += "\n*CODE39*";
    }
    QByteArray rebut(10 * 1024 * 1024, 'x');
    depose(QStringLiteral("rebut.txt"), rebut);
    depose(QStringLiteral("grande.txt"), grande);
    rebut.clear();
    grande.clear();
    EXPECT_TRUE(attend([&] { return QFileInfo::exists(erreurs() + QStringLiteral("/rebut.txt")); }));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_81.txt")), attendu);
    const qint64 pic = pic_memoire_ko(serveur.processId());
    EXPECT_GT(pic, 0);
    EXPECT_LT(pic, memoire_maximale_ko);
    arrete_par_ordre(serveur);
}

// A client that writes its file in place is not read before it closes it.
TEST_F(serveur_sans_fenetre, fichier_ecrit_sur_place_pris_une_fois_ferme) {
    QProcess serveur;
    demarre_serveur(serveur);
    const QByteArray chemin = QFile::encodeName(instructions() + QStringLiteral("/sur_place.txt"));
    const int d = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    ASSERT_GE(d, 0);
    const QByteArray debut = requete(82, "AB");
    ASSERT_EQ(::write(d, debut.constData(), static_cast<size_t>(debut.size())), debut.size());
    // Once this one is answered, the server has looked at the folder with the other half written.
    depose(QStringLiteral("complet.txt"), requete(83, "X"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_83.txt")), QByteArray("*X*"));
    ASSERT_EQ(::write(d, "\nCD", 3), 3);
    ::close(d);
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_82.txt")), QByteArray("*AB*\n*CD*"));
    arrete_par_ordre(serveur);
}

TEST_F(serveur_sans_fenetre, noms_hors_utf8_traites_et_montres) {
    QProcess serveur;
    demarre_serveur(serveur);
    depose_octets("r\xE9ponse.txt", requete(84, "A"));
    depose_octets("\xFF\xFEmauvais.txt", "sans entête");
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_84.txt")), QByteArray("*A*"));
    const QByteArray refuse = QFile::encodeName(erreurs() + u'/') + "\xFF\xFEmauvais.txt";
    EXPECT_TRUE(attend([&] { return ::access(refuse.constData(), F_OK) == 0; }));
    EXPECT_THAT(
        attend_erreurs(serveur, "??mauvais.txt").toStdString(),
        HasSubstr("Le fichier «\xC2\xA0??mauvais.txt\xC2\xA0», trouvé dans le dossier des instructions"));
    EXPECT_TRUE(QDir(instructions()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    arrete_par_ordre(serveur);
}

// An old answer that cannot be removed blocks the scanning; once it can, the server goes on by itself.
TEST_F(serveur_sans_fenetre, blocage_leve_de_lui_meme_quand_l_obstacle_disparait) {
    const QString obstacle = racine.filePath(QStringLiteral("obstacle"));
    ecrit(obstacle, {});
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"),
                             QStringLiteral("unlink:%1:/Result_40.txt").arg(EPERM));
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNE_TANT_QUE"), obstacle);
    ecrit(resultats() + QStringLiteral("/Result_40.txt"), "ancienne");
    QProcess serveur;
    demarre_serveur(serveur);
    variables_en_plus.clear();
    depose(QStringLiteral("quarante.txt"), requete(40, "A"));
    EXPECT_THAT(attend_erreurs(serveur, "blocage du serveur").toStdString(), HasSubstr("Result_40.txt"));
    depose(QStringLiteral("suivant.txt"), requete(41, "B"));
    ASSERT_TRUE(QFile::remove(obstacle));
    EXPECT_TRUE(attend([&] { return lit(resultats() + QStringLiteral("/Result_40.txt")) == "*A*"; }));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_41.txt")), QByteArray("*B*"));
    EXPECT_THAT(attend_erreurs(serveur, "débloqué").toStdString(), HasSubstr("débloqué"));
    arrete_par_ordre(serveur);
    EXPECT_THAT(lit(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt")).toStdString(),
                HasSubstr("débloqué"));
}

// An order is for the server it was written to: one left behind by an earlier run (a "-q" that its server
// never read), whatever its file's date, is never carried out by the next server. One written by hand names
// no server: the server says that only "veldarix -q" or SIGTERM stops it.
TEST_F(serveur_sans_fenetre, ordre_laisse_pour_un_autre_serveur_supprime) {
    struct cas {
        const char* quoi;
        QByteArray contenu;
        qint64 decalage_s; // of the file's date from now
        const char* dit;   // what the server says of it
    };
    const char* sans_serveur =
        "L'ordre interne «\u00A0Quit\u00A0», qui ne nomme aucun serveur, a été supprimé sans "
        "être exécuté\u00A0: seul «\u00A0veldarix -q\u00A0» (ou le signal SIGTERM) arrête "
        "le serveur.";
    const cas table[] = {
        {"naming no server, written before the start", "VeldarixQuit", -3600, sans_serveur},
        {"naming no server, dated in the future", "VeldarixQuit", 3600, sans_serveur},
        {"naming another server, dated in the future",
         QByteArray("VeldarixQuit") + '\0' + "1 1 00000000-0000-0000-0000-000000000000", 3600,
         "qui ne s'adresse pas à ce serveur, a été supprimé sans être exécuté"},
    };
    const QString ordre = instructions() + QStringLiteral("/Veldarix_instruction_interne.txt");
    int numero = 85;
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        ecrit(ordre, c.contenu);
        QFile fichier(ordre);
        ASSERT_TRUE(fichier.open(QIODevice::ReadWrite));
        ASSERT_TRUE(fichier.setFileTime(QDateTime::currentDateTime().addSecs(c.decalage_s),
                                        QFileDevice::FileModificationTime));
        fichier.close();
        QProcess serveur;
        demarre_serveur(serveur);
        depose(QStringLiteral("client.txt"), requete(numero, "A"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_%1.txt").arg(numero)),
                  QByteArray("*A*"));
        EXPECT_THAT(attend_erreurs(serveur, "sans être exécuté").toStdString(), HasSubstr(c.dit));
        EXPECT_FALSE(QFileInfo::exists(ordre));
        EXPECT_EQ(serveur.state(), QProcess::Running);
        arrete_par_ordre(serveur);
        ++numero;
    }
}

// A launch stopped between the writing of its order and its renaming leaves the order's temporary: the next
// server removes those of its account, and nothing else.
TEST_F(serveur_sans_fenetre, temporaires_d_ordres_abandonnes_retires_au_demarrage) {
    const QStringList abandonnes = {QStringLiteral("_Veldarix_instruction_interne-x0123456789abcdef.txt"),
                                    QStringLiteral("_Veldarix_instruction_interne-xfedcba9876543210.txt")};
    ecrit(instructions() + u'/' + abandonnes[0], QByteArray("VeldarixQuit") + '\0' + "1 1 autre");
    ecrit(instructions() + u'/' + abandonnes[1], {});
    const QString autre = instructions() + QStringLiteral("/_mes_notes.txt");
    ecrit(autre, "gardé");
    QProcess serveur;
    demarre_serveur(serveur);
    for (const QString& abandonne : abandonnes) {
        EXPECT_TRUE(attend([&] { return !QFileInfo::exists(instructions() + u'/' + abandonne); }))
            << abandonne.toStdString();
    }
    EXPECT_EQ(lit(autre), QByteArray("gardé"));
    arrete_par_ordre(serveur);
}

// Without the error window, the server itself merges the deposited errors into the log and keeps
// only the kept count of them.
TEST_F(serveur_sans_fenetre, journal_fusionne_et_purge_sans_fenetre) {
    QByteArray reglages(288, '\0');
    reglages[0] = 5; // full interface preferred, report type 0, 2 errors kept
    reglages[16] = 2;
    ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages);
    QProcess serveur;
    demarre_serveur(serveur);
    for (int i = 1; i <= 4; ++i) {
        depose(QStringLiteral("mauvais%1.txt").arg(i), "sans entête");
    }
    const QString depot = preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt");
    const QString journal = preferences() + QStringLiteral("/Veldarix_Server_Errors.txt");
    auto entrees = [&] { return lit(journal).count("\n@") + (lit(journal).startsWith('@') ? 1 : 0); };
    EXPECT_TRUE(attend([&] { return !QFileInfo::exists(depot) && entrees() >= 2; }));
    arrete_par_ordre(serveur);
    EXPECT_FALSE(QFileInfo::exists(depot));
    EXPECT_EQ(entrees(), 2);
}

// An error history that cannot be written (a folder in the place of its deposit): the error is said on
// standard error as every other is, its time first, rather than after a letter that only the program reads.
TEST_F(serveur_sans_fenetre, erreur_hors_historique_dite_avec_son_heure) {
    ASSERT_TRUE(QDir().mkpath(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt/occupe")));
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("lettre.txt"), "sans entête");
    const QString dit = QString::fromUtf8(attend_erreurs(serveur, "lettre.txt"));
    const QRegularExpression entree(
        QString::fromUtf8("Veldarix\u00A0: @\\d+(er)? \\S+ \\d{4} - \\d+h \\d+mn \\d+s - Serveur 6\\.1 par "
                          "scrutation de dossier\n"
                          "Le fichier «\u00A0lettre\\.txt\u00A0», trouvé dans le dossier des instructions"));
    EXPECT_TRUE(entree.match(dit).hasMatch()) << dit.toStdString();
    arrete_par_ordre(serveur);
}

TEST_F(serveur_sans_fenetre, dossier_des_instructions_en_lien_dit_pourquoi) {
    QDir().mkpath(racine.filePath(QStringLiteral("ailleurs")));
    QDir().mkpath(serveur());
    ASSERT_TRUE(QFile::link(racine.filePath(QStringLiteral("ailleurs")), instructions()));
    QProcess serveur;
    demarre_serveur(serveur);
    const char* pourquoi = "Le dossier des instructions est en réalité un alias";
    EXPECT_THAT(attend_erreurs(serveur, pourquoi).toStdString(), HasSubstr(pourquoi));
    serveur.terminate();
    attend_fin(serveur);
    EXPECT_EQ(erreurs_recues.count(pourquoi), 1);
    const QByteArray journal = lit(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt")) +
                               lit(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt"));
    EXPECT_THAT(journal.toStdString(), HasSubstr(pourquoi));
}

// The server folder deleted while the server runs: scanning does not create it again, but the
// operator is told, once, what happened and how it comes back.
TEST_F(serveur_sans_fenetre, dossier_du_serveur_supprime_dit_une_fois) {
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("avant.txt"), requete(88, "A"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_88.txt")), QByteArray("*A*"));
    ASSERT_TRUE(QDir(this->serveur()).removeRecursively());
    const char* pourquoi = "Le dossier principal du serveur a été supprimé";
    EXPECT_THAT(attend_erreurs(serveur, pourquoi).toStdString(), HasSubstr(pourquoi));
    EXPECT_THAT(erreurs_recues.toStdString(), HasSubstr(QFile::encodeName(this->serveur()).toStdString()));
    EXPECT_FALSE(QFileInfo::exists(this->serveur())) << "scanning never creates it";
    serveur.terminate();
    attend_fin(serveur);
    EXPECT_EQ(erreurs_recues.count(pourquoi), 1);
    EXPECT_THAT(lit(preferences() + QStringLiteral("/Veldarix_Server_Errors.txt")).toStdString() +
                    lit(preferences() + QStringLiteral("/Veldarix_Server_New_Errors.txt")).toStdString(),
                HasSubstr(pourquoi));
}

// Everything a hostile or clumsy neighbour can leave in the server folder at once: the server
// answers every valid request, in flat memory, and still stops on "-q".
TEST_F(serveur_sans_fenetre, obstacles_reunis) {
    ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), QByteArray(289, '\0'));
    QDir().mkpath(instructions());
    QDir().mkpath(resultats() + QStringLiteral("/Result_40.txt/obstacle"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(instructions() + QStringLiteral("/tube.txt")).constData(), 0666), 0);
    {
        QFile creux(instructions() + QStringLiteral("/creux.txt"));
        ASSERT_TRUE(creux.open(QIODevice::WriteOnly));
        ASSERT_TRUE(creux.resize(qint64(1) << 30));
    }
    QProcess serveur;
    demarre_serveur(serveur);
    depose_octets("\xE9t\xE9.txt", requete(86, "A"));
    depose(QStringLiteral("quarante.txt"), requete(40, "B"));
    const char* ecarte = "Le dossier «\u00A0Result_40.txt\u00A0», trouvé dans le dossier des résultats";
    EXPECT_THAT(attend_erreurs(serveur, ecarte).toStdString(), HasSubstr(ecarte));
    depose(QStringLiteral("apres.txt"), requete(87, "C"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_86.txt")), QByteArray("*A*"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_40.txt")), QByteArray("*B*"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_87.txt")), QByteArray("*C*"));
    EXPECT_TRUE(attend([&] { return QFileInfo::exists(erreurs() + QStringLiteral("/tube.txt")); }));
    EXPECT_TRUE(QFileInfo::exists(instructions() + QStringLiteral("/creux.txt"))) << "left for a later pass";
    const qint64 pic = pic_memoire_ko(serveur.processId());
    EXPECT_GT(pic, 0);
    EXPECT_LT(pic, memoire_maximale_ko);
    arrete_par_ordre(serveur);
}

// On a file system without a rename that never replaces (a network one), a request is claimed by a link
// and the removal of its name. A request whose name cannot be removed there stays under it: said once,
// tried again now and then, while the others are answered.
TEST_F(serveur_sans_fenetre, demande_impossible_a_reclamer_laissee_sans_occuper_un_processeur) {
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(QStringLiteral("ESSAI_PANNES"),
                             QStringLiteral("renameat2:%1;unlink:%2:/coince.txt").arg(EINVAL).arg(EPERM));
    QProcess serveur;
    demarre_serveur(serveur);
    depose(QStringLiteral("coince.txt"), requete(5, "A"));
    const char* raison =
        "«\u00A0coince.txt\u00A0», trouvé dans le dossier des instructions, n'a pas pu être "
        "renommé pour être traité.\nIl reste dans le dossier des instructions et sera repris "
        "plus tard.";
    laissee_sans_occuper_un_processeur(serveur, QStringLiteral("coince.txt"), raison);
}

} // namespace
