// "-o" with a display: the server runs with its windows (the server-only window put away), answers
// instruction files, takes the order of a second start to show itself, and stops on "-q" from another
// process, releasing its session. The windows run on the offscreen platform.

#include "processus_veldarix.hpp"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

class serveur_avec_fenetres : public processus_veldarix {
  protected:
    void SetUp() override { affichage = QStringLiteral(":veldarix-essai"); }
    static bool attend_fichier(const QString& chemin) {
        const QDeadlineTimer limite(20000);
        while (!QFileInfo::exists(chemin) && !limite.hasExpired()) {
            QThread::msleep(20);
        }
        return QFileInfo::exists(chemin);
    }
    void depose(const QString& nom, const QByteArray& contenu) {
        ecrit(instructions() + QStringLiteral("/_") + nom, contenu);
        ASSERT_TRUE(QFile::rename(instructions() + QStringLiteral("/_") + nom, instructions() + u'/' + nom));
    }
};

TEST_F(serveur_avec_fenetres, repond_se_montre_et_s_arrete_sur_ordre) {
    QProcess serveur;
    demarre(serveur, {QStringLiteral("-o")});
    ASSERT_TRUE(serveur.waitForStarted(5000));
    ASSERT_TRUE(attend_fichier(instructions()));
    depose(QStringLiteral("client.txt"), "\xC2\xA7Veldarix\n7\nP0300*\nAB");
    ASSERT_TRUE(attend_fichier(resultats() + QStringLiteral("/Result_7.txt")));
    EXPECT_EQ(lit(resultats() + QStringLiteral("/Result_7.txt")), QByteArray("*AB*"));

    // A second start hands "show yourself" over and quits; the server goes on.
    EXPECT_EQ(lance({}).code, 0);
    EXPECT_EQ(serveur.state(), QProcess::Running);

    EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
    ASSERT_TRUE(serveur.waitForFinished(20000));
    EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(serveur.exitCode(), 0);
    EXPECT_FALSE(serveur.readAllStandardError().contains("n'existe pas encore"));

    // The session was released: a new server can start.
    QProcess suivant;
    demarre(suivant, {QStringLiteral("-o")});
    ASSERT_TRUE(suivant.waitForStarted(5000));
    depose(QStringLiteral("encore.txt"), "\xC2\xA7Veldarix\n8\nP0300*\nCD");
    EXPECT_TRUE(attend_fichier(resultats() + QStringLiteral("/Result_8.txt")));
    EXPECT_EQ(lance({QStringLiteral("-q")}).code, 0);
    EXPECT_TRUE(suivant.waitForFinished(20000));
}

} // namespace
