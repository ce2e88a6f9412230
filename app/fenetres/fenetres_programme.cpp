/*
 * Runs the installers of the ui parts one after the other, so that a single call puts all their
 * panes and windows in place. None of the calls has its result checked here, and a pane with an
 * installer of its own is reached through this function only once listed in it.
 */
#include "app/fenetres/fenetres_programme.hpp"

#include "ui/column/csp_trans_colonne.hpp"
#include "ui/create/csp_creer_un.hpp"
#include "ui/file/volets_fichier.hpp"
#include "ui/fonts/volets/volets_polices.hpp"
#include "ui/home/volets_accueil.hpp"
#include "ui/increment/volets_increment.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/server/services_serveur.hpp"
#include "ui/server_setup/volets_serveur.hpp"
#include "ui/symbologies/volets_objectif.hpp"
#include "ui/version/petites_fenetres.hpp"

namespace veldarix::app {

void installe_fenetres_programme() {
    installe_petites_fenetres();
    enregistre_volets_objectif();
    enregistre_volet_trans_fichier();
    enregistre_volet_creer_fichier();
    installe_volets_polices();
    enregistre_volets_accueil();
    fenetres_serveur::installe_fenetres_serveur();
    installe_fenetres_sortie();
    enregistre_volet_creer_un();
    enregistre_volets_serveur();
    enregistre_volet_colonne();
}

} // namespace veldarix::app
