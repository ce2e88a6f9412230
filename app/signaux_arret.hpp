#pragma once
// The stop signals (SIGTERM, SIGINT, SIGHUP) held back while the program starts: one that comes before the
// program can end cleanly stays pending, and is delivered once the handlers that quit cleanly are armed.
// Without Qt: the executable holds them back before it loads the program.

#include "instantane/attente_verrou.hpp"

#include <csignal>
#include <pthread.h>

namespace veldarix::app {

using instantane::signaux_arret;

inline sigset_t ensemble_signaux_arret() {
    sigset_t ensemble;
    sigemptyset(&ensemble);
    for (const int signal : signaux_arret) {
        sigaddset(&ensemble, signal);
    }
    return ensemble;
}

// Holds them back in this thread and in the threads it starts from now on.
inline void differe_signaux_arret() {
    const sigset_t ensemble = ensemble_signaux_arret();
    ::pthread_sigmask(SIG_BLOCK, &ensemble, nullptr);
}

// Lets them reach this thread again: one pending is delivered at once, as its disposition says.
inline void rend_signaux_arret() {
    const sigset_t ensemble = ensemble_signaux_arret();
    ::pthread_sigmask(SIG_UNBLOCK, &ensemble, nullptr);
}

} // namespace veldarix::app
