// What a launch pays to find the server that holds the session, the whole process from its start to its
// exit (medians of the runs, the machine's load beside them): the look at the session waits for nothing, so
// these cost what the launch's own work costs.
// - a second "veldarix" with a display, handing over to the first, which runs with its windows on a
//   private X display (Xvfb) (target: under 60 ms);
// - "veldarix -o" refused beside a server without windows (target: under 30 ms);
// - "veldarix -q" stopping a server without windows, from its start to its end once the server has ended
//   (target: under 60 ms).
// The preferences and shared folders are temporary; standard outputs and errors go to /dev/null.

#include "bench/soutien/cote_a_cote.hpp"
#include "bench/soutien/processus.hpp"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

namespace {

using veldarix::bancs::charge_machine;
using veldarix::bancs::duree;
using veldarix::bancs::mediane;

constexpr int runs = 15;

std::string executable() {
    return (QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -3) +
            QStringLiteral("/app/veldarix"))
        .toStdString();
}

// Temporary folders of their own, and a display named or none.
class banc_session {
  public:
    explicit banc_session(const QString& affichage = {}) {
        for (const char* dossier : {"maison", "config", "runtime", "partage"}) {
            QDir().mkpath(racine_.filePath(QString::fromLatin1(dossier)));
        }
        QFile::setPermissions(racine_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env_ = QProcessEnvironment::systemEnvironment();
        for (const char* nom : {"DISPLAY", "WAYLAND_DISPLAY"}) {
            env_.remove(QString::fromLatin1(nom));
        }
        env_.insert(QStringLiteral("HOME"), racine_.filePath(QStringLiteral("maison")));
        env_.insert(QStringLiteral("XDG_CONFIG_HOME"), racine_.filePath(QStringLiteral("config")));
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine_.filePath(QStringLiteral("runtime")));
        env_.insert(QStringLiteral("VELDARIX_SHARED_DIR"), racine_.filePath(QStringLiteral("partage")));
        env_.insert(QStringLiteral("VELDARIX_SITE_ROOT"), QStringLiteral("http://127.0.0.1:9/"));
        if (affichage.isEmpty()) {
            env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        } else {
            env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            env_.insert(QStringLiteral("DISPLAY"), affichage);
        }
        for (const QString& variable : env_.toStringList()) {
            variables_.push_back(variable.toStdString());
        }
        for (std::string& variable : variables_) {
            pointeurs_.push_back(variable.data());
        }
        pointeurs_.push_back(nullptr);
    }

    // The seconds of one launch to its end; false in `reussi` where it did not end with the status expected.
    double lance(const std::vector<std::string>& arguments, bool zero_attendu, bool& reussi) const {
        bool zero = false;
        const double secondes = duree([&] {
            zero = veldarix::bancs::lance_processus(executable(), arguments, pointeurs_.data(), true);
        });
        reussi = reussi && zero == zero_attendu;
        return secondes;
    }

    void demarre(QProcess& programme, const QStringList& arguments) const {
        programme.setProcessEnvironment(env_);
        programme.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        programme.start(QString::fromStdString(executable()), arguments);
    }

    // Whether a server holds the session, as a look sees it: its lock held exclusive.
    bool session_tenue() const {
        const QByteArray chemin = QFile::encodeName(
            racine_.filePath(QStringLiteral("partage/.org.veldarix.Veldarix.veldarix_6.1_0.tmp")));
        const int d = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC);
        const bool tenue = d >= 0 && ::flock(d, LOCK_SH | LOCK_NB) != 0;
        if (d >= 0) {
            ::close(d);
        }
        return tenue;
    }

    // Waits for the condition, 30 s at most.
    template <typename Condition> static bool attend(Condition condition) {
        const QDeadlineTimer limite(30000);
        while (!condition() && !limite.hasExpired()) {
            QThread::msleep(10);
        }
        return condition();
    }

    // A server without windows started and serving: its start line said.
    bool serveur_en_marche(QProcess& serveur) const {
        demarre(serveur, {QStringLiteral("-o")});
        QByteArray erreurs;
        return serveur.waitForStarted(10000) && attend([&] {
                   serveur.waitForReadyRead(10);
                   erreurs += serveur.readAllStandardError();
                   return erreurs.contains("serveur démarré");
               });
    }

  private:
    QTemporaryDir racine_;
    QProcessEnvironment env_;
    std::vector<std::string> variables_;
    std::vector<char*> pointeurs_;
};

