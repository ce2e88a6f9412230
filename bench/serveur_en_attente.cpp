// The hot-folder server beside files it leaves in Instructions for a later pass: 1,000 files it
// cannot read and 20,000 empty ones, against an empty folder. Counters: the processor share of the
// idle server over the 3 s after it has seen every file, while it looks at them again after a second,
// then two (no target), and over 10 s once their delays have grown to a minute (target: under 5 % of
// a core); the median latency of an honest request, from its rename into Instructions to its result
// (target: under 50 ms).

#include "bench/soutien/temps_processeur.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <linux/capability.h>
#include <sys/eventfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace veldarix::serveur;

using veldarix::bancs::cpu_secondes;

// Root reads every file: the threads started from now on do without that privilege, as an account's
// server does.
void sans_privilege_de_lecture() {
    __user_cap_header_struct entete{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct donnees[2]{};
    if (::syscall(SYS_capget, &entete, donnees) != 0) {
        return;
    }
    for (const int capacite : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
        donnees[capacite / 32].effective &= ~(1U << (capacite % 32));
    }
    ::syscall(SYS_capset, &entete, donnees);
}

// A server folder of its own and a scanner turning in a thread of its own until the end.
class serveur_en_marche {
  public:
    serveur_en_marche() {
        qputenv("VELDARIX_SHARED_DIR", racine_.path().toUtf8());
        qputenv("XDG_CONFIG_HOME", (racine_.path() + "/config").toUtf8());
        serveur_rapport_type = enum_rapport_serveur::fenetre_simple;
        instructions = QDir(serveur_fi_dossier_instructions(mode_localisation::traite));
        resultats = QDir(serveur_fi_dossier_resultats(mode_localisation::traite));
    }
    ~serveur_en_marche() {
        fin_ = true;
        const std::uint64_t un = 1;
        [[maybe_unused]] const auto ecrit = ::write(arret_, &un, sizeof un);
        thread_.join();
        ::close(arret_);
    }
    void demarre() {
        thread_ = std::thread([this] {
            scrutateur s(arret_);
            while (!fin_) {
                s.cycle();
            }
        });
    }
    void ecrit(const QString& nom, const QByteArray& octets, QFile::Permissions droits) const {
        QFile fichier(instructions.filePath(nom));
        fichier.open(QIODevice::WriteOnly);
        fichier.write(octets);
        fichier.close();
        fichier.setPermissions(droits);
    }
    // The latency of an honest request, in milliseconds.
    double latence(int numero) const {
        const QString resultat = resultats.filePath(QString("Result_%1.txt").arg(numero));
        ecrit("_honnete.txt",
              QByteArray("\xC2\xA7Veldarix\n") + QByteArray::number(numero) + "\nP0100\n400638133393",
              QFile::ReadOwner | QFile::WriteOwner);
        const auto debut = std::chrono::steady_clock::now();
        QFile::rename(instructions.filePath("_honnete.txt"), instructions.filePath("honnete.txt"));
        while (!QFile::exists(resultat)) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count();
    }

    QDir instructions, resultats;

  private:
    QTemporaryDir racine_;
    int arret_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::atomic<bool> fin_ = false;
    std::thread thread_;
};

// Argument 0: an empty folder; 1: 1,000 unreadable files and 20,000 empty ones.
void BM_FichiersEnAttente(benchmark::State& state) {
    sans_privilege_de_lecture();
    serveur_en_marche serveur;
    if (state.range(0) != 0) {
        for (int i = 0; i < 1000; ++i) {
            serveur.ecrit(QString("illisible_%1.txt").arg(i),
                          QByteArray("\xC2\xA7Veldarix\n") + QByteArray::number(100000 + i) +
                              "\nP0100\n400638133393",
                          {});
        }
        for (int i = 0; i < 20000; ++i) {
            serveur.ecrit(QString("vide_%1.txt").arg(i), {}, QFile::ReadOwner | QFile::WriteOwner);
        }
    }
    serveur.demarre();
    int numero = 0;
    serveur.latence(++numero); // every file has been seen once it is answered
    std::vector<double> latences;
    const auto ralenti = [](std::chrono::seconds duree) {
        const double cpu = cpu_secondes();
        std::this_thread::sleep_for(duree);
        return (cpu_secondes() - cpu) / static_cast<double>(duree.count()) * 100.0;
    };
    for (auto _ : state) {
        const auto debut = std::chrono::steady_clock::now();
        state.counters["ralenti_debut_cpu_pourcent"] = ralenti(std::chrono::seconds(3));
        for (int i = 0; i < 50; ++i) {
            latences.push_back(serveur.latence(++numero));
        }
        // Left again and again as they were, the files wait 1, 2, 4 ... 32 s, then a minute.
        std::this_thread::sleep_until(debut + std::chrono::seconds(64));
        state.counters["ralenti_cpu_pourcent"] = ralenti(std::chrono::seconds(10));
    }
    std::sort(latences.begin(), latences.end());
    state.counters["mediane_ms"] = latences[latences.size() / 2];
}
BENCHMARK(BM_FichiersEnAttente)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
