// The windowed program as a module of its own (lib/veldarix/ beside bin/), which main loads only when
// a window may open: the instant command lines and the windowless server, which do not load it, map
// Qt Core and none of Qt Gui, Qt Widgets and their display libraries.

#include "app/chargement_fenetres.hpp"
#include "server/scrutation.hpp"
#include "ui/column/csp_trans_colonne.hpp"
#include "ui/create/csp_creer_un.hpp"
#include "ui/file/volets_fichier.hpp"
#include "ui/fonts/volets/volets_polices.hpp"
#include "ui/home/volets_accueil.hpp"
#include "ui/increment/volets_increment.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/server/services_serveur.hpp"
#include "ui/server_setup/volets_serveur.hpp"
#include "ui/shell/programme_fenetre.hpp"
#include "ui/symbologies/volets_objectif.hpp"
#include "ui/version/petites_fenetres.hpp"

#include <QtGlobal>

#include <chrono>
#include <cstdlib>
#include <type_traits>

extern "C" Q_DECL_EXPORT int veldarix_programme_fenetre(int* argc, char** argv) {
    // The panes and small windows built so far take the place of their stand-ins.
    veldarix::installe_petites_fenetres();
    veldarix::enregistre_volets_objectif();
    veldarix::enregistre_volet_trans_fichier();
    veldarix::enregistre_volet_creer_fichier();
    veldarix::installe_volets_polices();
    veldarix::enregistre_volets_accueil();
    veldarix::fenetres_serveur::installe_fenetres_serveur();
    veldarix::installe_fenetres_sortie();
    veldarix::enregistre_volet_creer_un();
    veldarix::enregistre_volets_serveur();
    veldarix::enregistre_volet_colonne();
    // A display that goes away ends the windowed program by exit(): the scanning thread is stopped
    // first, so that the server ends instead of aborting on a thread still running.
    std::atexit([] { veldarix::serveur::serveur_arrete_scan(std::chrono::seconds(1)); });
    return veldarix::shell::programme_fenetre(*argc, argv);
}

static_assert(std::is_same_v<decltype(&veldarix_programme_fenetre), veldarix::app::programme_fenetre_module>);
