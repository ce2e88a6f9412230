// The hot-folder server under a burst, as client programs load it: 8 clients drop 250 instruction files
// each, as fast as they can (each written under a temporary name, then renamed into the Instructions
// folder), and the burst ends when the 2,000 answers are all in Results. The server is the real program
// without a display ("veldarix -o"); beside it, in turn on the same machine, its peer: a minimal inotify
// responder with the same rename protocol (bench/pairs/repondeur_inotify.cpp), which answers without any
// transcription or check. Counters: the medians of each one's files per second over the alternating
// runs, their ratio (target: the server at least 0.75 times the peer), and the requests lost or answered
// wrongly by the server over all its runs (target: none).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int nb_clients = 8;
constexpr int fichiers_par_client = 250;
constexpr int nb_fichiers = nb_clients * fichiers_par_client;

const QByteArray donnee = "400638133393";

// One run's folders, in a fresh place: the shared folder of the server, its Instructions and Results.
struct dossiers {
    QTemporaryDir racine;
    QString partage = racine.filePath(QStringLiteral("partage"));
    QString instructions = partage + QStringLiteral("/Veldarix_Server/Instructions");
    QString resultats = partage + QStringLiteral("/Veldarix_Server/Results");
    QString erreurs = partage + QStringLiteral("/Veldarix_Server/Errors");
    dossiers() {
        for (const QString& d : {instructions, resultats, erreurs, racine.filePath(QStringLiteral("maison")),
                                 racine.filePath(QStringLiteral("config"))})
            QDir().mkpath(d);
        QDir().mkpath(racine.filePath(QStringLiteral("runtime")));
        QFile::setPermissions(racine.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    QProcessEnvironment environnement() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("HOME"), racine.filePath(QStringLiteral("maison")));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), racine.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine.filePath(QStringLiteral("runtime")));
        env.insert(QStringLiteral("VELDARIX_SHARED_DIR"), partage);
        return env;
    }
};

// Waits until the process has written that text on the channel.
bool attend_texte(QProcess& processus, QProcess::ProcessChannel canal, const QByteArray& texte) {
    processus.setReadChannel(canal);
    QByteArray lu;
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!lu.contains(texte) && std::chrono::steady_clock::now() < limite) {
        processus.waitForReadyRead(100);
        lu += canal == QProcess::StandardError ? processus.readAllStandardError()
                                               : processus.readAllStandardOutput();
    }
    return lu.contains(texte);
}

// Counts the answers that arrive in Results, by the file system's own account.
class guetteur_resultats {
  public:
    explicit guetteur_resultats(const QString& resultats)
        : veille_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
        ::inotify_add_watch(veille_, QFile::encodeName(resultats).constData(), IN_MOVED_TO | IN_CLOSE_WRITE);
    }
    ~guetteur_resultats() { ::close(veille_); }
    // Waits until n distinct answers are there, or the time is out; the moment of the last one.
    std::chrono::steady_clock::time_point attend(int n, std::chrono::seconds limite) {
        const auto fin = std::chrono::steady_clock::now() + limite;
        auto derniere = std::chrono::steady_clock::now();
        alignas(inotify_event) char tampon[1 << 16];
        while (static_cast<int>(noms_.size()) < n && std::chrono::steady_clock::now() < fin) {
            const ssize_t lus = ::read(veille_, tampon, sizeof tampon);
            if (lus <= 0) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                continue;
            }
            for (ssize_t i = 0; i < lus;) {
                const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
                if (e->len > 0 && std::strncmp(e->name, "Result_", 7) == 0) {
                    noms_.insert(e->name);
                    derniere = std::chrono::steady_clock::now();
                }
                i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return derniere;
    }

  private:
    int veille_;
    std::set<std::string> noms_;
};

struct issue_rafale {
    double fichiers_par_s = 0;
    int perdus_ou_faux = 0;
};

