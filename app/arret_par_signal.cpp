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

void quitte_sur_signal_arret() {
    if (::pipe2(tube_signal, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    auto* notificateur =
        new QSocketNotifier(tube_signal[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notificateur, &QSocketNotifier::activated, notificateur,
                     [] { QCoreApplication::quit(); });
    struct sigaction action = {};
    action.sa_handler = au_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
}

} // namespace veldarix::app
