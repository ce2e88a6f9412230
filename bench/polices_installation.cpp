// Installing and uninstalling all 141 barcode fonts, verification included, in a temporary setup: a
// private fontconfig configuration whose font folders are temporary ones, temporary HOME and XDG
// folders. Nothing outside the temporary folder changes. Target: the round under 10 seconds.
#include "fonts/desinstallation_polices.hpp"
#include "fonts/dossiers_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foyer_polices.hpp"

#include <QCoreApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <chrono>

using namespace veldarix::polices_fonctions;

namespace {

// The computer folder is not writable: every font goes to the user side.
struct environnement : veldarix::bench::foyer_polices {
    environnement() : foyer_polices(2) {
        QDir().mkpath(racine.filePath("tmp"));
        definit_dossier_temporaire(racine.filePath("tmp"));
    }
};

void BM_InstallerDesinstaller141Polices(benchmark::State& etat) {
    int argc = 1;
    char nom[] = "bench";
    char* argv[] = {nom, nullptr};
    QCoreApplication application(argc, argv);
    environnement env;
    const QStringList toutes = toutes_les_polices();
    double installation = 0, desinstallation = 0;
    for (auto _ : etat) {
        const auto debut = std::chrono::steady_clock::now();
        installe_polices(toutes, statut_utilisateur_veldarix, rapport_silencieux());
        while (installation_en_cours().verification_en_attente)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (installation_en_cours().ipst_nb_succes != 141)
            etat.SkipWithError("not every font became active");
        const auto milieu = std::chrono::steady_clock::now();
        QStringList noms;
        std::vector<enum_polices_statut> statuts;
        std::int64_t o = 0, u = 0, ov = 0, uv = 0;
        ajoute_polices_aux_tableaux(noms, statuts, o, u, ov, uv, -1);
        desinstalle_polices_selon_tableaux(noms, statuts, o, u, rapport_silencieux());
        maj_t_polices_actives();
        installation += std::chrono::duration<double, std::milli>(milieu - debut).count();
        desinstallation +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - milieu).count();
        if (noms.size() != 141 || !t_noms_polices_actives().isEmpty())
            etat.SkipWithError("not every font was uninstalled");
    }
    // Wall-clock milliseconds of each half, per round.
    etat.counters["installation_ms"] = installation / double(etat.iterations());
    etat.counters["desinstallation_ms"] = desinstallation / double(etat.iterations());
}
BENCHMARK(BM_InstallerDesinstaller141Polices)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
