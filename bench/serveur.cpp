// The hot-folder server: latency from the rename of a one-line instruction file to its result
// under its final name (the scan rhythm included), one instruction file of a million EAN-13
// lines, the CPU and wake-ups of an idle server (with an empty folder, and with entries it must
// skip), the peak memory of a 50 MB request and of a 1 GB sparse file, and what it costs a request
// that its answer reaches the disk before it is published.

#include "bench/soutien/temps_processeur.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "server/traitement_instructions.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <dlfcn.h>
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
        veldarix::serveur::serveur_rapport_type = veldarix::serveur::enum_rapport_serveur::fenetre_simple;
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

using veldarix::bancs::cpu_secondes;

// Set, the server's syncs return at once without asking the disk for anything: the same requests as
// they would cost without them.
std::atomic<bool> sans_synchronisation{false};

} // namespace

// The server's code, linked into this executable, calls this fsync.
extern "C" int fsync(int descripteur) {
    static const auto vraie = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    return sans_synchronisation ? 0 : vraie(descripteur);
}

namespace {

long reveils() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// CPU share and wake-ups per second of the process over two seconds of idleness.
void mesure_ralenti(benchmark::State& state, const std::string& nom) {
    const double cpu = cpu_secondes();
    const long reveils_avant = reveils();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    state.counters[nom + "_cpu_pourcent"] = (cpu_secondes() - cpu) / 2.0 * 100.0;
    state.counters[nom + "_reveils_par_s"] = static_cast<double>(reveils() - reveils_avant) / 2.0;
}

// The peak resident memory since the last reset, in megabytes; the reset starts a new peak.
double pic_memoire_mo() {
    QFile etat("/proc/self/status");
    etat.open(QIODevice::ReadOnly);
    for (const QByteArray& ligne : etat.readAll().split('\n')) {
        if (ligne.startsWith("VmHWM:")) {
            return ligne.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
        }
    }
    return -1;
}
void remet_pic_memoire() {
    QFile remise("/proc/self/clear_refs");
    if (remise.open(QIODevice::WriteOnly)) {
        remise.write("5");
    }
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

    mesure_ralenti(state, "ralenti");
    // Entries the server skips: an empty file, a folder, a file still under its temporary name.
    QFile(dossier.instructions.filePath("vide.txt")).open(QIODevice::WriteOnly);
    dossier.instructions.mkdir("dossier");
    QFile(dossier.instructions.filePath("_en_cours.txt")).open(QIODevice::WriteOnly);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    mesure_ralenti(state, "ralenti_entrees_ignorees");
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

// The peak memory of the whole processing of a 50 MB request, and of a 1 GB sparse file: all zero
// (left for a later pass), or a header followed by one line of a billion zero bytes.
void BM_PicMemoire(benchmark::State& state) {
    dossier_serveur dossier;
    const QString requete = dossier.instructions.filePath("requete.txt");
    {
        QFile fichier(requete);
        fichier.open(QIODevice::WriteOnly);
        fichier.write("\xC2\xA7Veldarix\n1\nP0100");
        const QByteArray bloc = QByteArray("\n400638133393").repeated(10000);
        while (fichier.size() < 50 * 1024 * 1024) {
            fichier.write(bloc);
        }
    }
    const QString creux = dossier.instructions.filePath("creux.txt");
    const QString creux_entete = dossier.instructions.filePath("creux_entete.txt");
    QFile(creux).open(QIODevice::WriteOnly);
    QFile(creux).resize(qint64(1) << 30);
    {
        QFile fichier(creux_entete);
        fichier.open(QIODevice::WriteOnly);
        fichier.write("\xC2\xA7Veldarix\n2\nP0100\n");
        fichier.resize(qint64(1) << 30);
    }
    for (auto _ : state) {
        remet_pic_memoire();
        veldarix::serveur::serveur_traite_fi_tous(requete, veldarix::serveur::origine_operateur);
        state.counters["requete_50Mo_pic_Mo"] = pic_memoire_mo();
        remet_pic_memoire();
        veldarix::serveur::serveur_traite_fi_tous(creux, veldarix::serveur::origine_scrutation);
        state.counters["creux_1Go_pic_Mo"] = pic_memoire_mo();
        remet_pic_memoire();
        veldarix::serveur::serveur_traite_fi_tous(creux_entete, veldarix::serveur::origine_operateur);
        state.counters["creux_1Go_entete_pic_Mo"] = pic_memoire_mo();
    }
}
BENCHMARK(BM_PicMemoire)->Iterations(1)->Unit(benchmark::kMillisecond);

// A one-line request through the engine, its answer written, synced, published and its folder synced,
// then the same without the syncs, in turn so that both meet the same load. The ratio is the cost of
// answers that outlive a power cut; on a file system in memory (tmpfs) it is 1.
void BM_ReponseSurLeDisque(benchmark::State& state) {
    dossier_serveur dossier;
    const QString chemin = dossier.instructions.filePath("requete.txt");
    QFile fichier(chemin);
    fichier.open(QIODevice::WriteOnly);
    fichier.write("\xC2\xA7Veldarix\n1\nP0100\n400638133393");
    fichier.close();
    std::vector<double> durees[2];
    for (auto _ : state) {
        for (int i = 0; i < 400; ++i) {
            sans_synchronisation = i % 2 == 1;
            const auto debut = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(
                veldarix::serveur::serveur_traite_fi_tous(chemin, veldarix::serveur::origine_operateur));
            durees[i % 2].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        }
    }
    sans_synchronisation = false;
    for (std::vector<double>& d : durees) {
        std::sort(d.begin(), d.end());
    }
    const double sur_le_disque = durees[0][durees[0].size() / 2];
    const double sans = durees[1][durees[1].size() / 2];
    state.counters["mediane_synchronisee_ms"] = sur_le_disque;
    state.counters["mediane_sans_synchronisation_ms"] = sans;
    state.counters["rapport"] = sur_le_disque / sans;
}
BENCHMARK(BM_ReponseSurLeDisque)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
