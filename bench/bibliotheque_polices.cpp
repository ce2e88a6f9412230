// Opening the font library and extracting fonts from it, as the installation engine does per batch.

#include "fonts/bibliotheque_polices.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The connection goes out of scope at the end of each pass, so its destruction is timed along with
// the opening.
void ouverture(benchmark::State& etat) {
    for (auto _ : etat) {
        auto connexion = veldarix::polices_fonctions::database_polices_ouvrir(false, nullptr);
        if (!connexion)
            etat.SkipWithError("the font library cannot be opened");
        benchmark::DoNotOptimize(connexion);
    }
}
BENCHMARK(ouverture)->Unit(benchmark::kMillisecond);

// Opens the library once, before the timed loop, so that each pass measures the extraction alone.
// The passes all ask for the same font at the same path.
void extraction(benchmark::State& etat) {
    QTemporaryDir dossier;
    auto connexion = veldarix::polices_fonctions::database_polices_ouvrir(false, nullptr);
    // The loop dereferences the connection, so a failed opening has to return before reaching it.
    if (!connexion || !dossier.isValid()) {
        etat.SkipWithError("the font library cannot be opened");
        return;
    }
    for (auto _ : etat)
        if (!veldarix::polices_fonctions::database_polices_extraire("EanT84G", *connexion,
                                                                    dossier.filePath("EanT84G.ttf"), 0644))
            etat.SkipWithError("extraction failed");
}
BENCHMARK(extraction)->Unit(benchmark::kMicrosecond);

} // namespace
