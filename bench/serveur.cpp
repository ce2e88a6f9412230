// The hot-folder server: latency from the rename of a one-line instruction file to its result
// under its final name (the scan rhythm included), one instruction file of a million EAN-13
// lines, and the CPU an idle server uses.

#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "server/traitement_instructions.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <sys/resource.h>
#include <thread>
#include <vector>

namespace {

struct dossier_serveur {
    QTemporaryDir racine;
    QDir instructions, resultats;
    dossier_serveur() {
        qputenv("VELDARIX_SHARED_DIR", racine.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (racine.path() + "/config").toUtf8());
        veldarix::serveur::serveur_rapport_type = 3;
        instructions = QDir(
            veldarix::serveur::serveur_fi_dossier_instructions(veldarix::serveur::mode_localisation::traite));
        resultats = QDir(
            veldarix::serveur::serveur_fi_dossier_resultats(veldarix::serveur::mode_localisation::traite));
    }
    void depose(const QString& nom, const QByteArray& octets) const {
        QFile fichier(instructions.filePath("_" + nom));
        fichier.open(QIODevice::WriteOnly);
        fichier.write(octets);
        fichier.close();
        QFile::rename(instructions.filePath("_" + nom), instructions.filePath(nom));
    }
};

double cpu_secondes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs once: the scanning thread is started once per process.
void BM_LatenceEtRalenti(benchmark::State& state) {
    dossier_serveur dossier;
    veldarix::serveur::serveur_run_en_thread();
    std::vector<double> latences;
    int numero = 0;
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            ++numero;
            const QString resultat = dossier.resultats.filePath(QString("Result_%1.txt").arg(numero));
            const auto debut = std::chrono::steady_clock::now();
            dossier.depose(QString("r%1.txt").arg(numero), QByteArray("\xC2\xA7Veldarix\n") +
                                                               QByteArray::number(numero) +
                                                               "\nP0100\n400638133393");
            while (!QFile::exists(resultat)) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            latences.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        }
    }
    std::sort(latences.begin(), latences.end());
    state.counters["mediane_ms"] = latences[latences.size() / 2];
    state.counters["p99_ms"] = latences[latences.size() * 99 / 100];

    const double avant = cpu_secondes();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    state.counters["ralenti_cpu_pourcent"] = (cpu_secondes() - avant) / 2.0 * 100.0;
    veldarix::serveur::serveur_arrete_scan(std::chrono::seconds(2));
}
BENCHMARK(BM_LatenceEtRalenti)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_MillionLignesEan13(benchmark::State& state) {
    dossier_serveur dossier;
    QByteArray octets("\xC2\xA7Veldarix\n1\nP0100");
    for (int i = 0; i < 1'000'000; ++i) {
        octets += "\n400638133393";
    }
    const QString chemin = dossier.instructions.filePath("gros.txt");
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write(octets);
    fichier.close();
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            veldarix::serveur::serveur_traite_fi_tous(chemin, veldarix::serveur::origine_operateur));
    }
}
BENCHMARK(BM_MillionLignesEan13)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
