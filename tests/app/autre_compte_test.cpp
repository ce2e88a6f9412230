// What another account of the machine can do to a server and to its clients through the shared
// folders: change what a client runs or reads, stall the server, keep "-q" from being obeyed, keep
// every server from starting. Another account is simulated with setpriv (util-linux), which only
// root may use; run as another user, the tests that need it say so and skip.

#include "autre_compte.hpp"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <sys/stat.h>

#include <utility>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using veldarix::essais::mode_de;
using veldarix::essais::proprietaire_de;

// The server runs under an account of its own and a client under another one. The other account can
// no longer change the program that the path files name, nor a result, and still does all that a
// client does: drop a request, read its answer and remove it, remove its refused file.
TEST_F(autre_compte_test, ne_change_ni_le_programme_ni_les_reponses_des_clients) {
    EXIGE_UN_AUTRE_COMPTE();
    sert_sous_le_compte_du_serveur();
    QProcess processus;
    demarre_serveur(processus);
    const QString d = serveur();
    EXPECT_EQ(mode_de(d), 01777u);
    EXPECT_EQ(mode_de(instructions()), 01777u);
    EXPECT_EQ(mode_de(resultats()), 0777u);
    EXPECT_EQ(mode_de(erreurs()), 0777u);
    for (const char* nom :
         {"Veldarix.version", "Veldarix.path_mac", "Veldarix.path_u8", "Veldarix.path_u16"}) {
        EXPECT_EQ(mode_de(d + u'/' + QString::fromLatin1(nom)), 0644u) << nom;
    }
    depose(QStringLiteral("client.txt"), requete(7, "A"));
    ASSERT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*A*"));
    EXPECT_EQ(mode_de(resultats() + QStringLiteral("/Result_7.txt")), 0644u);
    const QByteArray programme = lit(d + QStringLiteral("/Veldarix.path_u8"));

    for (const char* attaque : {
             R"(printf /tmp/autre > "$1/Veldarix.path_u8")",
             R"(printf /tmp/autre > "$1/faux" && mv -f "$1/faux" "$1/Veldarix.path_u8")",
             R"(rm -f "$1/Veldarix.path_u8")",
             R"(printf faux > "$1/Results/Result_7.txt")",
         }) {
        EXPECT_NE(comme_autre_compte(QString::fromUtf8(attaque), {d}).code, 0) << attaque;
    }
    EXPECT_EQ(lit(d + QStringLiteral("/Veldarix.path_u8")), programme);
    EXPECT_EQ(proprietaire_de(d + QStringLiteral("/Veldarix.path_u8")), compte_du_serveur);
    EXPECT_EQ(lit(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*A*"));

    const issue_processus depot = comme_autre_compte(
        QStringLiteral(
            R"(printf '\302\247Veldarix\n9\nP0300*\nB' > "$1/_b.txt" && mv "$1/_b.txt" "$1/b.txt" && )"
            R"(printf Bonjour > "$1/_lettre.txt" && mv "$1/_lettre.txt" "$1/lettre.txt")"),
        {instructions()});
    EXPECT_EQ(depot.code, 0) << depot.erreurs.toStdString();
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_9.txt")), QByteArray("*B*"));
    EXPECT_TRUE(attend([&] { return QFileInfo::exists(erreurs() + QStringLiteral("/lettre.txt")); }));
    const issue_processus client = comme_autre_compte(
        QStringLiteral(
            R"(cat "$1/Results/Result_9.txt" && rm "$1/Results/Result_9.txt" "$1/Errors/lettre.txt")"),
        {d});
    EXPECT_EQ(client.code, 0) << client.erreurs.toStdString();
    EXPECT_EQ(client.sortie, QByteArray("*B*"));
    arrete_par_ordre(processus);
}

// Another account, or the server's own, leaves folders at the working names of a request, where the
// server cannot remove them, at every rank that earlier servers claimed under too: every request of
// that name is answered all the same. The server sets each folder in its way aside, under a name of its
// own that no pass reads, and the history tells of each one once.
TEST_F(autre_compte_test, dossier_au_nom_de_travail_ne_retient_aucune_demande) {
    EXIGE_UN_AUTRE_COMPTE();
    sert_sous_le_compte_du_serveur();
    QProcess processus;
    demarre_serveur(processus);
    const QString i = instructions();
    ASSERT_EQ(
        comme_autre_compte(
            QStringLiteral(R"(cd "$1" && )"
                           R"(mkdir .Veldarix_en_cours_demande-21.txt .Veldarix_repondu_demande-21.txt && )"
                           R"(for rang in $(seq 2 100); do )"
                           R"(mkdir ".Veldarix_en_cours-${rang}_demande-21.txt" || exit 1; done)"),
            {i})
            .code,
        0);
    ASSERT_EQ(comme_le_compte(compte_du_serveur,
                              QStringLiteral(R"(mkdir "$1/.Veldarix_en_cours_demande-22.txt")"), {i})
                  .code,
              0);
    for (const int numero : {21, 22, 121, 122}) {
        const issue_processus depot = comme_autre_compte(
            QStringLiteral(R"(printf '\302\247Veldarix\n%1\nP0300*\nA' > "$1/_demande" && )"
                           R"(mv -T "$1/_demande" "$1/demande-%2.txt")")
                .arg(numero)
                .arg(numero % 100),
            {i});
        ASSERT_EQ(depot.code, 0) << depot.erreurs.toStdString();
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_%1.txt").arg(numero)),
                  QByteArray("*A*"))
            << numero;
    }
    arrete_par_ordre(processus);
    const QStringList restes = QDir(i).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    const QStringList ecartes =
        restes.filter(QRegularExpression(QStringLiteral("^\\.Veldarix_ecarte_[0-9]+$")));
    EXPECT_EQ(ecartes.size(), 3) << restes.join(u' ').toStdString();
    EXPECT_EQ(restes.filter(QStringLiteral("-21.txt")).size(), 99)
        << "the ranked folders are in nobody's way";
    EXPECT_EQ(restes.size(), 102) << restes.join(u' ').toStdString();
    const QByteArray journal = historique();
    EXPECT_EQ(journal.count("porte un nom de travail du serveur"), 3) << journal.toStdString();
    EXPECT_EQ(journal.count("porte un nom de travail du serveur et appartient à un autre compte (uid 65534)"),
              2)
        << journal.toStdString();
    QList<uid_t> proprietaires;
    for (const QString& ecarte : ecartes) {
        EXPECT_TRUE(QFileInfo(i + u'/' + ecarte).isDir()) << ecarte.toStdString();
        proprietaires << proprietaire_de(i + u'/' + ecarte);
        EXPECT_EQ(journal.count(
                      (QStringLiteral("l'a renommé «\u00A0") + ecarte + QStringLiteral("\u00A0»")).toUtf8()),
                  1)
            << ecarte.toStdString();
    }
    std::sort(proprietaires.begin(), proprietaires.end());
    EXPECT_EQ(proprietaires, (QList<uid_t>{compte_du_serveur, autre_compte, autre_compte}));
}

// A client of another account writes its request with umask 077: the server, which runs under an
// account of its own, cannot read it. It leaves it where it is until it changes; the history and its
// standard error say once why it waits, naming the account.
TEST_F(autre_compte_test, demande_illisible_laissee_sans_occuper_un_processeur) {
    EXIGE_UN_AUTRE_COMPTE();
    sert_sous_le_compte_du_serveur();
    QProcess processus;
    demarre_serveur(processus);
    const issue_processus depot = comme_autre_compte(
        QStringLiteral(R"(umask 077 && printf '\302\247Veldarix\n5\nP0300*\nA' > "$1/_illisible.txt" && )"
                       R"(mv -T "$1/_illisible.txt" "$1/illisible.txt")"),
        {instructions()});
    ASSERT_EQ(depot.code, 0) << depot.erreurs.toStdString();
    const char* raison =
        "«\u00A0illisible.txt\u00A0», trouvé dans le dossier des instructions, n'a pas pu être "
        "ouvert en lecture et appartient à un autre compte (uid 65534).\nIl reste dans le "
        "dossier des instructions et sera repris plus tard.";
    laissee_sans_occuper_un_processeur(processus, QStringLiteral("illisible.txt"), raison);
}

// A server folder of an earlier version (open to all, no sticky bit) gets the sticky bit; what the
// server cannot mend itself (a shared folder open to all, a folder of another account) it says on
// its standard error and in its error history.
TEST_F(autre_compte_test, dossiers_pas_surs_corriges_ou_signales_au_demarrage) {
    ASSERT_TRUE(QDir().mkpath(instructions()));
    for (const QString& dossier : {partage(), serveur(), instructions()}) {
        ASSERT_EQ(::chmod(QFile::encodeName(dossier).constData(), 0777), 0);
    }
    QStringList attendus{partage() +
                         QStringLiteral("\u00A0» est ouvert en écriture aux autres comptes sans le bit")};
    if (sans_autre_compte().empty()) {
        ASSERT_TRUE(QDir().mkpath(resultats()));
        ASSERT_EQ(::chown(QFile::encodeName(resultats()).constData(), autre_compte, autre_compte), 0);
        attendus << resultats() + QStringLiteral("\u00A0» appartient à un autre compte (uid 65534)");
    }
    // One clause a folder, each ended by a semicolon but the last, by a period right after its word.
    const char* fin =
        sans_autre_compte().empty() ? "que lisent les clients.\n" : "ce que le serveur y a écrit.\n";
    QProcess processus;
    demarre_serveur(processus);
    for (const QString& attendu : attendus) {
        const QByteArray texte = attendu.toUtf8();
        EXPECT_THAT(attend_erreurs(processus, texte.constData()).toStdString(),
                    HasSubstr(texte.toStdString()));
    }
    EXPECT_THAT(attend_erreurs(processus, fin).toStdString(), HasSubstr(fin));
    EXPECT_THAT(erreurs_recues.toStdString(), Not(HasSubstr("\u00A0.")));
    EXPECT_EQ(mode_de(serveur()), 01777u);
    EXPECT_EQ(mode_de(instructions()), 01777u);
    EXPECT_EQ(mode_de(partage()), 0777u) << "the folder that holds the server folder is never changed";
    arrete_par_ordre(processus);
    const QByteArray journal = historique();
    for (const QString& attendu : attendus) {
        EXPECT_THAT(journal.toStdString(), HasSubstr(attendu.toStdString()));
    }
    EXPECT_THAT(journal.toStdString(), HasSubstr(fin));
    EXPECT_THAT(journal.toStdString(), Not(HasSubstr("\u00A0.")));
}

// Without a session's runtime folder (a service, cron), the locks between the user's processes live
// in a private folder of the temporary folder. When that name is not the user's alone, they move to
// the user's cache folder: a server error still reaches the history at once, and the scanning goes
// on.
class dossier_des_verrous : public autre_compte_test {
  protected:
    void SetUp() override {
        autre_compte_test::SetUp();
        variables_en_plus.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString());
        variables_en_plus.insert(QStringLiteral("TMPDIR"), racine.filePath(QStringLiteral("tmp")));
        variables_en_plus.insert(QStringLiteral("XDG_CACHE_HOME"), racine.filePath(QStringLiteral("cache")));
        ASSERT_TRUE(QDir().mkpath(pris()));
    }
    QString pris() const {
        return racine.filePath(QStringLiteral("tmp/veldarix-runtime-%1").arg(::geteuid()));
    }

    void erreur_consignee_et_scrutation_poursuivie() {
        QProcess processus;
        demarre_serveur(processus);
        depose(QStringLiteral("lettre.txt"), "Bonjour");
        const QString journal = preferences() + QStringLiteral("/Veldarix_Server_Errors.txt");
        EXPECT_TRUE(attend([&] { return lit(journal).contains("lettre.txt"); }))
            << "the error reached the history";
        depose(QStringLiteral("apres.txt"), requete(31, "C"));
        EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_31.txt")), QByteArray("*C*"));
        arrete_par_ordre(processus);
        const QString prive = racine.filePath(QStringLiteral("cache/veldarix-runtime"));
        EXPECT_EQ(mode_de(prive), 0700u);
        EXPECT_EQ(proprietaire_de(prive), ::geteuid());
        EXPECT_FALSE(QDir(prive).entryList(QDir::Files | QDir::Hidden).isEmpty())
            << "the lock files are there";
        EXPECT_TRUE(QDir(pris()).isEmpty());
    }
};

