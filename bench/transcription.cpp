// Transcriptions per second through the transcriber object, one object serving a whole job as the
// bulk panes and the server use it. Target: under 1 microsecond per transcription on one core.

#include "transcription/classe_objet_transcripteur.hpp"

#include <benchmark/benchmark.h>

namespace {

void transcriptions(benchmark::State& etat, std::int64_t numero, const char* donnee, std::int64_t n,
                    const char32_t* speciale) {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = numero;
    t.init_demande_reserves = true;
    t.init_nb_car_controle = n;
    t.chaine_speciale = speciale;
    t.init_erreurs_simplifiees = true;
    const auto d = veldarix::texte::depuis_utf8(donnee);
    if (!t.transcrit(d)) {
        etat.SkipWithError("this symbology does not transcribe the datum on this build");
        return;
    }
    for (auto _ : etat) {
        benchmark::DoNotOptimize(t.transcrit(d));
        benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
    }
    etat.SetItemsProcessed(etat.iterations());
}

} // namespace

BENCHMARK_CAPTURE(transcriptions, code39, 3, "VELDARIX-2026", 1, U"*");
BENCHMARK_CAPTURE(transcriptions, codabar, 14, "0123456789$", 1, U"AB");
BENCHMARK_CAPTURE(transcriptions, msi, 15, "80523123", 1, U"");
BENCHMARK_CAPTURE(transcriptions, itf14, 13, "1540014128876", 0, U"");
BENCHMARK_CAPTURE(transcriptions, c25_interleaved, 7, "1234567890", 1, U"");
BENCHMARK_CAPTURE(transcriptions, c25_non_interleaved, 6, "1234567890", 1, U"");
