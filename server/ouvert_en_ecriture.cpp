#include "server/ouvert_en_ecriture.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>

namespace veldarix::serveur {
namespace {

// A writer that opens the file while the lease is held breaks it, and the kernel tells the holder by
// SIGIO, whose default action ends the process. The lease is let go at once, so the signal has
// nothing to say: it is ignored process-wide, once, unless the program handles it already. True when
// SIGIO is ignored.
bool sigio_ignore() {
    struct sigaction en_place {};
    if (::sigaction(SIGIO, nullptr, &en_place) != 0) {
        return false;
    }
    if ((en_place.sa_flags & SA_SIGINFO) == 0 && en_place.sa_handler == SIG_DFL) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        return ::sigaction(SIGIO, &ignore, nullptr) == 0;
    }
    return (en_place.sa_flags & SA_SIGINFO) == 0 && en_place.sa_handler == SIG_IGN;
}

} // namespace

bool ouvert_en_ecriture(int descripteur) {
    static const bool sans_danger = sigio_ignore();
    // Otherwise SIGURG, ignored by default and used by nothing here, is asked for on this file.
    if (!sans_danger && ::fcntl(descripteur, F_SETSIG, SIGURG) != 0) {
        return false;
    }
    if (::fcntl(descripteur, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(descripteur, F_SETLEASE, F_UNLCK);
        return false;
    }
    return errno == EAGAIN;
}

} // namespace veldarix::serveur
