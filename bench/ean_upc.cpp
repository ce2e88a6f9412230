// EAN-13, UPC-A, UPC-E and ISBN through the transcriber, one object serving a whole job as the bulk
// panes and the server use it. Target: under 0.5 microsecond per transcription.

#include "transcription/classe_objet_transcripteur.hpp"

#include <benchmark/benchmark.h>

namespace {

void transcription(benchmark::State& etat, std::int64_t numero, const char* donnee,
                   const char32_t* speciale) {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = numero;
    t.init_demande_reserves = true;
    t.init_erreurs_simplifiees = true;
    t.chaine_speciale = speciale;
    const auto d = veldarix::texte::depuis_utf8(donnee);
    for (auto _ : etat) {
        if (!t.transcrit(d)) {
            etat.SkipWithError("transcription refused");
            break;
        }
        benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
    }
}

BENCHMARK_CAPTURE(transcription, ean_13, 1, "400638133393", U"");
BENCHMARK_CAPTURE(transcription, ean_13_add_on_5, 1, "400638133393154321", U"");
BENCHMARK_CAPTURE(transcription, upc_a, 4, "03600029145", U"");
BENCHMARK_CAPTURE(transcription, upc_e, 5, "123456", U"");
BENCHMARK_CAPTURE(transcription, isbn_10, 20, "ISBN 2-12-345670-5", U"978");
BENCHMARK_CAPTURE(transcription, isbn_13, 20, "978-2-123-45670-4", U"978");

} // namespace