TEST_F(dossier_des_verrous, cree_d_avance_par_un_autre_compte) {
    EXIGE_UN_AUTRE_COMPTE();
    ASSERT_EQ(::chown(QFile::encodeName(pris()).constData(), autre_compte, autre_compte), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(pris()).constData(), 0700), 0);
    erreur_consignee_et_scrutation_poursuivie();
}

TEST_F(dossier_des_verrous, ouvert_a_tous) {
    ASSERT_EQ(::chmod(QFile::encodeName(pris()).constData(), 0777), 0);
    erreur_consignee_et_scrutation_poursuivie();
}

// Anyone can create a folder under the order's name in Instructions, or under that name with a leading
// underscore: "-q" still reaches the server, which quits.
TEST_F(autre_compte_test, q_atteint_son_serveur_malgre_un_dossier_au_nom_de_l_ordre) {
    for (const char* nom : {"Veldarix_instruction_interne.txt", "_Veldarix_instruction_interne.txt"}) {
        SCOPED_TRACE(nom);
        QProcess processus;
        demarre_serveur(processus);
        // The folder comes whole, as the server may set it aside the moment it sees it.
        const QString dossier = racine.filePath(QStringLiteral("dossier"));
        ASSERT_TRUE(QDir().mkpath(dossier + QStringLiteral("/dedans")));
        ASSERT_TRUE(QDir().rename(dossier, instructions() + u'/' + QString::fromLatin1(nom)));
        arrete_par_ordre(processus);
        ASSERT_TRUE(QDir(instructions()).removeRecursively());
    }
}

