// The column pane's whole round trip on 10,000 cells, in the main window as the user runs it: the
// clipboard column imported, transcribed and exported back by one action. Measured: the time from
// the action to the pane ready again (target under 1 s), and the longest time the window's event loop
// went without turning meanwhile (target under 100 ms), taken from a timer that asks to run every
// millisecond; beside it, the most processor time the main thread spent between two turns, which a
// busy machine does not inflate.

#include "foundation/interface_messages.hpp"
#include "tests/support/factices.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/column/actions_colonne.hpp"
#include "ui/column/csp_trans_colonne.hpp"
#include "ui/column/table_colonnes.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/shell/application_qt.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/w_main.hpp"
#include "ui/symbologies/volets_objectif.hpp"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

using namespace veldarix;

namespace {

qint64 temps_processeur_du_fil_ns() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<qint64>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

QString colonne_de(int cellules) {
    QStringList lignes;
    for (int i = 0; i < cellules; ++i)
        lignes << QStringLiteral("CODE%1").arg(i);
    // One cell in ten in error for Code 39 (lower case): the error list has its share of work.
    for (int i = 0; i < cellules; i += 10)
        lignes[i] = lignes[i].toLower();
    return lignes.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void BM_ColonneAllerRetour(benchmark::State& state) {
    essais::messages_factices messages;
    installe_messages(&messages);
    transcription_partage::numero_codage_appli = 3;
    enregistre_volets_objectif();
    enregistre_volet_colonne();
    shell::w_main fenetre;
    fenetre.maj_depuis(mot_maj::init);
    fenetre.show();
    fenetre.montrer(shell::contenu::trans_colonne, 0);
    auto& volet = *fenetre.page_de<csp_trans_colonne>(shell::contenu::trans_colonne);
    volet.actions_multiples = true;
    const QString colonne = colonne_de(static_cast<int>(state.range(0)));

    double plus_long_arret_ms = 0;
    double plus_long_travail_ms = 0;
    for (auto _ : state) {
        QGuiApplication::clipboard()->setText(colonne);
        QElapsedTimer chrono;
        QElapsedTimer depuis_le_dernier_tour;
        qint64 plus_long_ns = 0;
        qint64 plus_long_travail_ns = 0;
        qint64 processeur_au_dernier_tour = temps_processeur_du_fil_ns();
        QEventLoop boucle;
        QTimer battement;
        battement.setInterval(1);
        QObject::connect(&battement, &QTimer::timeout, [&] {
            plus_long_ns = std::max(plus_long_ns, depuis_le_dernier_tour.nsecsElapsed());
            depuis_le_dernier_tour.start();
            const qint64 processeur = temps_processeur_du_fil_ns();
            plus_long_travail_ns = std::max(plus_long_travail_ns, processeur - processeur_au_dernier_tour);
            processeur_au_dernier_tour = processeur;
            if (volet.interface_active() && !volet.jt_colonnes()->run_en_cours())
                boucle.quit();
        });
        chrono.start();
        depuis_le_dernier_tour.start();
        battement.start();
        volet.lancer_action(colonne::action::importer_transcrire_exporter);
        boucle.exec();
        state.SetIterationTime(static_cast<double>(chrono.nsecsElapsed()) / 1e9);
        plus_long_arret_ms = std::max(plus_long_arret_ms, static_cast<double>(plus_long_ns) / 1e6);
        plus_long_travail_ms =
            std::max(plus_long_travail_ms, static_cast<double>(plus_long_travail_ns) / 1e6);
        if (volet.modele()->rowCount() != state.range(0) ||
            QGuiApplication::clipboard()->text().count(u'\n') + 1 != state.range(0))
            state.SkipWithError("the column did not make the whole round trip");
    }
    state.counters["plus_long_arret_ms"] = plus_long_arret_ms;
    state.counters["plus_long_travail_ms"] = plus_long_travail_ms;
    installe_messages(nullptr);
}
BENCHMARK(BM_ColonneAllerRetour)->Arg(10'000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    shell::application_qt application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
