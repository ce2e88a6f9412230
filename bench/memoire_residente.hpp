#pragma once
// The resident memory of the benchmark process, for the counters that show memory staying flat.

#include <fstream>
#include <unistd.h>

inline double rss_mo() {
    std::ifstream statm("/proc/self/statm");
    long taille = 0;
    long residente = 0;
    statm >> taille >> residente;
    return static_cast<double>(residente) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}
