// A command line that fails with a display and no server running ("veldarix -x") starts "veldarix -@" to
// show its report, which then holds the session and serves: "-q" sent at once after it never ends with
// status 0 while that launch runs on; it stops it, or says why it could not. The report is shown in the
// single error window, which keeps that launch running until it is closed.

#include "serveur_sans_fenetre.hpp"
#include "xvfb_prive.hpp"

#include <QDir>

#include <csignal>
#include <string>
#include <vector>

namespace {

class arret_pendant_la_relance : public serveur_sans_fenetre {
  protected:
    // The launches "veldarix -@" started for this test's folders (their HOME tells), as /proc lists them.
    std::vector<pid_t> relances() const {
        const QByteArray ligne = QByteArray(VELDARIX_EXECUTABLE) + '\0' + "-@" + '\0';
        const QByteArray maison = "HOME=" + QFile::encodeName(racine.filePath(QStringLiteral("maison")));
        std::vector<pid_t> trouvees;
        for (const QString& nom :
             QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numero = false;
            const pid_t processus = nom.toInt(&numero);
            if (numero && lit(QStringLiteral("/proc/%1/cmdline").arg(nom)) == ligne &&
                lit(QStringLiteral("/proc/%1/environ").arg(nom)).split('\0').contains(maison)) {
                trouvees.push_back(processus);
            }
        }
        return trouvees;
    }

    void TearDown() override {
        for (const pid_t processus : relances()) {
            ::kill(processus, SIGKILL);
        }
    }
};

TEST_F(arret_pendant_la_relance, l_arret_attend_la_relance) {
    QProcess xvfb;
    affichage = demarre_xvfb(xvfb);
    ASSERT_FALSE(affichage.isEmpty()) << "Xvfb did not start";
    // Every function preferred, errors shown in the single error window, which stays until it is closed.
    QByteArray reglages(288, '\0');
    reglages[0] = 5;
    reglages[8] = 3;
    reglages[16] = 5;
    ecrit(preferences() + QStringLiteral("/Veldarix_6.1_0_server.prefs"), reglages);

    constexpr int essais = 3;
    int zero_relance_en_marche = 0;
    int sans_raison = 0;
    std::string erreurs;
    for (int essai = 0; essai < essais; ++essai) {
        const issue_processus commande = lance({QStringLiteral("-x")});
        EXPECT_EQ(commande.code, 1) << commande.erreurs.toStdString();
        const issue_processus arret = lance({QStringLiteral("-q")});
        // Stopped, the launch that showed the report ends once it has let go of the session.
        const bool fini = attend([&] { return relances().empty(); });
        if (arret.code == 0 && !fini) {
            ++zero_relance_en_marche;
            erreurs += "\"-q\": " + arret.erreurs.toStdString() + '\n';
        } else if (arret.code != 0 && arret.erreurs.isEmpty()) {
            ++sans_raison;
        }
        for (const pid_t processus : relances()) {
            ::kill(processus, SIGKILL);
        }
        ASSERT_TRUE(attend([&] { return relances().empty() && !verrou_pris(); }));
    }
    EXPECT_EQ(zero_relance_en_marche, 0)
        << "\"-q\" ended 0 while the launch showing the report ran on, of " << essais << '\n'
        << erreurs;
    EXPECT_EQ(sans_raison, 0);
}

} // namespace