// One burst against a responder already watching: the clients' threads drop their files, the answers
// are awaited, then checked.
issue_rafale rafale(const dossiers& d, const QByteArray& reponse_attendue) {
    guetteur_resultats guetteur(d.resultats);
    std::atomic<bool> depart{false};
    std::vector<std::thread> clients;
    for (int c = 0; c < nb_clients; ++c) {
        clients.emplace_back([&, c] {
            while (!depart)
                std::this_thread::yield();
            for (int i = 0; i < fichiers_par_client; ++i) {
                const int numero = c * 1000 + i + 1;
                const QByteArray nom =
                    "client" + QByteArray::number(c) + "_" + QByteArray::number(i) + ".txt";
                const QByteArray temporaire = QFile::encodeName(d.instructions) + "/_" + nom;
                QFile fichier(QFile::decodeName(temporaire));
                fichier.open(QIODevice::WriteOnly);
                fichier.write("\xC2\xA7Veldarix\n" + QByteArray::number(numero) + "\nP0100\n" + donnee);
                fichier.close();
                ::rename(temporaire.constData(), (QFile::encodeName(d.instructions) + '/' + nom).constData());
            }
        });
    }
    const auto debut = std::chrono::steady_clock::now();
    depart = true;
    for (std::thread& t : clients)
        t.join();
    const auto fin = guetteur.attend(nb_fichiers, std::chrono::seconds(60));
    issue_rafale issue;
    issue.fichiers_par_s = nb_fichiers / std::chrono::duration<double>(fin - debut).count();
    for (int c = 0; c < nb_clients; ++c) {
        for (int i = 0; i < fichiers_par_client; ++i) {
            QFile resultat(d.resultats + QStringLiteral("/Result_%1.txt").arg(c * 1000 + i + 1));
            if (!resultat.open(QIODevice::ReadOnly) || resultat.readAll() != reponse_attendue)
                ++issue.perdus_ou_faux;
        }
    }
    return issue;
}

QByteArray transcription_attendue() {
    QProcess veldarix;
    veldarix.start(QStringLiteral(VELDARIX_EXECUTABLE),
                   {QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"), QStringLiteral("P0100"),
                    QString::fromLatin1(donnee)});
    veldarix.waitForFinished(10000);
    QByteArray sortie = veldarix.readAllStandardOutput();
    if (sortie.endsWith('\n'))
        sortie.chop(1);
    return sortie;
}

issue_rafale avec_le_serveur(const QByteArray& attendue) {
    dossiers d;
    QProcess serveur;
    serveur.setProcessEnvironment(d.environnement());
    serveur.start(QStringLiteral(VELDARIX_EXECUTABLE), {QStringLiteral("-o")});
    if (!attend_texte(serveur, QProcess::StandardError, "serveur démarré"))
        return {0, nb_fichiers};
    const issue_rafale issue = rafale(d, attendue);
    ::kill(static_cast<pid_t>(serveur.processId()), SIGTERM);
    serveur.waitForFinished(10000);
    return issue;
}

issue_rafale avec_le_pair() {
    dossiers d;
    QProcess pair;
    pair.start(QStringLiteral(REPONDEUR_EXECUTABLE), {d.instructions, d.resultats});
    if (!attend_texte(pair, QProcess::StandardOutput, "pret"))
        return {0, nb_fichiers};
    const issue_rafale issue = rafale(d, donnee);
    ::kill(static_cast<pid_t>(pair.processId()), SIGTERM);
    pair.waitForFinished(10000);
    return issue;
}

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n % 2 == 1 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

void BM_rafale_8_clients_contre_repondeur(benchmark::State& state) {
    const QByteArray attendue = transcription_attendue();
    std::vector<double> serveur;
    std::vector<double> pair;
    int perdus_ou_faux = 0;
    int perdus_par_le_pair = 0;
    for (auto _ : state) {
        const issue_rafale s = avec_le_serveur(attendue);
        const issue_rafale p = avec_le_pair();
        serveur.push_back(s.fichiers_par_s);
        pair.push_back(p.fichiers_par_s);
        perdus_ou_faux += s.perdus_ou_faux;
        perdus_par_le_pair += p.perdus_ou_faux;
        state.SetIterationTime(nb_fichiers / std::max(s.fichiers_par_s, 1.0));
    }
    state.counters["serveur_fichiers_par_s"] = mediane(serveur);
    state.counters["repondeur_fichiers_par_s"] = mediane(pair);
    state.counters["rapport"] = mediane(serveur) / mediane(pair);
    state.counters["perdus_ou_faux"] = perdus_ou_faux;
    state.counters["perdus_par_le_repondeur"] = perdus_par_le_pair;
}
BENCHMARK(BM_rafale_8_clients_contre_repondeur)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
