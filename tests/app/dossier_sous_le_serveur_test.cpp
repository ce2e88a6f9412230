// "-o" while the folder it watches stops being the one at its path, or while its watch tells it nothing:
// the server folder swapped within a moment (moved away and a prepared copy moved in, as a scripted
// restore does), a file system mounted over it (a network share mounted after the service started), and a
// file system shared between machines that the server does not know, whose kernel accepts the watch but
// tells nothing of the other machines' changes (the watch placed on an empty folder). The server answers
// the requests dropped in the folder at its path, says once what it found, costs little while files wait
// there, and stops on "-q".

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

const dossier_change cas[] = {
    {"dossier_du_serveur_echange", changement::echange, remplace},
    {"montage_par_dessus", changement::montage, remplace},
    {"veille_sur_un_dossier_vide", changement::veille_ailleurs, non_signale},
};

class dossier_sous_le_serveur : public serveur_sans_fenetre,
                                public ::testing::WithParamInterface<dossier_change> {
  protected:
    void TearDown() override {
        if (tenu >= 0) {
            ::close(tenu);
        }
    }
    // The path as the server sees it: through its own mounts once it has some of its own.
    QString vu(const QString& chemin) const { return racine_du_serveur + chemin; }
    void depose_vu(const QString& nom, const QByteArray& contenu) {
        ecrit(vu(instructions()) + QStringLiteral("/_") + nom, contenu);
        ASSERT_TRUE(
            QFile::rename(vu(instructions()) + QStringLiteral("/_") + nom, vu(instructions()) + u'/' + nom));
    }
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

    QString racine_du_serveur;
    int tenu = -1;
};

TEST_P(dossier_sous_le_serveur, repond_dans_le_dossier_a_son_chemin) {
    const dossier_change& c = GetParam();
    if (c.sorte == changement::montage) {
        // The mount is the server's alone, in a mount namespace of its own.
        lanceur = QStringList{QStringLiteral("unshare"), QStringLiteral("-m"),
                              QStringLiteral("--propagation"), QStringLiteral("private")};
        if (QProcess::execute(lanceur.first(), lanceur.mid(1) + QStringList{QStringLiteral("true")}) != 0) {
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
        // Filled before it takes the server folder's place, in one move.
        ASSERT_TRUE(QDir().mkpath(copie));
        dans_l_espace_du_serveur(pid,
                                 QStringLiteral("mount -t tmpfs tmpfs \"$1\"; mkdir \"$1/Instructions\" "
                                                "\"$1/Results\" \"$1/Errors\"; mount --move \"$1\" \"$2\""),
                                 {copie, serveur()});
        racine_du_serveur = QStringLiteral("/proc/%1/root").arg(pid);
        lanceur = QStringList{QStringLiteral("nsenter"), QStringLiteral("-t"), QString::number(pid),
                              QStringLiteral("-m")};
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

INSTANTIATE_TEST_SUITE_P(changements, dossier_sous_le_serveur, ::testing::ValuesIn(cas),
                         [](const ::testing::TestParamInfo<dossier_change>& info) {
                             return std::string(info.param.nom);
                         });

} // namespace
