// Transcriptions per second through transcrit for the MSI and 2 of 5 symbologies on typical data.

#include "transcription/classe_objet_transcripteur.hpp"

#include <benchmark/benchmark.h>

namespace {

// Only the loop is timed: the transcriber is set up and the text converted from UTF-8 once
// beforehand, and each iteration reuses both.
void transcrit(benchmark::State& etat, std::int64_t numero, const char* donnee, std::int64_t n) {
    veldarix::classe_objet_transcripteur transcripteur;
    transcripteur.init_numero_codage = numero;
    transcripteur.init_demande_reserves = true;
    transcripteur.init_nb_car_controle = n;
    const auto d = veldarix::texte::depuis_utf8(donnee);
    for (auto _ : etat) {
        // DoNotOptimize keeps the compiler from discarding the returned value and the result
        // string's buffer as unused.
        benchmark::DoNotOptimize(transcripteur.transcrit(d));
        benchmark::DoNotOptimize(transcripteur.retour_chaine_resultat.data());
    }
    etat.SetItemsProcessed(etat.iterations());
}

} // namespace

// The arguments after the name are numero, donnee and n: here 15 goes to init_numero_codage and 1
// to init_nb_car_controle.
BENCHMARK_CAPTURE(transcrit, msi, 15, "1234567890", 1);
BENCHMARK_CAPTURE(transcrit, apb, 22, "123-456", 0);
BENCHMARK_CAPTURE(transcrit, c25_non_entrelace, 6, "1234567890", 1);
BENCHMARK_CAPTURE(transcrit, c25_entrelace, 7, "1234567890123", 1);
BENCHMARK_CAPTURE(transcrit, itf_14, 13, "1234567890123", 0);
BENCHMARK_CAPTURE(transcrit, code_s, 16, "123456789", 1);
BENCHMARK_CAPTURE(transcrit, cip_hr, 18, "123456", 0);
