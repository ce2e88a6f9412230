// A windowed server whose X display goes away (the session ends, the X server dies): the program
// ends by the display's exit, its scanning thread stopped first, and does not abort.

#include "processus_sur_affichage.hpp"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

namespace {

class serveur_perd_affichage : public processus_sur_affichage {};

TEST_F(serveur_perd_affichage, finit_sans_avorter) {
    QProcess serveur;
    demarre_sur_affichage(serveur, QStringLiteral(VELDARIX_EXECUTABLE), {QStringLiteral("-o")});
    ASSERT_TRUE(serveur.waitForStarted(5000));
    // The server folder is made once the scanning runs.
    const QDeadlineTimer limite(20000);
    while (!QFileInfo::exists(instructions()) && !limite.hasExpired()) {
        QThread::msleep(20);
    }
    ASSERT_TRUE(QFileInfo::exists(instructions()));

    xvfb.kill();
    ASSERT_TRUE(xvfb.waitForFinished(5000));
    ASSERT_TRUE(serveur.waitForFinished(20000));
    const QByteArray erreurs = serveur.readAllStandardError();
    EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit) << erreurs.toStdString();
    EXPECT_FALSE(erreurs.contains("terminate called")) << erreurs.toStdString();
}

} // namespace
