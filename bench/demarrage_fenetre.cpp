// The start of the windowed program as a user sees it, the real executable on a private X display
// (the offscreen platform when Xvfb is missing): the time from the process start to the splash
// painted (target under 300 ms), to the main window idle once the splash's minimum 1.5 s are over,
// the processor time the program used until each (which a busy machine does not inflate), and the
// resident memory at the end (target under 80 MB).
// BM_premiere_fenetre_contre_fenetre_nue: the same first painted window beside a bare Qt Widgets window
// (bench/pairs/fenetre_nue.cpp) started and painted the same way, the two run in turn on the same display;
// the medians of each and their ratio (target: at most 1.3 times the bare window).

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

struct affichage_prive {
    QProcess xvfb;
    QString numero;
    affichage_prive() {
        if (!QFileInfo::exists(QStringLiteral("/usr/bin/Xvfb"))) {
            return;
        }
        // -noreset: a server left without a client resets, and refuses whoever connects meanwhile.
        xvfb.start(QStringLiteral("/usr/bin/Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                    QStringLiteral("tcp"), QStringLiteral("-noreset")});
        QByteArray lu;
        const QDeadlineTimer limite(10000);
        while (xvfb.waitForStarted(5000) && !lu.contains('\n') && !limite.hasExpired()) {
            xvfb.waitForReadyRead(100);
            lu += xvfb.readAllStandardOutput();
        }
        numero = QString::fromLatin1(lu.trimmed());
    }
    ~affichage_prive() {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
};

// One start: the stages' moments (ns since the launch) and the memory.
std::map<QByteArray, double> un_demarrage(const affichage_prive& affichage,
                                          const QString& executable = QStringLiteral(VELDARIX_EXECUTABLE)) {
    QTemporaryDir racine;
    for (const char* dossier : {"maison", "config", "runtime", "partage"}) {
        QDir().mkpath(racine.filePath(QString::fromLatin1(dossier)));
    }
    QFile::setPermissions(racine.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString mesures = racine.filePath(QStringLiteral("mesures.txt"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), racine.filePath(QStringLiteral("maison")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), racine.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), racine.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("VELDARIX_SHARED_DIR"), racine.filePath(QStringLiteral("partage")));
    env.insert(QStringLiteral("VELDARIX_MESURE_DEMARRAGE"), mesures);
    if (affichage.numero.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("DISPLAY"),
                   QStringLiteral(":0")); // a display is named: the windowed program
    } else {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DISPLAY"), u':' + affichage.numero);
    }
    QProcess programme;
    programme.setProcessEnvironment(env);
    const auto debut = std::chrono::steady_clock::now().time_since_epoch();
    programme.start(executable, {});
    programme.waitForFinished(30000);

    std::map<QByteArray, double> valeurs;
    QFile fichier(mesures);
    if (fichier.open(QIODevice::ReadOnly)) {
        for (const QByteArray& ligne : fichier.readAll().split('\n')) {
            const QList<QByteArray> champs = ligne.split(' ');
            if (champs.size() == 2) {
                valeurs[champs[0]] = champs[1].toDouble();
            }
        }
    }
    const double origine =
        static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(debut).count());
    for (const char* etape : {"splash", "inactive"}) {
        if (valeurs.count(etape) != 0) {
            valeurs[etape] = (valeurs[etape] - origine) / 1e6;
        }
    }
    return valeurs;
}

void demarrage_jusqu_au_splash_et_a_l_inactivite(benchmark::State& state) {
    const affichage_prive affichage;
    double splash = 0;
    double inactive = 0;
    double cpu_splash = 0;
    double cpu_inactive = 0;
    double rss = 0;
    for (auto _ : state) {
        auto valeurs = un_demarrage(affichage);
        splash += valeurs.at("splash");
        inactive += valeurs.at("inactive");
        cpu_splash += valeurs["splash_cpu_ms"];
        cpu_inactive += valeurs["inactive_cpu_ms"];
        rss = std::max(rss, valeurs.count("rss_ko") ? valeurs.at("rss_ko") / 1024 : 0.0);
        state.SetIterationTime(valeurs.at("splash") / 1000);
    }
    state.counters["splash_ms"] = benchmark::Counter(splash, benchmark::Counter::kAvgIterations);
    state.counters["inactive_ms"] = benchmark::Counter(inactive, benchmark::Counter::kAvgIterations);
    state.counters["splash_cpu_ms"] = benchmark::Counter(cpu_splash, benchmark::Counter::kAvgIterations);
    state.counters["inactive_cpu_ms"] = benchmark::Counter(cpu_inactive, benchmark::Counter::kAvgIterations);
    state.counters["rss_Mo"] = rss;
    state.SetLabel(affichage.numero.isEmpty() ? "offscreen" : "Xvfb");
}
BENCHMARK(demarrage_jusqu_au_splash_et_a_l_inactivite)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t n = valeurs.size();
    return n % 2 == 1 ? valeurs[n / 2] : (valeurs[n / 2 - 1] + valeurs[n / 2]) / 2;
}

// In turn, so that a change of the machine's load weighs on both alike.
void BM_premiere_fenetre_contre_fenetre_nue(benchmark::State& state) {
    const affichage_prive affichage;
    std::vector<double> veldarix;
    std::vector<double> nue;
    for (auto _ : state) {
        veldarix.push_back(un_demarrage(affichage)["splash"]);
        nue.push_back(un_demarrage(affichage, QStringLiteral(FENETRE_NUE_EXECUTABLE))["splash"]);
        state.SetIterationTime(veldarix.back() / 1000);
    }
    state.counters["premiere_fenetre_ms"] = mediane(veldarix);
    state.counters["fenetre_nue_ms"] = mediane(nue);
    state.counters["rapport"] = mediane(veldarix) / mediane(nue);
    state.SetLabel(affichage.numero.isEmpty() ? "offscreen" : "Xvfb");
}
BENCHMARK(BM_premiere_fenetre_contre_fenetre_nue)
    ->Iterations(7)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
