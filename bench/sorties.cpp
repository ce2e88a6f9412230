// The column export's documents: a column of 100,000 transcribed cells (one in fifty an error line)
// built as RTF and HTML paragraphs and tables, as the column pane's worker does before it hands the
// document to the clipboard.

#include "foundation/sortie_html.hpp"
#include "foundation/sortie_rtf.hpp"

#include <benchmark/benchmark.h>

namespace {

constexpr int nb_cellules = 100'000;

// A Code 128 font string with characters above 127, as a transcription gives.
QString cellule(int i) {
    return QStringLiteral(u"Ë%1{\\}ÎÍÈ").arg(3760000000000LL + i);
}

template <class ecrivain, bool tableau> void colonne(benchmark::State& state) {
    for (auto _ : state) {
        ecrivain document(QStringLiteral("C128T36N"), 36);
        for (int i = 0; i < nb_cellules; ++i) {
            const bool erreur = i % 50 == 0;
            if constexpr (tableau) {
                document.ajoute_ligne_transcrire_colonne_tableau(cellule(i), erreur);
            } else {
                document.ajoute_ligne_transcrire_colonne_paragraphes(cellule(i), erreur);
            }
        }
        benchmark::DoNotOptimize(document.resultat_colonne());
    }
    state.SetItemsProcessed(state.iterations() * nb_cellules);
}

BENCHMARK(colonne<veldarix::sortie_rtf, false>)->Name("rtf_paragraphes")->Unit(benchmark::kMillisecond);
BENCHMARK(colonne<veldarix::sortie_rtf, true>)->Name("rtf_tableau")->Unit(benchmark::kMillisecond);
BENCHMARK(colonne<veldarix::sortie_html, false>)->Name("html_paragraphes")->Unit(benchmark::kMillisecond);
BENCHMARK(colonne<veldarix::sortie_html, true>)->Name("html_tableau")->Unit(benchmark::kMillisecond);

} // namespace
