// The manual font pane's tree of the 141 barcode fonts, every one installed: listed by name with each
// status asked of the font engine and painted, and the pane shown again (the active fonts read anew,
// every status asked again, painted). Temporary HOME, XDG folders and fontconfig configuration; the
// offscreen platform. Target: the tree shows in under 100 ms.
#include "fonts/dossiers_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "ui/fonts/volets/csp_polices_manu.hpp"
#include "ui/fonts/volets/liste_polices.hpp"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace veldarix;
using namespace veldarix::polices_fonctions;

namespace {

struct environnement {
    QTemporaryDir racine;
    environnement() {
        const QString home = racine.filePath("home");
        const QString utilisateur = home + "/.local/share/fonts";
        QDir().mkpath(utilisateur);
        QDir().mkpath(racine.filePath("ordinateur"));
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home + "/.local/share"));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home + "/.cache"));
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(racine.path()));
        QFile conf(racine.filePath("fonts.conf"));
        conf.open(QIODevice::WriteOnly);
        conf.write(("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + utilisateur + "</dir><dir>" +
                    racine.filePath("ordinateur") + "</dir><cachedir>" + home +
                    "/.cache/fontconfig</cachedir></fontconfig>\n")
                       .toUtf8());
        conf.close();
        qputenv("FONTCONFIG_FILE", QFile::encodeName(conf.fileName()));
        definit_emplacements_polices(racine.filePath("ordinateur"), utilisateur);
        definit_droits_polices(4);
        configuration_a_reconstruire();
        maj_t_polices_actives();
    }
};

// Once: the temporary setup (before Qt reads any font), the application object, the fonts installed.
bool prepare() {
    static environnement env;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char nom[] = "bench";
    static char* argv[] = {nom, nullptr};
    static QApplication qt(argc, argv);
    static const bool installees = [] {
        installe_polices(toutes_les_polices(), statut_utilisateur_veldarix, depuis_creer_un);
        while (installation_en_cours().verification_en_attente)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        return installation_en_cours().ipst_nb_succes == 141;
    }();
    return installees;
}

void BM_Arbre141PolicesParNoms(benchmark::State& etat) {
    if (!prepare())
        etat.SkipWithError("the fonts could not be installed");
    csp_polices_manu volet;
    volet.popup_lister_par()->setCurrentIndex(1);
    volet.show();
    for (auto _ : etat) {
        volet.lister_selon_popup();
        benchmark::DoNotOptimize(volet.grab());
    }
    if (volet.lb_polices()->topLevelItemCount() != 141 ||
        volet.lb_polices()->topLevelItem(0)->text(2) != "dossier Veldarix utilisateur")
        etat.SkipWithError("the tree does not show the 141 installed fonts");
}

void BM_Arbre141PolicesMontrer(benchmark::State& etat) {
    if (!prepare())
        etat.SkipWithError("the fonts could not be installed");
    csp_polices_manu volet;
    volet.popup_lister_par()->setCurrentIndex(1);
    volet.show();
    for (auto _ : etat) {
        configuration_a_reconstruire(); // as after a change of the font folders
        volet.montrer();
        benchmark::DoNotOptimize(volet.grab());
    }
}

} // namespace

BENCHMARK(BM_Arbre141PolicesParNoms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Arbre141PolicesMontrer)->Unit(benchmark::kMillisecond);
