// From the Coder button of the create-one pane to the output window redrawn, for a 20-character
// Code 128 datum, on the offscreen platform: the transcription, the drawing type and measure, the
// millimetre fields, the selection and the repaint of the canvas (its paint event run at once, as a
// frame would). Target: median under 16 ms, one frame. Run with --benchmark_repetitions=N to get the
// median of N runs. Beside it, a click on the size arrows.

#include "transcription/transcription_partage.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/create/csp_creer_un.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace veldarix;

// The pane on that symbology as at start-up, its output window shown.
std::unique_ptr<csp_creer_un> volet_au_demarrage(std::int64_t numero_codage) {
    installe_fenetres_sortie();
    transcription_partage::numero_codage_appli = numero_codage;
    auto volet = std::make_unique<csp_creer_un>();
    volet->maj_depuis(mot_maj::init);
    w_sorties_fonctions::w_sortie_montrer(2);
    return volet;
}

void BM_coder_jusqu_au_dessin(benchmark::State& state) {
    const auto pane = volet_au_demarrage(8);
    csp_creer_un& volet = *pane;
    volet.definir_tf_entree_text(QStringLiteral("VELDARIX-2026-ABC123"));
    for (auto _ : state) {
        volet.transcrire(false);
        w_sortie_locale().canvas_cb()->repaint();
    }
    if (dessin_code_barres::chaine_cb_a_dessiner.isEmpty())
        state.SkipWithError("no result");
}

BENCHMARK(BM_coder_jusqu_au_dessin)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A click on the size arrows of EAN-13, up then down: the sizing, its displays (the size fields, the
// font name and the prescription) and the output window redrawn.
void BM_fleche_grandeur(benchmark::State& state) {
    const auto volet = volet_au_demarrage(1);
    bool monte = true;
    for (auto _ : state) {
        if (monte)
            emit volet->bt_grandeur->Up();
        else
            emit volet->bt_grandeur->Down();
        monte = !monte;
    }
}

BENCHMARK(BM_fleche_grandeur)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
