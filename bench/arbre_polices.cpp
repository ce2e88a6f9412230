// The manual font pane's tree of the 141 barcode fonts, every one installed: the 141 statuses alone as
// the tree asks them, the fonts listed by name with each status asked of the font engine and painted,
// and the pane shown again (the active fonts read anew, every status asked again, painted). Temporary
// HOME, XDG folders and fontconfig configuration; the offscreen platform. Target: the tree shows in
// under 100 ms.
#include "bench/soutien/application_bancs.hpp"
#include "fonts/dossiers_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foyer_polices.hpp"
#include "ui/fonts/volets/csp_polices_manu.hpp"
#include "ui/fonts/volets/liste_polices.hpp"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

using namespace veldarix;
using namespace veldarix::polices_fonctions;

namespace {

// Once: the fonts installed (the temporary setup and the application object are main's).
bool prepare() {
    static const bool installees = [] {
        installe_polices(toutes_les_polices(), statut_utilisateur_veldarix, rapport_silencieux());
        while (installation_en_cours().verification_en_attente)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return installation_en_cours().ipst_nb_succes == 141;
    }();
    return installees;
}

void BM_Arbre141PolicesParNoms(benchmark::State& etat) {
    if (!prepare())
        etat.SkipWithError("the fonts could not be installed");
    csp_polices_manu volet;
    volet.popup_lister_par()->setCurrentIndex(1);
    volet.show();
    for (auto _ : etat) {
        volet.lister_selon_popup();
        benchmark::DoNotOptimize(volet.grab());
    }
    if (volet.lb_polices()->topLevelItemCount() != 141 ||
        volet.lb_polices()->topLevelItem(0)->text(2) != "dossier Veldarix utilisateur")
        etat.SkipWithError("the tree does not show the 141 installed fonts");
}

void BM_Arbre141PolicesMontrer(benchmark::State& etat) {
    if (!prepare())
        etat.SkipWithError("the fonts could not be installed");
    csp_polices_manu volet;
    volet.popup_lister_par()->setCurrentIndex(1);
    volet.show();
    for (auto _ : etat) {
        configuration_a_reconstruire(); // as after a change of the font folders
        volet.montrer();
        benchmark::DoNotOptimize(volet.grab());
    }
}

// The status of each of the 141 installed fonts, as the tree asks them when it lists the fonts by name.
void BM_Statuts141Polices(benchmark::State& etat) {
    if (!prepare())
        etat.SkipWithError("the fonts could not be installed");
    const QStringList noms = toutes_les_polices();
    for (auto _ : etat) {
        const dossiers_statut dossiers = resout_dossiers_statut();
        for (const QString& nom : noms)
            benchmark::DoNotOptimize(retourne_statut_police(nom, dossiers));
    }
}

} // namespace

BENCHMARK(BM_Statuts141Polices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Arbre141PolicesParNoms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arbre141PolicesMontrer)->Unit(benchmark::kMillisecond);

// The temporary setup comes before the application object: Qt reads the fonts once, at the first.
int main(int argc, char** argv) {
    const bench::foyer_polices foyer(4);
    return bench::execute_bancs_widgets(argc, argv);
}
