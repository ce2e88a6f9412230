#include "server/ouvert_en_ecriture.hpp"

#include <cerrno>
#include <csignal>
#include <fcntl.h>

namespace veldarix::serveur {

bool ouvert_en_ecriture(int descripteur) {
    // A writer that opens the file while the lease is held breaks it, and the kernel tells the holder by
    // a signal: SIGIO unless said otherwise, whose default action ends the process. SIGURG, which is
    // ignored by default and which nothing here uses, is asked for instead.
    if (::fcntl(descripteur, F_SETSIG, SIGURG) != 0) {
        return false;
    }
    if (::fcntl(descripteur, F_SETLEASE, F_RDLCK) == 0) {
        ::fcntl(descripteur, F_SETLEASE, F_UNLCK);
        return false;
    }
    return errno == EAGAIN;
}

} // namespace veldarix::serveur
