#include "app/arret_par_signal.hpp"

#include "app/evenements_sans_fenetre.hpp"
#include "app/signaux_arret.hpp"
#include "instantane/attente_verrou.hpp"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace veldarix::app {
namespace {

int tube_signal[2] = {-1, -1};
QPointer<QSocketNotifier> notificateur_arme;

void au_signal(int) {
    // The interrupted code may be about to read errno: a full pipe must not change it.
    const int errno_interrompu = errno;
    const char octet = 1;
    (void)!::write(tube_signal[1], &octet, 1);
    // A wait for a lock in the launch's way ends on it too.
    instantane::signale_arret();
    errno = errno_interrompu;
}

} // namespace

void quitte_sur_signal_arret(std::function<void()> quitte) {
    // Armed again (the windowed program going on without its windows), the pipe stays, and a signal
    // already written into it is not lost: only the quit changes.
    if (tube_signal[0] < 0 && ::pipe2(tube_signal, O_CLOEXEC | O_NONBLOCK) != 0) {
        // Without the pipe a stop cannot be clean; held back for ever, it could not happen at all.
        const int raison = errno;
        ecrit_erreur_standard(
            QStringLiteral("un signal d'arrêt (SIGTERM, SIGINT, SIGHUP) mettra fin à Veldarix "
                           "sans qu'il puisse s'arrêter proprement\u00A0: %1.")
                .arg(QString::fromLocal8Bit(std::strerror(raison))));
        rend_signaux_arret();
        return;
    }
    delete notificateur_arme;
    if (!quitte) {
        quitte = [] { QCoreApplication::quit(); };
    }
    auto* notificateur =
        new QSocketNotifier(tube_signal[0], QSocketNotifier::Read, QCoreApplication::instance());
    notificateur_arme = notificateur;
    QObject::connect(notificateur, &QSocketNotifier::activated, notificateur,
                     [notificateur, quitte = std::move(quitte)] {
                         // Once: a second signal during the quit changes nothing.
                         notificateur->setEnabled(false);
                         quitte();
                     });
    for (const int signal : signaux_arret) {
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
    // A signal held back since the start reaches the handler now.
    rend_signaux_arret();
}

} // namespace veldarix::app
