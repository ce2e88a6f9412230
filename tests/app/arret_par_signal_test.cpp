// The stop signals as the program arms them: the handler leaves the interrupted code's errno as it
// found it, and arming them again (the windowed program going on without its windows) keeps one pipe
// and runs only the last quit.

#include "app/arret_par_signal.hpp"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

namespace {

using veldarix::app::quitte_sur_signal_arret;

qsizetype descripteurs_ouverts() {
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size();
}

class arret_par_signal : public ::testing::Test {
  protected:
    int argc = 1;
    char nom[9] = "veldarix";
    char* argv[2] = {nom, nullptr};
    QCoreApplication application{argc, argv};
};

TEST_F(arret_par_signal, arme_deux_fois_un_seul_tube_et_le_dernier_arret) {
    int premier = 0;
    int second = 0;
    const qsizetype avant = descripteurs_ouverts();
    quitte_sur_signal_arret([&premier] { ++premier; });
    const qsizetype arme = descripteurs_ouverts();
    EXPECT_EQ(arme, avant + 2);
    quitte_sur_signal_arret([&second] { ++second; });
    EXPECT_EQ(descripteurs_ouverts(), arme);

    ASSERT_EQ(std::raise(SIGTERM), 0);
    const QDeadlineTimer limite(10000);
    while (second == 0 && !limite.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(premier, 0);
}

// Signals faster than the event loop fill the pipe: the handler's write then fails.
TEST_F(arret_par_signal, errno_intact_quand_le_tube_est_plein) {
    quitte_sur_signal_arret([] {});
    for (int i = 0; i < (1 << 16); ++i) {
        std::raise(SIGHUP);
    }
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        errno = ENOTTY;
        ASSERT_EQ(std::raise(signal), 0);
        EXPECT_EQ(errno, ENOTTY) << signal;
    }
}

} // namespace
