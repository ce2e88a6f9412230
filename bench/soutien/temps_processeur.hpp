#pragma once
// The processor time this process has used so far, in user and in system mode, in seconds.

#include <sys/resource.h>

namespace veldarix::bancs {

inline double cpu_secondes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace veldarix::bancs
