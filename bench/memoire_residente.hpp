#pragma once
// The resident memory of the benchmark process, for the counters that show memory staying flat.

#include <fstream>
#include <string>
#include <unistd.h>

inline double rss_mo() {
    std::ifstream statm("/proc/self/statm");
    long taille = 0;
    long residente = 0;
    statm >> taille >> residente;
    return static_cast<double>(residente) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The process's highest resident memory as the kernel records it (VmHWM), since it started or since
// remet_rss_max().
inline double rss_max_mo() {
    std::ifstream status("/proc/self/status");
    std::string mot;
    while (status >> mot)
        if (mot == "VmHWM:") {
            double ko = 0;
            status >> ko;
            return ko / 1024.0;
        }
    return 0;
}

// From here on, rss_max_mo() counts from the present resident memory.
inline void remet_rss_max() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
