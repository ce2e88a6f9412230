#include "app/arret_par_signal.hpp"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace veldarix::app {
namespace {

int tube_signal[2] = {-1, -1};

void au_signal(int) {
    const char octet = 1;
    (void)!::write(tube_signal[1], &octet, 1);
}

} // namespace

void quitte_sur_signal_arret(std::function<void()> quitte) {
    if (::pipe2(tube_signal, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    if (!quitte) {
        quitte = [] { QCoreApplication::quit(); };
    }
    auto* notificateur =
        new QSocketNotifier(tube_signal[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificateur, &QSocketNotifier::activated, notificateur,
                     [notificateur, quitte = std::move(quitte)] {
                         // Once: a second signal during the quit changes nothing.
                         notificateur->setEnabled(false);
                         quitte();
                     });
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction en_place = {};
        if (::sigaction(signal, nullptr, &en_place) == 0 && en_place.sa_handler == SIG_IGN) {
            continue;
        }
        struct sigaction action = {};
        action.sa_handler = au_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        ::sigaction(signal, &action, nullptr);
    }
}

} // namespace veldarix::app
