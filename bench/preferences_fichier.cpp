// Writing the preferences file at quit and reading it at start-up, at the size a full set of
// panes gives (a few hundred keys).
#include "foundation/preferences_dictionnaire.hpp"
#include "foundation/preferences_xml.hpp"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace veldarix::preferences;

void remplit(int nb_clefs) {
    dictionnaire_parametres = {};
    for (int i = 0; i < nb_clefs; ++i)
        dictionnaire_parametres[QStringLiteral("panneau_reglage_%1").arg(i)] =
            i % 3 == 0 ? QStringLiteral("True") : QStringLiteral("Texte « saisi » n°%1 & suite").arg(i);
}

void ecriture(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("Veldarix_6.1_0.prefs"));
    remplit(static_cast<int>(etat.range(0)));
    for (auto _ : etat)
        benchmark::DoNotOptimize(exporte_xml(fichier));
}
BENCHMARK(ecriture)->Arg(300)->Unit(benchmark::kMicrosecond);

void lecture(benchmark::State& etat) {
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("Veldarix_6.1_0.prefs"));
    remplit(static_cast<int>(etat.range(0)));
    exporte_xml(fichier);
    for (auto _ : etat) {
        dictionnaire_parametres = {};
        benchmark::DoNotOptimize(importe_xml_depuis_fichier(fichier));
    }
}
BENCHMARK(lecture)->Arg(300)->Unit(benchmark::kMicrosecond);

} // namespace
