// The server with its error list window open, under load: 8 client processes drop 2000 requests, a
// tenth of them malformed, while the scanning thread answers them and the window merges the errors
// once a second. Reports the longest stall of the event loop (the gap between two ticks of a 10 ms
// timer, less 10 ms, once the window has painted), the errors the window shows and the errors shown
// more than once.

#include "app/lancement.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/scrutation.hpp"
#include "server/serveur_etat.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/evenements_fenetres.hpp"
#include "ui/server/w_serveur_erreurs_liste.hpp"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int clients = 8;
constexpr int par_client = 250;

QByteArray requete(int numero) {
    if (numero % 10 == 0) {
        return "sans entête " + QByteArray::number(numero);
    }
    return "\xC2\xA7Veldarix\n" + QByteArray::number(numero) + "\nP0100\n400638133393";
}

// A client process: waits for the go, then drops its requests as a careful client does.
[[noreturn]] void client(int numero_client, const QByteArray& dossier, int depart) {
    std::vector<std::pair<QByteArray, QByteArray>> envois;
    for (int n = numero_client; n <= clients * par_client; n += clients) {
        envois.emplace_back("r" + QByteArray::number(n) + ".txt", requete(n));
    }
    char go = 0;
    if (::read(depart, &go, 1) != 1) {
        ::_exit(2);
    }
    for (const auto& [nom, octets] : envois) {
        const QByteArray temporaire = dossier + "/_" + nom;
        const int d = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (d < 0 || ::write(d, octets.constData(), static_cast<size_t>(octets.size())) != octets.size()) {
            ::_exit(3);
        }
        ::close(d);
        if (::rename(temporaire.constData(), (dossier + "/" + nom).constData()) != 0) {
            ::_exit(4);
        }
    }
    ::_exit(0);
}

void ServeurChargeAvecFenetre(benchmark::State& state) {
    using namespace veldarix;
    QTemporaryDir racine;
    qputenv("VELDARIX_SHARED_DIR", racine.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (racine.path() + "/config").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QDir().mkpath(racine.path() + "/config/Veldarix");
    serveur::serveur_verifie_cree_dossiers();
    const QDir instructions(serveur::serveur_fi_dossier_instructions(serveur::mode_localisation::operateur));

    // The clients are forked while this process has one thread; they wait for the go.
    int tube[2];
    if (::pipe(tube) != 0) {
        state.SkipWithError("pipe");
        return;
    }
    std::vector<pid_t> enfants;
    for (int c = 1; c <= clients; ++c) {
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            ::close(tube[1]);
            client(c, QFile::encodeName(instructions.path()), tube[0]);
        }
        enfants.push_back(enfant);
    }
    ::close(tube[0]);

    int argc = 1;
    char nom[] = "bench";
    char* argv[] = {nom, nullptr};
    QApplication application(argc, argv);
    evenements_fenetres affichage;
    shell::installe_affichage_serveur(&affichage);
    shell::evenements_fenetre evenements;
    serveur::installe_evenements(&evenements);
    app::lancement_reel = app::enum_lancement::serveur_seul;
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_permanente;
    serveur::montre_historique_erreurs();
    w_serveur_erreurs_liste& fenetre = w_serveur_erreurs_liste::instance();
    serveur::serveur_run_en_thread();

    QElapsedTimer horloge;
    horloge.start();
    qint64 dernier = 0;
    qint64 pire_ecart = 0;
    QTimer pouls;
    QObject::connect(&pouls, &QTimer::timeout, [&] {
        const qint64 maintenant = horloge.elapsed();
        pire_ecart = std::max(pire_ecart, maintenant - dernier);
        dernier = maintenant;
    });
    pouls.start(10);
    // The window's first painting (fonts, backing store) is a start-up cost, not the load's.
    QElapsedTimer mise_en_route;
    mise_en_route.start();
    while (mise_en_route.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }

    for (auto _ : state) {
        const char go[clients] = {};
        if (::write(tube[1], go, clients) != clients) {
            state.SkipWithError("go");
            break;
        }
        horloge.restart();
        dernier = 0;
        pire_ecart = 0;
        // Until every request has gone from the folder and every error is in the window.
        QElapsedTimer limite;
        limite.start();
        while (limite.elapsed() < 120000 &&
               (!instructions.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot) ||
                fenetre.journal().nb_erreurs() < clients * par_client / 10)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
        state.SetIterationTime(static_cast<double>(horloge.elapsed()) / 1000);
    }
    for (const pid_t enfant : enfants) {
        ::waitpid(enfant, nullptr, 0);
    }
    serveur::serveur_arrete_scan(std::chrono::seconds(5));

    // Each malformed file named in exactly one row.
    std::map<QString, int> vues;
    const QRegularExpression nom_fichier(QStringLiteral("r\\d+\\.txt"));
    for (const serveur::ligne_journal& ligne : fenetre.journal().lignes()) {
        const auto trouve = nom_fichier.match(ligne.texte);
        if (trouve.hasMatch()) {
            ++vues[trouve.captured()];
        }
    }
    int doublons = 0;
    for (const auto& [fichier, fois] : vues) {
        doublons += fois > 1 ? 1 : 0;
    }
    state.counters["pire_blocage_ms"] = static_cast<double>(std::max<qint64>(0, pire_ecart - 10));
    state.counters["erreurs_montrees"] = static_cast<double>(fenetre.journal().nb_erreurs());
    state.counters["fichiers_nommes"] = static_cast<double>(vues.size());
    state.counters["montrees_deux_fois"] = doublons;
    state.counters["rangees"] = fenetre.lb_erreurs()->topLevelItemCount();
    serveur::installe_evenements(nullptr);
    shell::installe_affichage_serveur(nullptr);
    delete &fenetre;
}
BENCHMARK(ServeurChargeAvecFenetre)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
