// Wall time of one instant command line, "veldarix -s" with ten data items, as a client program
// pays it: the whole process from its start to its exit. No display is named; the preferences and
// shared folders are temporary. Then what one more item costs: 10,000 EAN-13 items against one,
// beside the transcriber's own cost for the same items, measured in the same run.

#include "instantane/parametre_transcription.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace {

using horloge = std::chrono::steady_clock;

// The executable beside the benchmarks in the build tree.
QString executable() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -3) +
           QStringLiteral("/app/veldarix");
}

// A process environment with no display and temporary preferences and shared folders under racine.
QProcessEnvironment environnement(const QTemporaryDir& racine) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("HOME"), racine.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), racine.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine.path());
    env.insert(QStringLiteral("VELDARIX_SHARED_DIR"), racine.filePath(QStringLiteral("partage")));
    return env;
}

// "veldarix -s U8 10 <parametre> <donnees...>" run to its end; false when it failed.
bool lance(const QProcessEnvironment& env, const char* parametre, const QStringList& donnees) {
    QProcess processus;
    processus.setProcessEnvironment(env);
    processus.start(executable(), QStringList{QStringLiteral("-s"), QStringLiteral("U8"),
                                              QStringLiteral("10"), QString::fromLatin1(parametre)} +
                                      donnees);
    if (!processus.waitForFinished(60000) || processus.exitCode() != 0) {
        return false;
    }
    benchmark::DoNotOptimize(processus.readAllStandardOutput());
    return true;
}

void ligne_commande_dix_donnees(benchmark::State& etat, const char* parametre) {
    QTemporaryDir racine;
    const QProcessEnvironment env = environnement(racine);
    QStringList donnees;
    for (int i = 0; i < 10; ++i) {
        donnees.append(QStringLiteral("40063813339%1").arg(i));
    }
    for (auto _ : etat) {
        if (!lance(env, parametre, donnees)) {
            etat.SkipWithError("veldarix failed");
            break;
        }
    }
}

double secondes(horloge::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The cost of one more item on the command line, (time of 10,000 items - time of one) / 9,999,
// against the cost of one transcription by a transcriber set up as the command line sets it, on the
// same items. Counters in nanoseconds; rapport is the first over the second.
void BM_veldarix_s_cout_par_donnee_ean13(benchmark::State& etat) {
    constexpr int nombre = 10'000;
    QTemporaryDir racine;
    const QProcessEnvironment env = environnement(racine);
    QStringList donnees;
    std::vector<veldarix::texte> textes;
    for (int i = 0; i < nombre; ++i) {
        donnees.append(QStringLiteral("4006%1").arg(i, 8, 10, QLatin1Char('0')));
        textes.push_back(veldarix::texte{donnees.back().toStdU32String()});
    }
    const auto parametre =
        veldarix::serveur::accepte_parametre(U"P0110", veldarix::serveur::regle_parametre::ligne_commande);
    veldarix::classe_objet_transcripteur transcripteur;
    veldarix::serveur::applique_parametre(*parametre, transcripteur);
    for (auto _ : etat) {
        const auto t0 = horloge::now();
        const bool un = lance(env, "P0110", donnees.mid(0, 1));
        const auto t1 = horloge::now();
        const bool tous = lance(env, "P0110", donnees);
        const auto t2 = horloge::now();
        for (const veldarix::texte& texte : textes) {
            benchmark::DoNotOptimize(transcripteur.transcrit(texte));
        }
        const auto t3 = horloge::now();
        if (!un || !tous) {
            etat.SkipWithError("veldarix failed");
            break;
        }
        const double ligne_commande = (secondes(t2 - t1) - secondes(t1 - t0)) / (nombre - 1) * 1e9;
        const double transcripteur_seul = secondes(t3 - t2) / nombre * 1e9;
        etat.counters["ligne_commande_ns"] = ligne_commande;
        etat.counters["transcripteur_ns"] = transcripteur_seul;
        etat.counters["rapport"] = ligne_commande / transcripteur_seul;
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
BENCHMARK(BM_veldarix_s_cout_par_donnee_ean13)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true);

} // namespace
