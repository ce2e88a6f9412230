// "-o" while the folder it watches stops being the one at its path, or while its watch tells it nothing:
// the server folder swapped within a moment (moved away and a prepared copy moved in, as a scripted
// restore does), a file system mounted over it (a network share mounted after the service started), and a
// file system shared between machines that the server does not know, whose kernel accepts the watch but
// tells nothing of the other machines' changes (the watch placed on an empty folder). The server answers
// the requests dropped in the folder at its path, says once what it found, costs little while files wait
// there, and stops on "-q". A file system mounted over the shared folder, which holds the session's lock
// file, leaves the server holding its session at that path all the same.

#include "serveur_sans_fenetre.hpp"

#include <QDir>

#include <fcntl.h>
#include <unistd.h>

namespace {

using ::testing::HasSubstr;

enum class changement { echange, montage, veille_ailleurs };

struct dossier_change {
    const char* nom;
    changement sorte;
    // What the server says of it, once.
    const char* rapport;
};

void PrintTo(const dossier_change& d, std::ostream* flux) {
    *flux << d.nom;
}

constexpr const char* remplace = "n'est plus celui que le serveur surveillait";
constexpr const char* non_signale = "a changé sans que le système le signale au serveur";

const dossier_change dossiers_changes[] = {
    {"dossier_du_serveur_echange", changement::echange, remplace},
    {"montage_par_dessus", changement::montage, remplace},
    {"veille_sur_un_dossier_vide", changement::veille_ailleurs, non_signale},
};

// A server whose mounts may be its own: run in a mount namespace of its own, what the test mounts there
// is seen by the server and by the launches that the test makes enter it, and by nobody else.
class serveur_dans_son_espace : public serveur_sans_fenetre {
  protected:
    // The path as the server sees it: through its own mounts once it has some of its own.
    QString vu(const QString& chemin) const { return racine_du_serveur + chemin; }
    // The commands run in the server's mount namespace, with the arguments as $1, $2...
    static void dans_l_espace_du_serveur(qint64 pid, const QString& commandes, const QStringList& arguments) {
        QProcess shell;
        shell.start(QStringLiteral("nsenter"),
                    QStringList{QStringLiteral("-t"), QString::number(pid), QStringLiteral("-m"),
                                QStringLiteral("sh"), QStringLiteral("-ec"), commandes,
                                QStringLiteral("sh")} +
                        arguments);
        ASSERT_TRUE(shell.waitForFinished(20000));
        ASSERT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
    }
    // The server started next runs in a mount namespace of its own; false where none can be made.
    bool montages_a_part() {
        lanceur = QStringList{QStringLiteral("unshare"), QStringLiteral("-m"),
                              QStringLiteral("--propagation"), QStringLiteral("private")};
        return QProcess::execute(lanceur.first(), lanceur.mid(1) + QStringList{QStringLiteral("true")}) == 0;
    }
    // A tmpfs, filled by `remplissage` (commands run in it) before it takes that folder's place in the
    // server's namespace, in one move; then the launches that the test makes run in that namespace.
    void monte_par_dessus(qint64 pid, const QString& dossier, const QString& remplissage) {
        prepare_le_montage(pid, remplissage);
        deplace_le_montage(pid, dossier);
    }
    // The tmpfs, filled, mounted aside (at copie(), in the server's namespace).
    void prepare_le_montage(qint64 pid, const QString& remplissage) {
        ASSERT_TRUE(QDir().mkpath(copie()));
        dans_l_espace_du_serveur(
            pid, QStringLiteral("mount -t tmpfs tmpfs \"$1\"; cd \"$1\"; ") + remplissage, {copie()});
    }
    // Then moved over that folder.
    void deplace_le_montage(qint64 pid, const QString& dossier) {
        dans_l_espace_du_serveur(pid, QStringLiteral("mount --move \"$1\" \"$2\""), {copie(), dossier});
        racine_du_serveur = QStringLiteral("/proc/%1/root").arg(pid);
        lanceur = QStringList{QStringLiteral("nsenter"), QStringLiteral("-t"), QString::number(pid),
                              QStringLiteral("-m")};
    }
    QString copie() const { return racine.filePath(QStringLiteral("copie")); }