// The order that "-q" leaves for a server that has not read it yet: readable by the server, written
// by no other account, and naming that server. Not taken in time, it is taken back, and the server stopped.
TEST_F(autre_compte_test, ordre_d_arret_intouchable_une_fois_ecrit) {
    // A server that holds the session and never reads its Instructions: a program that the system names
    // as this one, which keeps the lock (and its child, cat, does not) until its standard input closes.
    const QString veldarix = racine.filePath(QStringLiteral("veldarix"));
    ASSERT_TRUE(QFile::copy(QStandardPaths::findExecutable(QStringLiteral("flock")), veldarix));
    QProcess serveur;
    serveur.start(veldarix,
                  {QStringLiteral("-o"), QStringLiteral("-x"), verrou_session(), QStringLiteral("cat")});
    ASSERT_TRUE(serveur.waitForStarted(5000));
    ASSERT_TRUE(attend([&] { return verrou_pris(); }));
    QProcess arret;
    demarre(arret, {QStringLiteral("-q")});
    arret.closeWriteChannel();
    const QString ordre = instructions() + QStringLiteral("/Veldarix_instruction_interne.txt");
    ASSERT_TRUE(attend([&] { return lit(ordre).startsWith("VeldarixQuit"); }));
    EXPECT_TRUE(lit(ordre).startsWith("VeldarixQuit" + QByteArray(1, '\0') +
                                      QByteArray::number(serveur.processId()) + ' '))
        << lit(ordre).toStdString();
    EXPECT_EQ(mode_de(ordre), 0644u);
    if (sans_autre_compte().empty()) {
        const QByteArray avant = lit(ordre);
        EXPECT_NE(comme_autre_compte(QStringLiteral(R"(printf VeldarixMont > "$1")"), {ordre}).code, 0);
        EXPECT_EQ(lit(ordre), avant);
    }
    ASSERT_TRUE(arret.waitForFinished(30000));
    const QByteArray dit = arret.readAllStandardError();
    EXPECT_EQ(arret.exitCode(), 0) << dit.toStdString();
    EXPECT_THAT(dit.toStdString(), HasSubstr("n'a pas pris l'ordre d'arrêt"));
    EXPECT_THAT(dit.toStdString(), HasSubstr("arrêté par le signal SIGTERM"));
    EXPECT_FALSE(QFileInfo::exists(ordre));
    EXPECT_TRUE(serveur.waitForFinished(10000));
    EXPECT_EQ(serveur.exitStatus(), QProcess::CrashExit) << "stopped by the signal";
    serveur.closeWriteChannel();
}

