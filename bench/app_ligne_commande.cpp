// The instant command line "veldarix -s" as a client program pays for it, the whole process from its start
// to its exit, each figure beside its peer run alternately in the same run (medians of the runs, the
// machine's load beside them):
// - one EAN-13 item against "zint --dump" encoding one (target: rapport at most 1.5);
// - 10,000 EAN-13 items on one command line against "zint --batch --dump" encoding 10,000 lines (target:
//   rapport at most 0.5);
// - what one more item costs, (10,000 items - one item) / 9,999, against the transcriber's own cost for
//   the same items in this process (target: rapport at most 2). What the system alone takes to hand one
//   more argument to a process, measured the same way with "true", is beside it ("lancement_ns"), and the
//   ratio without it ("rapport_hors_lancement"): on a virtual machine where a page of fresh memory costs
//   microseconds, it alone may exceed the target;
// - ten items, EAN-13 or Code 128, alone (target: under 30 ms).
// No display is named; the preferences and shared folders are temporary, the settings file made by a
// first launch as a client's first call makes it. Standard outputs go to /dev/null.

#include "bench/soutien/cote_a_cote.hpp"
#include "bench/soutien/processus.hpp"
#include "instantane/parametre_transcription.hpp"
#include "transcription/classe_objet_transcripteur.hpp"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

using veldarix::bancs::alterne;

// The executable beside the benchmarks in the build tree.
std::string executable() {
    return (QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -3) +
            QStringLiteral("/app/veldarix"))
        .toStdString();
}

// The environment of the runs: this process's, without a display, with temporary folders under racine.
class environnement {
  public:
    explicit environnement(const QTemporaryDir& racine) {
        for (char** v = environ; *v != nullptr; ++v) {
            const std::string variable = *v;
            const std::string nom = variable.substr(0, variable.find('='));
            if (nom != "DISPLAY" && nom != "WAYLAND_DISPLAY" && nom != "HOME" && nom != "XDG_CONFIG_HOME" &&
                nom != "XDG_RUNTIME_DIR" && nom != "VELDARIX_SHARED_DIR") {
                variables_.push_back(variable);
            }
        }
        const std::string chemin = racine.path().toStdString();
        variables_.push_back("HOME=" + chemin);
        variables_.push_back("XDG_CONFIG_HOME=" + chemin + "/config");
        variables_.push_back("XDG_RUNTIME_DIR=" + chemin);
        variables_.push_back("VELDARIX_SHARED_DIR=" + chemin + "/partage");
        for (std::string& variable : variables_) {
            pointeurs_.push_back(variable.data());
        }
        pointeurs_.push_back(nullptr);
    }

    // Runs the program to its end, its standard output to /dev/null; true when it exited with 0.
    bool lance(const std::string& programme, const std::vector<std::string>& arguments) const {
        return veldarix::bancs::lance_processus(programme, arguments, pointeurs_.data());
    }

  private:
    std::vector<std::string> variables_;
    std::vector<char*> pointeurs_;
};

// EAN-13 data without their check digit, as "-s ... P0110" and zint both take them.
std::vector<std::string> donnees_ean13(int nombre) {
    std::vector<std::string> donnees;
    for (int i = 0; i < nombre; ++i) {
        char donnee[16];
        std::snprintf(donnee, sizeof donnee, "4006%08d", i);
        donnees.emplace_back(donnee);
    }
    return donnees;
}

std::vector<std::string> ligne_s(const char* parametre, const std::vector<std::string>& donnees) {
    std::vector<std::string> arguments{"-s", "U8", "10", parametre};
    arguments.insert(arguments.end(), donnees.begin(), donnees.end());
    return arguments;
}

void BM_veldarix_s_une_donnee_contre_zint(benchmark::State& etat) {
    QTemporaryDir racine;
    const environnement env(racine);
    const std::string veldarix = executable();
    const auto arguments = ligne_s("P0110", {"400638133393"});
    env.lance(veldarix, arguments); // the settings file, as a client's first call makes it
    alterne(
        etat, 31, "veldarix", [&] { return env.lance(veldarix, arguments); }, "zint",
        [&] {
            return env.lance("zint", {"--dump", "-b", "13", "-d", "400638133393"});
        },
        1e3, "ms");
}

