// Wall time of one instant command line, "veldarix -s" with ten data items, as a client program
// pays it: the whole process from its start to its exit. No display is named; the preferences and
// shared folders are temporary.

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The executable beside the benchmarks in the build tree.
QString executable() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -3) +
           QStringLiteral("/app/veldarix");
}

void ligne_commande_dix_donnees(benchmark::State& etat, const char* parametre) {
    QTemporaryDir racine;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("HOME"), racine.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), racine.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine.path());
    env.insert(QStringLiteral("VELDARIX_SHARED_DIR"), racine.filePath(QStringLiteral("partage")));
    QStringList arguments{QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                          QString::fromLatin1(parametre)};
    for (int i = 0; i < 10; ++i) {
        arguments.append(QStringLiteral("40063813339%1").arg(i));
    }
    for (auto _ : etat) {
        QProcess processus;
        processus.setProcessEnvironment(env);
        processus.start(executable(), arguments);
        if (!processus.waitForFinished(10000) || processus.exitCode() != 0) {
            etat.SkipWithError("veldarix failed");
            break;
        }
        benchmark::DoNotOptimize(processus.readAllStandardOutput());
    }
}

void BM_veldarix_s_dix_donnees_ean13(benchmark::State& etat) {
    ligne_commande_dix_donnees(etat, "P0110");
}
void BM_veldarix_s_dix_donnees_code128(benchmark::State& etat) {
    ligne_commande_dix_donnees(etat, "P0800");
}

BENCHMARK(BM_veldarix_s_dix_donnees_ean13)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_veldarix_s_dix_donnees_code128)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(31)
    ->ReportAggregatesOnly(true);

} // namespace