// A server of another account holds the session of the shared server folder: "-o" names it a Veldarix
// server, by the name the system shows every account, with that account and the process, and says what
// it always said when the holder is of its own account.
TEST_F(autre_compte_test, session_tenue_par_un_autre_compte_nommee) {
    EXIGE_UN_AUTRE_COMPTE();
    QProcess processus;
    demarre_serveur(processus);

    // The other account's own home, configuration and runtime folders; the server folder is shared.
    dossiers_personnels(QStringLiteral("autre"), autre_compte);
    lanceur = sous_le_compte(autre_compte);
    o_refuse_par(QStringLiteral("le serveur Veldarix (processus %1) d'un autre compte (uid 0)")
                     .arg(processus.processId()));

    variables_en_plus.clear();
    lanceur.clear();
    o_refuse_par(QStringLiteral("un autre serveur Veldarix (processus %1)").arg(processus.processId()));
    arrete_par_ordre(processus);
}

// Seen from an account that may read what another account's processes run (root), the server of that
// account is named as a Veldarix server.
TEST_F(autre_compte_test, serveur_d_un_autre_compte_nomme_comme_tel) {
    EXIGE_UN_AUTRE_COMPTE();
    sert_sous_le_compte_du_serveur();
    QProcess processus;
    demarre_serveur(processus);
    // Root's own home, configuration and runtime folders; the server folder is shared.
    dossiers_personnels(QStringLiteral("root"), 0);
    const QStringList du_serveur = std::exchange(lanceur, {});
    o_refuse_par(QStringLiteral("le serveur Veldarix (processus %1) d'un autre compte (uid %2)")
                     .arg(processus.processId())
                     .arg(compte_du_serveur));
    variables_en_plus.clear();
    lanceur = du_serveur;
    arrete_par_ordre(processus);
}

