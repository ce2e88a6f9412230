// The windowed program's start-up asks the site named by its setting for the latest version: the
// request reaches a server of the test on 127.0.0.1, in the form the site expects.

#include "processus_sur_affichage.hpp"

#include <QTcpServer>
#include <QTcpSocket>

namespace {

class verification_au_demarrage : public processus_sur_affichage {};

TEST_F(verification_au_demarrage, la_demande_part_vers_la_racine_reglee) {
    QTcpServer site;
    ASSERT_TRUE(site.listen(QHostAddress::LocalHost, 0));
    QProcessEnvironment env = environnement_affichage();
    env.insert(QStringLiteral("VELDARIX_SITE_ROOT"),
               QStringLiteral("http://127.0.0.1:%1/").arg(site.serverPort()));

    prepare_dossiers();
    QProcess programme;
    programme.setProcessEnvironment(env);
    programme.setWorkingDirectory(racine.path());
    programme.start(QStringLiteral(VELDARIX_EXECUTABLE), {});
    ASSERT_TRUE(programme.waitForStarted(5000));

    ASSERT_TRUE(site.waitForNewConnection(20000)) << programme.readAllStandardError().toStdString();
    QTcpSocket* client = site.nextPendingConnection();
    QByteArray requete;
    while (!requete.contains("\r\n\r\n") && client->waitForReadyRead(5000)) {
        requete += client->readAll();
    }
    EXPECT_EQ(requete.left(requete.indexOf("\r\n")),
              "GET /serveur/version.html?cp=veldarix&plateforme=linux HTTP/1.1");
    // The running version: nothing to announce, the start goes on.
    client->write("HTTP/1.1 200 OK\r\nContent-Length: 13\r\nConnection: close\r\n\r\nversion = 6.1");
    client->waitForBytesWritten(5000);
    client->disconnectFromHost();

    const issue_processus quitter = lance(QStringList{QStringLiteral("-q")});
    EXPECT_EQ(quitter.code, 0) << quitter.erreurs.toStdString();
    ASSERT_TRUE(programme.waitForFinished(20000));
    EXPECT_EQ(programme.exitCode(), 0) << programme.readAllStandardError().toStdString();
}

} // namespace
