#include "instantane/attente_verrou.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <iterator>
#include <pthread.h>

namespace veldarix::instantane {
namespace {

volatile std::sig_atomic_t arret_recu = 0;

// How long a lock may stay in the way before the launch says what holds it: far longer than a look lasts.
constexpr std::chrono::seconds silence{1};

// The stop signals that can still end the wait: one that the process ignores (nohup) is none, though it would
// be kept pending while held back.
sigset_t signaux_attendus() {
    sigset_t ensemble;
    sigemptyset(&ensemble);
    for (const int signal : signaux_arret) {
        struct sigaction en_place {};
        if (::sigaction(signal, nullptr, &en_place) == 0 && en_place.sa_handler != SIG_IGN) {
            sigaddset(&ensemble, signal);
        }
    }
    return ensemble;
}

bool un_signal_attend(const sigset_t& attendus) {
    sigset_t en_attente;
    if (::sigpending(&en_attente) != 0) {
        return false;
    }
    return std::any_of(std::begin(signaux_arret), std::end(signaux_arret), [&](int signal) {
        return sigismember(&attendus, signal) == 1 && sigismember(&en_attente, signal) == 1;
    });
}

} // namespace

bool attend_verrou(const std::function<bool()>& essaie, const std::function<void()>& dit_pourquoi) {
    if (essaie()) {
        return true;
    }
    // Held back during the wait, a stop signal stays pending wherever it would go otherwise: seen between two
    // attempts, and let through as the wait ends.
    const sigset_t attendus = signaux_attendus();
    sigset_t avant;
    ::pthread_sigmask(SIG_BLOCK, &attendus, &avant);
    const auto debut = std::chrono::steady_clock::now();
    bool dit = false;
    long pause_ns = 200'000;
    bool fini = false;
    while (arret_recu == 0 && !un_signal_attend(attendus) && !(fini = essaie())) {
        if (!dit && std::chrono::steady_clock::now() - debut >= silence) {
            dit_pourquoi();
            dit = true;
        }
        const timespec pause{0, pause_ns};
        ::nanosleep(&pause, nullptr);
        pause_ns = std::min(2 * pause_ns, 20'000'000L);
    }
    const int erreur = errno;
    ::pthread_sigmask(SIG_SETMASK, &avant, nullptr);
    if (fini) {
        errno = erreur;
        return true;
    }
    arret_recu = 1;
    errno = EINTR;
    return false;
}

bool arret_signale() {
    return arret_recu != 0;
}

void signale_arret() noexcept {
    arret_recu = 1;
}

} // namespace veldarix::instantane
