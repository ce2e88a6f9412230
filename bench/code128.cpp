// Transcriptions through transcrit for Code 128 automatic on mixed data and GS1-128 with three
// application identifiers; the target is under a microsecond each.

#include "transcription/classe_objet_transcripteur.hpp"

#include <benchmark/benchmark.h>

namespace {

void transcrit(benchmark::State& etat, std::int64_t numero, const char* donnee) {
    veldarix::classe_objet_transcripteur transcripteur;
    transcripteur.init_numero_codage = numero;
    transcripteur.init_demande_reserves = true;
    const auto d = veldarix::texte::depuis_utf8(donnee);
    if (!transcripteur.transcrit(d)) {
        etat.SkipWithError("the datum does not transcribe");
        return;
    }
    for (auto _ : etat) {
        benchmark::DoNotOptimize(transcripteur.transcrit(d));
        benchmark::DoNotOptimize(transcripteur.retour_chaine_resultat.data());
    }
    etat.SetItemsProcessed(etat.iterations());
}

} // namespace

// 20 typed characters: letters of both cases, a digit run for subset C, a control escape, FNC1.
BENCHMARK_CAPTURE(transcrit, code128_automatique_20, 8, "Ref-12345678 a§01CDÜ");
BENCHMARK_CAPTURE(transcrit, code128_b_20, 10, "Veldarix 128 - b 20!");
BENCHMARK_CAPTURE(transcrit, code128_c_20, 11, "12345678901234567890");
BENCHMARK_CAPTURE(transcrit, gs1_128_trois_identifiants, 12, "(01)0345312000001(17)251231(10)AB12");
BENCHMARK_CAPTURE(transcrit, cip_128, 23, "340093000001");