    QString racine_du_serveur;
};

class dossier_sous_le_serveur : public serveur_dans_son_espace,
                                public ::testing::WithParamInterface<dossier_change> {
  protected:
    void TearDown() override {
        if (tenu >= 0) {
            ::close(tenu);
        }
    }
    void depose_vu(const QString& nom, const QByteArray& contenu) {
        ecrit(vu(instructions()) + QStringLiteral("/_") + nom, contenu);
        ASSERT_TRUE(
            QFile::rename(vu(instructions()) + QStringLiteral("/_") + nom, vu(instructions()) + u'/' + nom));
    }

    int tenu = -1;
};

TEST_P(dossier_sous_le_serveur, repond_dans_le_dossier_a_son_chemin) {
    const dossier_change& c = GetParam();
    if (c.sorte == changement::montage) {
        // The mount is the server's alone, in a mount namespace of its own.
        if (!montages_a_part()) {
            GTEST_SKIP() << "no mount namespace of its own can be made here";
        }
    }
    if (c.sorte == changement::veille_ailleurs) {
        const QString vide = racine.filePath(QStringLiteral("vide"));
        ASSERT_TRUE(QDir().mkpath(vide));
        variables_en_plus.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(PANNES_APPELS_SYSTEME));
        variables_en_plus.insert(QStringLiteral("ESSAI_VEILLE_AILLEURS"),
                                 QStringLiteral("/Instructions:") + vide);
    }
    QProcess processus;
    demarre_serveur(processus);
    variables_en_plus.clear();
    const qint64 pid = processus.processId();

    // Dropped once the server watches the folder it started with.
    depose(QStringLiteral("avant.txt"), requete(1, "A"));
    EXPECT_EQ(attend_fichier(resultats() + QStringLiteral("/Result_1.txt")), QByteArray("*A*"));

    const QString copie = racine.filePath(QStringLiteral("copie"));
    switch (c.sorte) {
    case changement::echange:
        for (const char* dossier : {"Instructions", "Results", "Errors"}) {
            ASSERT_TRUE(QDir().mkpath(copie + u'/' + QLatin1String(dossier)));
        }
        ASSERT_TRUE(QDir().rename(serveur(), racine.filePath(QStringLiteral("ancien"))));
        ASSERT_TRUE(QDir().rename(copie, serveur()));
        break;
    case changement::montage:
        monte_par_dessus(pid, serveur(), QStringLiteral("mkdir Instructions Results Errors"));
        break;
    case changement::veille_ailleurs:
        break;
    }

