// The hot-folder server beside files it leaves in Instructions, against an empty folder: 1,000 files it
// cannot read and 20,000 empty ones; 100,000 empty ones; 100,000 names it never reads (clients'
// temporary names). With the kernel's watch, and, for the empty folder and the 100,000 names, without it
// (refused to the scanning thread, as to an account that has used its share): the server then lists the
// folder when it has changed, and looks at each waiting file when its delay ends. Counters: the
// processor share of the idle server over the 3 s after it has seen every file (no target), and over
// 10 s later on, once the delays of the files left have grown to a minute where it has no watch (target:
// under 1 % of a core with the watch, under 10 % without); the median latency of an honest request, from
// its rename into Instructions to its result (target: under 50 ms with the watch; without it, a request
// waits for the next look at the folder, about a second), and its ratio to the empty folder's median in
// the same mode, from the same run (target for the 100,000 names: at most 2); the growth of the resident
// memory (no target).

#include "bench/memoire_residente.hpp"
#include "bench/soutien/temps_processeur.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "tests/support/sans_privilege_de_lecture.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <map>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace veldarix::serveur;

using veldarix::bancs::cpu_secondes;
using veldarix::essais::sans_privilege_de_lecture;

// The kernel refuses inotify instances to the calling thread, as to an account that has used its share.
void sans_inotify() {
    sock_filter filtre[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_inotify_init1, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EMFILE),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog programme{static_cast<unsigned short>(std::size(filtre)), filtre};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
        ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programme) != 0) {
        std::abort();
    }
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
    void demarre(bool sans_surveillance) {
        thread_ = std::thread([this, sans_surveillance] {
            if (sans_surveillance) {
                sans_inotify();
            }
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
    // Many empty files, made faster than through QFile.
    void cree_vides(const char* prefixe, int nombre) const {
        for (int i = 0; i < nombre; ++i) {
            const QByteArray chemin =
                QFile::encodeName(instructions.filePath(QString("%1%2.txt").arg(prefixe).arg(i)));
            ::close(::open(chemin.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        }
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

// The empty folder's median, by mode, for the ratios of the runs that follow it.
std::map<bool, double> medianes_a_vide;

// Argument "noms" 0: an empty folder; 1: 1,000 unreadable files and 20,000 empty ones; 2: 100,000 empty
// files; 3: 100,000 names beginning with "_". Argument "sondage": 1 without the kernel's watch.
void BM_FichiersEnAttente(benchmark::State& state) {
    sans_privilege_de_lecture();
    const bool sondage = state.range(1) != 0;
    serveur_en_marche serveur;
    switch (state.range(0)) {
    case 1:
        for (int i = 0; i < 1000; ++i) {
            serveur.ecrit(QString("illisible_%1.txt").arg(i),
                          QByteArray("\xC2\xA7Veldarix\n") + QByteArray::number(100000 + i) +
                              "\nP0100\n400638133393",
                          {});
        }
        serveur.cree_vides("vide_", 20000);
        break;
    case 2:
        serveur.cree_vides("vide_", 100000);
        break;
    case 3:
        serveur.cree_vides("_client_", 100000);
        break;
    default:
        break;
    }
    const double memoire = rss_mo();
    serveur.demarre(sondage);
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
        // Without a watch, files left again and again as they were wait 1, 2, 4 ... 32 s, then a minute;
        // and a folder changed (by the last request) is listed again until it has stayed so for 2 s.
        if (sondage) {
            std::this_thread::sleep_until(
                std::max(debut + std::chrono::seconds(64),
                         std::chrono::steady_clock::now() + std::chrono::seconds(5)));
        }
        state.counters["ralenti_cpu_pourcent"] = ralenti(std::chrono::seconds(10));
    }
    std::sort(latences.begin(), latences.end());
    const double mediane = latences[latences.size() / 2];
    state.counters["mediane_ms"] = mediane;
    if (state.range(0) == 0) {
        medianes_a_vide[sondage] = mediane;
    } else if (medianes_a_vide.count(sondage) != 0) {
        state.counters["mediane_rapport_au_vide"] = mediane / medianes_a_vide[sondage];
    }
    state.counters["rss_croissance_Mo"] = rss_mo() - memoire;
}
BENCHMARK(BM_FichiersEnAttente)
    ->ArgNames({"noms", "sondage"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Args({0, 1})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
