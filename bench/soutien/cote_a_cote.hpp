#pragma once
// Side-by-side measures against a peer program: the two run alternately in the same run, so that a busy
// machine weighs on both alike; the figures are the medians of the runs of each and their ratio, with the
// machine's load average beside them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace veldarix::bancs {

inline double mediane(std::vector<double> valeurs) {
    if (valeurs.empty()) {
        return 0;
    }
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n % 2 != 0 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

// The load average of the last minute.
inline double charge_machine() {
    double charge = 0;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &charge) != 1) {
            charge = 0;
        }
        std::fclose(f);
    }
    return charge;
}

// The seconds that f takes.
inline double duree(const std::function<void()>& f) {
    const auto debut = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

// Runs ours then the peer's, runs times each, alternately (a function that returns false stops the
// benchmark with an error); sets the counters <nom>_<unite> for each median and "rapport", ours over the
// peer's, and "charge" (the load average at the end).
inline void alterne(benchmark::State& etat, int runs, const std::string& nom_notre,
                    const std::function<bool()>& notre, const std::string& nom_pair,
                    const std::function<bool()>& pair, double echelle, const std::string& unite) {
    std::vector<double> nos_durees;
    std::vector<double> durees_pair;
    for (auto _ : etat) {
        for (int i = 0; i < runs; ++i) {
            bool reussi = true;
            nos_durees.push_back(duree([&] { reussi = notre(); }));
            durees_pair.push_back(duree([&] { reussi = pair() && reussi; }));
            if (!reussi) {
                etat.SkipWithError((nom_notre + " or " + nom_pair + " failed").c_str());
                return;
            }
        }
    }
    const double nous = mediane(nos_durees);
    const double eux = mediane(durees_pair);
    etat.counters[nom_notre + "_" + unite] = nous * echelle;
    etat.counters[nom_pair + "_" + unite] = eux * echelle;
    etat.counters["rapport"] = nous / eux;
    etat.counters["charge"] = charge_machine();
}

} // namespace veldarix::bancs