// Any account may lock the session's file, and a process may leave the lock to another one as it ends:
// "-o" then names what holds it, as far as the system tells, and never calls it a Veldarix server.
TEST_F(autre_compte_test, session_tenue_par_un_autre_programme_nommee) {
    const QString flock =
        QFileInfo(QStandardPaths::findExecutable(QStringLiteral("flock"))).canonicalFilePath();
    ASSERT_FALSE(flock.isEmpty()) << "flock (util-linux) is missing";
    struct cas {
        const char* quoi;
        QStringList detenteur; // the program that keeps the lock until its standard input closes
        QString attendu;       // who holds the session (%1: the process started)
    };
    const cas table[] = {
        {"a program that holds the lock",
         {flock, QStringLiteral("-x"), verrou_session(), QStringLiteral("cat")},
         QStringLiteral("le processus %1 («\u00A0") + flock + QStringLiteral("\u00A0») de ce compte")},
        // flock locks the shell's descriptor and ends; cat, which the shell becomes, keeps the lock.
        {"a lock left by a process that has ended",
         {QStringLiteral("/bin/sh"), QStringLiteral("-c"),
          QStringLiteral(R"(exec 9<>"$1" && flock -x 9 && exec cat)"), QStringLiteral("sh"),
          verrou_session()},
         QStringLiteral("un processus inconnu")},
    };
    for (const cas& c : table) {
        QProcess detenteur;
        detenteur.start(c.detenteur.first(), c.detenteur.mid(1));
        ASSERT_TRUE(detenteur.waitForStarted(5000)) << c.quoi;
        EXPECT_TRUE(attend([&] { return verrou_pris(); })) << c.quoi;
        o_refuse_par(c.attendu.contains(u"%1") ? c.attendu.arg(detenteur.processId()) : c.attendu);
        detenteur.closeWriteChannel();
        EXPECT_TRUE(detenteur.waitForFinished(10000)) << c.quoi;
    }
}

