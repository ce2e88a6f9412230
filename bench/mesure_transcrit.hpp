#pragma once
// One benchmark body for every symbology: transcriptions through transcrit, one object serving a
// whole job as the bulk panes and the server use it, quiet zones asked for. It reports the heap
// allocations of one transcription in steady state (allocations_par_donnee): a reused transcriber
// needs none.

#include "bench/soutien/compte_allocations.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <benchmark/benchmark.h>

inline void mesure_transcrit(benchmark::State& etat, std::int64_t numero, const char* donnee,
                             std::int64_t n = 0, const char32_t* speciale = U"") {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = numero;
    t.init_demande_reserves = true;
    t.init_nb_car_controle = n;
    t.chaine_speciale = speciale;
    t.init_erreurs_simplifiees = true;
    const auto d = veldarix::texte::depuis_utf8(donnee);
    if (!t.transcrit(d)) {
        etat.SkipWithError("the datum does not transcribe");
        return;
    }
    const std::uint64_t avant = veldarix::bancs::allocations();
    for (auto _ : etat) {
        benchmark::DoNotOptimize(t.transcrit(d));
        benchmark::DoNotOptimize(t.retour_chaine_resultat.data());
    }
    etat.counters["allocations_par_donnee"] = benchmark::Counter(
        static_cast<double>(veldarix::bancs::allocations() - avant), benchmark::Counter::kAvgIterations);
    etat.SetItemsProcessed(etat.iterations());
}
