#pragma once
// Root reads every file: the calling thread does without that privilege from then on, as an account's
// server does. The capabilities are the thread's own; the threads it starts afterwards inherit them.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace veldarix::essais {

inline void sans_privilege_de_lecture() {
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees[2]{};
    if (::syscall(SYS_capget, &entete, donnees) != 0) {
        return;
    }
    for (const int capacite : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        donnees[capacite / 32].effective &= ~(1U << (capacite % 32));
    }
    ::syscall(SYS_capset, &entete, donnees);
}

} // namespace veldarix::essais
