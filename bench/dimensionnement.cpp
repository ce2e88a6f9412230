// The create-one pane's sizing at its longest: office software and a resolution where few dot counts
// give a whole body, so the search walks every count up to 200 mils. Target: well under a
// millisecond, so an arrow click never waits.

#include "ui/create/echelles_hauteurs.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace veldarix::creer_un;

void mesure_taille(benchmark::State& etat_banc, double ppp, double reel, mot_taille mot) {
    contexte_taille contexte;
    contexte.numero_codage = 3;
    contexte.resolution.points_par_pouce = ppp;
    etat_taille etat;
    etat.corps_reel_1D = longueur::points(reel);
    for (auto _ : etat_banc)
        benchmark::DoNotOptimize(maj_dimensionnement(etat, contexte, mot, {.accord_x = true}));
}

} // namespace

// 812.8 dots per inch: 7 dots is the only whole body; "+" from there tries every count to 162.
BENCHMARK_CAPTURE(mesure_taille, plus_sans_suite_812, 812.8, 36.0 * 7 * 300 / (812.8 * 3), mot_taille::plus);
// 2540 dots per inch: whole bodies every 127 dots; the search looks both ways from 36 points.
BENCHMARK_CAPTURE(mesure_taille, recherche_2540, 2540, 36, mot_taille::resolution);
// 300 dots per inch: every count is whole, the common case.
BENCHMARK_CAPTURE(mesure_taille, plus_300, 300, 36, mot_taille::plus);