// The session's lock file beside the server folder is taken by something no server can lock.
TEST_F(autre_compte_test, verrou_de_session_pris_par_un_dossier) {
    ASSERT_TRUE(QDir().mkpath(verrou_session()));
    chaque_lancement_dit(QStringLiteral("n'est pas un fichier ordinaire"));
}

// A network file system without its lock service refuses every lock: no server can hold the session,
// and no launch takes that for a session held by someone.
TEST_F(autre_compte_test, verrou_de_session_refuse_par_le_systeme_de_fichiers) {
    variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
    variables_en_plus.insert(
        QStringLiteral("ESSAI_PANNES"),
        QStringLiteral("flock:%1:%2").arg(ENOLCK).arg(QFileInfo(verrou_session()).fileName()));
    chaque_lancement_dit(QStringLiteral("ne peut pas être verrouillé\u00A0: le système de fichiers refuse"));
}

// The lock file cannot even be made: its folder, or one above it, cannot be made or written (a shared
// folder closed to the server's account, or no HOME, which puts the documents folder at "/Documents").
// Every start names that folder and the system's reason, and asks for no file to be deleted.
TEST_F(autre_compte_test, verrou_de_session_impossible_a_creer_nomme_son_dossier) {
    EXIGE_UN_AUTRE_COMPTE();
    sert_sous_le_compte_du_serveur();
    // The shared folder stays root's, and closed to the server's account.
    ASSERT_EQ(::chmod(QFile::encodeName(partage()).constData(), 0755), 0);
    variables_en_plus.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    const QString refus =
        QStringLiteral(" («\u00A0%1\u00A0»)\u00A0; aucun serveur Veldarix ne peut démarrer sur ce "
                       "dossier serveur tant que ")
            .arg(QString::fromLocal8Bit(std::strerror(EACCES)));
    // The folder is there, and takes no file; or it is missing, and cannot be made.
    const auto dans = [&](const QString& dossier) {
        return QStringLiteral("n'a pas pu être créé dans le dossier «\u00A0") + dossier +
               QStringLiteral("\u00A0»") + refus + QStringLiteral("ce fichier ne peut pas y être créé.");
    };
    const auto a_creer = [&](const QString& dossier) {
        return QStringLiteral("n'a pas pu être créé\u00A0: le dossier «\u00A0") + dossier +
               QStringLiteral("\u00A0» n'a pas pu être créé") + refus +
               QStringLiteral("ce dossier ne peut pas être créé.");
    };
    const QString documents = QStringLiteral("/Documents");
    struct cas {
        const char* quoi;
        QString partage; // VELDARIX_SHARED_DIR; empty: none, and no HOME either
        QString verrou;  // the lock file's path, as said
        QString cause;   // what follows it
    };
    const cas table[] = {
        {"a shared folder closed to writing", partage(), verrou_session(), dans(partage())},
        {"a folder to make in it", partage() + QStringLiteral("/absent/dessous"),
         partage() + QStringLiteral("/absent/dessous/") + QFileInfo(verrou_session()).fileName(),
         a_creer(partage() + QStringLiteral("/absent"))},
        {"no HOME",
         {},
         documents + u'/' + QFileInfo(verrou_session()).fileName(),
         QFileInfo::exists(documents) ? dans(documents) : a_creer(documents)},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.quoi);
        variables_en_plus.insert(QStringLiteral("VELDARIX_SHARED_DIR"), c.partage);
        if (c.partage.isEmpty()) {
            variables_en_plus.insert(QStringLiteral("HOME"), QString());
        }
        chaque_lancement_dit(c.cause, c.verrou);
    }
}

TEST_F(autre_compte_test, verrou_de_session_d_un_autre_compte) {
    EXIGE_UN_AUTRE_COMPTE();
    sert_sous_le_compte_du_serveur();
    const int squat =
        ::open(QFile::encodeName(verrou_session()).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(squat, 0);
    ASSERT_EQ(::fchown(squat, autre_compte, autre_compte), 0);
    ::close(squat);
    chaque_lancement_dit(QStringLiteral("appartient à un autre compte (uid 65534), qui seul peut l'ouvrir"));
}

} // namespace