    // Files that wait there: an empty request, and one that its writer holds.
    ecrit(vu(instructions()) + QStringLiteral("/vide.txt"), {});
    tenu = ::open(QFile::encodeName(vu(instructions()) + QStringLiteral("/tenu.txt")).constData(),
                  O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(tenu, 0);
    depose_vu(QStringLiteral("apres.txt"), requete(2, "B"));
    EXPECT_EQ(attend_fichier(vu(resultats()) + QStringLiteral("/Result_2.txt")), QByteArray("*B*"));
    EXPECT_THAT(attend_erreurs(processus, c.rapport).toStdString(), HasSubstr(c.rapport));
    peu_de_processeur(processus, temps_processeur(pid), QDeadlineTimer(5000));
    depose_vu(QStringLiteral("encore.txt"), requete(3, "C"));
    EXPECT_EQ(attend_fichier(vu(resultats()) + QStringLiteral("/Result_3.txt")), QByteArray("*C*"));

    arrete_par_ordre(processus);
    EXPECT_EQ(erreurs_recues.count(c.rapport), 1) << erreurs_recues.toStdString();
    EXPECT_EQ(historique().count(c.rapport), 1) << historique().toStdString();
    // Nothing untrue: a folder watched again tells its changes.
    EXPECT_EQ(erreurs_recues.count(c.rapport == remplace ? non_signale : remplace), 0)
        << erreurs_recues.toStdString();
}

INSTANTIATE_TEST_SUITE_P(changements, dossier_sous_le_serveur, ::testing::ValuesIn(dossiers_changes),
                         [](const ::testing::TestParamInfo<dossier_change>& info) {
                             return std::string(info.param.nom);
                         });

// A file system mounted over the shared folder (or over the server folder) while the server runs: the
// server holds its session at the lock file's path again, so that "-q" finds and stops it and a second
// "-o" does not start beside it, and writes its path and version files into the folder it now serves.
struct montage_sous_le_serveur {
    const char* nom;
    // Mounted over the shared folder, which holds the session's lock file, or over the server folder.
    bool sur_le_partage;
    // The server folder is there, once mounted: its path files are to be written into it.
    bool dossier_serveur;
    // Another process holds the lock file that the mount brings until the test ends it.
    bool session_tenue = false;
};

void PrintTo(const montage_sous_le_serveur& m, std::ostream* flux) {
    *flux << m.nom;
}

const montage_sous_le_serveur montages[] = {
    {"partage_vide", true, false},
    {"partage_avec_dossier_serveur", true, true},
    {"dossier_serveur", false, true},
    {"partage_dont_la_session_est_tenue", true, true, true},
};

class sous_un_montage : public serveur_dans_son_espace,
                        public ::testing::WithParamInterface<montage_sous_le_serveur> {};

TEST_P(sous_un_montage, session_et_chemins_suivis) {
    const montage_sous_le_serveur& m = GetParam();
    if (!montages_a_part()) {
        GTEST_SKIP() << "no mount namespace of its own can be made here";
    }
    QProcess processus;
    demarre_serveur(processus);
    const qint64 pid = processus.processId();
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur() + QStringLiteral("/Veldarix.path_u8")); }));

    const QString dossiers = QStringLiteral("mkdir -p Instructions Results Errors");
    if (m.sur_le_partage) {
        prepare_le_montage(pid, m.dossier_serveur
                                    ? QStringLiteral("mkdir Veldarix_Server; cd Veldarix_Server; ") + dossiers
                                    : QStringLiteral("true"));
        // A process of the server's namespace that holds the lock file there, and nothing else.
        QProcess tenant;
        const QString verrou = copie() + u'/' + QFileInfo(verrou_session()).fileName();
        if (m.session_tenue) {
            tenant.start(QStringLiteral("nsenter"),
                         {QStringLiteral("-t"), QString::number(pid), QStringLiteral("-m"),
                          QStringLiteral("sh"), QStringLiteral("-c"),
                          QStringLiteral(R"(exec 9>"$1"; flock -x 9; exec sleep 600)"), QStringLiteral("sh"),
                          verrou});
            ASSERT_TRUE(
                attend([&] { return verrou_pris(QStringLiteral("/proc/%1/root").arg(pid) + verrou); }));
        }
        deplace_le_montage(pid, partage());
        if (m.session_tenue) {
            const char* ecarte = "ce serveur ne le sert plus tant que la session y est tenue";
            EXPECT_THAT(attend_erreurs(processus, ecarte).toStdString(), HasSubstr(ecarte));
            const issue_processus second = lance({QStringLiteral("-o")});
            EXPECT_EQ(second.code, 1);
            EXPECT_THAT(second.erreurs.toStdString(), HasSubstr("tient déjà la session"));
            // Nothing is answered there meanwhile.
            EXPECT_FALSE(QFileInfo::exists(vu(serveur()) + QStringLiteral("/Veldarix.path_u8")));
            tenant.kill();
            tenant.waitForFinished(10000);
            erreurs_recues += processus.readAllStandardError();
            EXPECT_EQ(erreurs_recues.count(ecarte), 1) << erreurs_recues.toStdString();
        }
        EXPECT_TRUE(attend([&] { return verrou_pris(vu(verrou_session())); }))
            << "the server holds no session at the lock file's path";
    } else {
        monte_par_dessus(pid, serveur(), dossiers);
    }
    if (m.dossier_serveur) {
        for (const char* fichier :
             {"Veldarix.path_u8", "Veldarix.path_u16", "Veldarix.path_mac", "Veldarix.version"}) {
            EXPECT_TRUE(attend([&] {
                return QFileInfo::exists(vu(serveur()) + u'/' + QLatin1String(fichier));
            })) << fichier
                << " not written into the folder the server now serves";
        }
        EXPECT_EQ(lit(vu(serveur()) + QStringLiteral("/Veldarix.path_u8")).toStdString(),
                  std::string(VELDARIX_EXECUTABLE));
    }

    // A second server on the same folder does not start.
    QProcess second;
    demarre(second, {QStringLiteral("-o")});
    const bool second_fini = second.waitForFinished(10000);
    if (!second_fini) {
        second.kill();
        second.waitForFinished(10000);
    }
    EXPECT_TRUE(second_fini) << "a second server started on the same folder";
    EXPECT_EQ(second.exitCode(), 1);
    EXPECT_THAT(second.readAllStandardError().toStdString(), HasSubstr("tient déjà la session"));

    const issue_processus arret = lance({QStringLiteral("-q")});
    EXPECT_EQ(arret.code, 0) << arret.erreurs.toStdString();
    EXPECT_TRUE(processus.waitForFinished(15000)) << "\"-q\" ended " << arret.code << ", the server runs on";
    if (processus.state() != QProcess::NotRunning) {
        processus.kill();
        processus.waitForFinished(10000);
    }
}

INSTANTIATE_TEST_SUITE_P(montages, sous_un_montage, ::testing::ValuesIn(montages),
                         [](const ::testing::TestParamInfo<montage_sous_le_serveur>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