void arrete(QProcess& programme) {
    programme.terminate();
    if (!programme.waitForFinished(20000)) {
        programme.kill();
        programme.waitForFinished(5000);
    }
}

void conclut(benchmark::State& etat, const std::vector<double>& durees, bool reussi) {
    if (!reussi) {
        etat.SkipWithError("a launch did not end as expected");
        return;
    }
    etat.counters["mediane_ms"] = mediane(durees) * 1000;
    etat.counters["charge"] = charge_machine();
}

void BM_second_lancement_fenetre_confie_au_premier(benchmark::State& etat) {
    QProcess xvfb;
    xvfb.start(QStringLiteral("/usr/bin/Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                QStringLiteral("tcp"), QStringLiteral("-noreset")});
    QByteArray numero;
    const QDeadlineTimer limite(30000);
    while (xvfb.waitForStarted(5000) && !numero.contains('\n') && !limite.hasExpired()) {
        xvfb.waitForReadyRead(100);
        numero += xvfb.readAllStandardOutput();
    }
    if (!numero.contains('\n')) {
        etat.SkipWithError("Xvfb did not start");
        return;
    }
    const banc_session banc(u':' + QString::fromLatin1(numero.trimmed()));
    QProcess premier;
    banc.demarre(premier, {});
    // Its windows loaded: a second launch hands over to it rather than saying it runs without windows.
    const bool pret = premier.waitForStarted(10000) && banc_session::attend([&] {
                          QFile carte(QStringLiteral("/proc/%1/maps").arg(premier.processId()));
                          return banc.session_tenue() && carte.open(QIODevice::ReadOnly) &&
                                 carte.readAll().contains("libveldarix-fenetres");
                      });
    std::vector<double> durees;
    bool reussi = pret;
    for (auto _ : etat) {
        for (int i = 0; reussi && i < runs; ++i) {
            durees.push_back(banc.lance({}, true, reussi));
        }
    }
    arrete(premier);
    xvfb.terminate();
    xvfb.waitForFinished(5000);
    conclut(etat, durees, reussi);
}
BENCHMARK(BM_second_lancement_fenetre_confie_au_premier)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_o_refuse_a_cote_d_un_serveur(benchmark::State& etat) {
    const banc_session banc;
    QProcess serveur;
    bool reussi = banc.serveur_en_marche(serveur);
    std::vector<double> durees;
    for (auto _ : etat) {
        for (int i = 0; reussi && i < runs; ++i) {
            durees.push_back(banc.lance({"-o"}, false, reussi));
        }
    }
    arrete(serveur);
    conclut(etat, durees, reussi);
}
BENCHMARK(BM_o_refuse_a_cote_d_un_serveur)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_q_arrete_un_serveur(benchmark::State& etat) {
    const banc_session banc;
    std::vector<double> durees;
    bool reussi = true;
    for (auto _ : etat) {
        for (int i = 0; reussi && i < runs; ++i) {
            QProcess serveur;
            reussi = banc.serveur_en_marche(serveur);
            if (reussi) {
                durees.push_back(banc.lance({"-q"}, true, reussi));
            }
            reussi = serveur.waitForFinished(20000) && reussi;
            arrete(serveur);
        }
    }
    conclut(etat, durees, reussi);
}
BENCHMARK(BM_q_arrete_un_serveur)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
