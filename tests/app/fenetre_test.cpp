// The windowed program on a real X display: it starts with its main window and holds the server
// session; a second start hands over to it and quits; the order to quit ends it cleanly and releases
// the session. (What the quit writes depends on whether the splash has ended: the shell's own tests
// cover it.)

#include "processus_sur_affichage.hpp"

#include <QDir>
#include <QTcpServer>
#include <QThread>

#include <functional>

namespace {

class fenetre : public processus_sur_affichage {
  protected:
    // Waits for a condition the program brings about, at most the time given.
    static bool attend(const std::function<bool()>& condition, int millisecondes = 20000) {
        const QDeadlineTimer limite(millisecondes);
        while (!condition()) {
            if (limite.hasExpired()) {
                return false;
            }
            QThread::msleep(20);
        }
        return true;
    }
    bool instructions_vides() const {
        return QDir(instructions()).entryList(QDir::Files | QDir::Hidden).isEmpty();
    }
};

TEST_F(fenetre, deuxieme_lancement_confie_au_premier_puis_ordre_de_quitter) {
    QProcess premier;
    demarre_sur_affichage(premier, QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_TRUE(premier.waitForStarted(5000));
    // The session is taken and the server folder made once the program runs.
    ASSERT_TRUE(attend([&] { return QFileInfo::exists(serveur() + QStringLiteral("/Veldarix.version")); }))
        << premier.readAllStandardError().toStdString();

    // A plain second start hands the order "show yourself" to the first and quits at once.
    const issue_processus second = lance_sur_affichage(QStringLiteral(VELDARIX_EXECUTABLE), {});
    EXPECT_EQ(second.code, 0) << second.erreurs.toStdString();
    EXPECT_TRUE(attend([&] { return instructions_vides(); })) << "the first instance took the order";
    EXPECT_EQ(premier.state(), QProcess::Running);

    // "-q" asks the first to quit: it ends by itself, preferences written, session free again.
    const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
    EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
    ASSERT_TRUE(premier.waitForFinished(20000));
    EXPECT_EQ(premier.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(premier.exitCode(), 0) << premier.readAllStandardError().toStdString();
    // The session is free: a server started now takes it.
    QProcess suivant;
    demarre(suivant, {QStringLiteral("-o")});
    ASSERT_TRUE(suivant.waitForStarted(5000));
    QByteArray erreurs;
    const QDeadlineTimer limite(10000);
    while (!erreurs.contains("démarré") && !limite.hasExpired() && suivant.state() == QProcess::Running) {
        suivant.waitForReadyRead(100);
        erreurs += suivant.readAllStandardError();
    }
    EXPECT_TRUE(erreurs.contains("démarré")) << erreurs.toStdString();
    suivant.terminate();
    EXPECT_TRUE(suivant.waitForFinished(10000));
}

// The start-up waits for the site's answer to its version check in an event loop of its own: a quit
// ordered then ends that wait and the program, which never enters its main loop.
TEST_F(fenetre, ordre_de_quitter_pendant_la_verification_de_version) {
    // A site that takes the request and never answers.
    QTcpServer site_muet;
    ASSERT_TRUE(site_muet.listen(QHostAddress::LocalHost));
    racine_site = QStringLiteral("http://127.0.0.1:%1/").arg(site_muet.serverPort());

    QProcess premier;
    demarre_sur_affichage(premier, QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_TRUE(premier.waitForStarted(5000));
    ASSERT_TRUE(site_muet.waitForNewConnection(20000)) << premier.readAllStandardError().toStdString();

    const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
    EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
    ASSERT_TRUE(premier.waitForFinished(20000)) << "the program stayed in its main loop";
    EXPECT_EQ(premier.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(premier.exitCode(), 0) << premier.readAllStandardError().toStdString();
}

} // namespace
