// A stop signal that reaches "-o" while it is still starting (loading Qt, reading its settings, taking
// its session and its folders): the server ends as it does later on, with status 0 and "serveur arrêté",
// never killed by the signal, whatever moment of the start it falls on.

#include "serveur_sans_fenetre.hpp"

#include <QDeadlineTimer>

#include <gmock/gmock.h>

#include <csignal>

namespace {

struct cas_signal {
    int signal;
    int apres_ms; // after the process has begun loading Qt
};

class signal_au_demarrage : public serveur_sans_fenetre {
  protected:
    // Waits until the process maps the Qt library (or has ended), at most 20 s.
    static bool charge_qt(qint64 pid) {
        const QDeadlineTimer limite(20000);
        const QString cartes = QStringLiteral("/proc/%1/maps").arg(pid);
        while (!limite.hasExpired()) {
            QFile fichier(cartes);
            if (!fichier.open(QIODevice::ReadOnly) || fichier.readAll().contains("libQt6Core")) {
                return true;
            }
            QThread::usleep(200);
        }
        return false;
    }
};

TEST_F(signal_au_demarrage, arret_propre_a_tout_moment_du_demarrage) {
    const cas_signal table[] = {{SIGTERM, 2}, {SIGINT, 5},   {SIGTERM, 10}, {SIGINT, 20}, {SIGTERM, 30},
                                {SIGINT, 50}, {SIGTERM, 75}, {SIGINT, 100}, {SIGHUP, 15}, {SIGHUP, 60}};
    for (const cas_signal& c : table) {
        SCOPED_TRACE(std::string(strsignal(c.signal)) + " after " + std::to_string(c.apres_ms) + " ms");
        QProcess serveur;
        demarre(serveur, {QStringLiteral("-o")});
        ASSERT_TRUE(serveur.waitForStarted(5000));
        // The start is under way once the process is loading Qt (on a busy machine the process may take a
        // while to run at all); the moment of the start the signal falls on is what the row is about.
        ASSERT_TRUE(charge_qt(serveur.processId()));
        const QDeadlineTimer moment(c.apres_ms);
        while (!moment.hasExpired()) {
            QThread::usleep(200);
        }
        ASSERT_EQ(::kill(static_cast<pid_t>(serveur.processId()), c.signal), 0);
        ASSERT_TRUE(serveur.waitForFinished(20000));
        EXPECT_EQ(serveur.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(serveur.exitCode(), 0);
        EXPECT_THAT(serveur.readAllStandardError().toStdString(), ::testing::HasSubstr("serveur arrêté"));
    }
}

} // namespace
