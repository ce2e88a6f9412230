// What ./run.sh costs a client program that calls it for each request once everything is built: the
// source tree's "./run.sh -s U8 10 P0100 400638133393" against the executable it runs, with the same
// arguments, alternately in the same run (medians of the runs, the machine's load beside them). Target:
// "ecart_ms", what run.sh adds (the check of the packages, the build that finds nothing to do), under
// 200 ms. The runs use the source tree's build/ tree, as run.sh does, with temporary settings and shared
// folders and no display; their outputs go to /dev/null.

#include "bench/soutien/cote_a_cote.hpp"
#include "bench/soutien/processus.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

bool lance(const std::string& programme, const std::vector<std::string>& arguments) {
    return veldarix::bancs::lance_processus(programme, arguments, environ, true);
}

void BM_run_sh_contre_executable(benchmark::State& etat) {
    QTemporaryDir racine;
    const std::string chemin = racine.path().toStdString();
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("HOME", chemin.c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (chemin + "/config").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", chemin.c_str(), 1);
    ::setenv("VELDARIX_SHARED_DIR", (chemin + "/partage").c_str(), 1);
    const std::string sources = VELDARIX_SOURCES;
    const std::string run_sh = sources + "/run.sh";
    const std::string veldarix = sources + "/build/app/veldarix";
    const std::vector<std::string> arguments{"-s", "U8", "10", "P0100", "400638133393"};
    // The first run builds what is missing and writes the settings file, as a client's first call does.
    if (!lance(run_sh, arguments)) {
        etat.SkipWithError("./run.sh failed");
        return;
    }
    veldarix::bancs::alterne(
        etat, 21, "run_sh", [&] { return lance(run_sh, arguments); }, "veldarix",
        [&] { return lance(veldarix, arguments); }, 1e3, "ms");
    etat.counters["ecart_ms"] = etat.counters["run_sh_ms"] - etat.counters["veldarix_ms"];
}

} // namespace

BENCHMARK(BM_run_sh_contre_executable)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