void BM_veldarix_s_dix_mille_donnees_contre_zint_batch(benchmark::State& etat) {
    QTemporaryDir racine;
    const environnement env(racine);
    const std::string veldarix = executable();
    const auto donnees = donnees_ean13(10'000);
    const auto arguments = ligne_s("P0110", donnees);
    const std::string lignes = racine.filePath(QStringLiteral("donnees.txt")).toStdString();
    if (std::FILE* f = std::fopen(lignes.c_str(), "w")) {
        for (const std::string& donnee : donnees) {
            std::fprintf(f, "%s\n", donnee.c_str());
        }
        std::fclose(f);
    }
    env.lance(veldarix, ligne_s("P0110", {"1"}));
    alterne(
        etat, 15, "veldarix", [&] { return env.lance(veldarix, arguments); }, "zint_batch",
        [&] {
            return env.lance("zint", {"--dump", "-b", "13", "--batch", "-i", lignes});
        },
        1e3, "ms");
}

// The cost of one more item on the command line against the cost of one transcription by a transcriber
// set up as the command line sets it, on the same items, both in nanoseconds (medians of the runs).
void BM_veldarix_s_cout_par_donnee_ean13(benchmark::State& etat) {
    constexpr int nombre = 10'000;
    QTemporaryDir racine;
    const environnement env(racine);
    const std::string veldarix = executable();
    const auto donnees = donnees_ean13(nombre);
    const auto une = ligne_s("P0110", {donnees.front()});
    const auto toutes = ligne_s("P0110", donnees);
    std::vector<veldarix::texte> textes;
    for (const std::string& donnee : donnees) {
        textes.push_back(veldarix::texte::depuis_utf8(donnee));
    }
    const auto parametre =
        veldarix::serveur::accepte_parametre(U"P0110", veldarix::serveur::regle_parametre::ligne_commande);
    veldarix::classe_objet_transcripteur transcripteur;
    veldarix::serveur::applique_parametre(*parametre, transcripteur);
    env.lance(veldarix, une);
    // Nanoseconds per item that one more item adds to a run of the program.
    const auto par_donnee = [&](const std::string& programme, bool& reussi) {
        const double t_une = veldarix::bancs::duree([&] { reussi = env.lance(programme, une) && reussi; });
        const double t_toutes =
            veldarix::bancs::duree([&] { reussi = env.lance(programme, toutes) && reussi; });
        return (t_toutes - t_une) / (nombre - 1) * 1e9;
    };
    std::vector<double> ligne_commande;
    std::vector<double> lancement;
    std::vector<double> transcripteur_seul;
    for (auto _ : etat) {
        for (int i = 0; i < 41; ++i) {
            bool reussi = true;
            ligne_commande.push_back(par_donnee(veldarix, reussi));
            lancement.push_back(par_donnee("true", reussi));
            transcripteur_seul.push_back(veldarix::bancs::duree([&] {
                                             for (const veldarix::texte& texte : textes) {
                                                 benchmark::DoNotOptimize(transcripteur.transcrit(texte));
                                             }
                                         }) /
                                         nombre * 1e9);
            if (!reussi) {
                etat.SkipWithError("veldarix or true failed");
                return;
            }
        }
    }
    const double par_ligne = veldarix::bancs::mediane(ligne_commande);
    const double par_lancement = veldarix::bancs::mediane(lancement);
    const double transcription = veldarix::bancs::mediane(transcripteur_seul);
    etat.counters["ligne_commande_ns"] = par_ligne;
    etat.counters["lancement_ns"] = par_lancement;
    etat.counters["transcripteur_ns"] = transcription;
    etat.counters["rapport"] = par_ligne / transcription;
    etat.counters["rapport_hors_lancement"] = (par_ligne - par_lancement) / transcription;
    etat.counters["charge"] = veldarix::bancs::charge_machine();
}

void ligne_commande_dix_donnees(benchmark::State& etat, const char* parametre) {
    QTemporaryDir racine;
    const environnement env(racine);
    const std::string veldarix = executable();
    const auto arguments = ligne_s(parametre, donnees_ean13(10));
    env.lance(veldarix, arguments);
    for (auto _ : etat) {
        if (!env.lance(veldarix, arguments)) {
            etat.SkipWithError("veldarix failed");
            break;
        }
    }
}

void BM_veldarix_s_dix_donnees_ean13(benchmark::State& etat) {
    ligne_commande_dix_donnees(etat, "P0110");
}
void BM_veldarix_s_dix_donnees_code128(benchmark::State& etat) {
    ligne_commande_dix_donnees(etat, "P0800");
}

} // namespace

BENCHMARK(BM_veldarix_s_une_donnee_contre_zint)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BM_veldarix_s_dix_mille_donnees_contre_zint_batch)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
BENCHMARK(BM_veldarix_s_cout_par_donnee_ean13)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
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
