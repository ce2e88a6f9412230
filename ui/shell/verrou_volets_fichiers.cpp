/*
 * Spreads one file pane's new state to the other file pane, then to the chooser and the options
 * pane, and ends early when the other file pane already agrees.
 */
#include "ui/shell/verrou_volets_fichiers.hpp"

#include "ui/common/apres_modales.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

namespace veldarix::shell {

void miroir_volets_fichiers(std::int64_t autre_contenu, bool actif) {
    // Set ahead of the early returns, so the hold follows actif even with no window in place or
    // the other pane already switched.
    retient_pour_travail(!actif);
    const w_main* fenetre = w_main::courante();
    if (fenetre == nullptr) {
        return;
    }
    classe_page* autre = fenetre->page(autre_contenu);
    auto* autre_fichier = dynamic_cast<volet_fichier*>(autre);
    if (autre_fichier != nullptr && autre->interface_active() == actif) {
        return;
    }
    if (autre_fichier != nullptr) {
        autre_fichier->definir_interface_active(actif);
        autre_fichier->desactiver_annuler();
    }
    for (const std::int64_t contenu : {contenu::objectif_codage, contenu::objectif_options}) {
        if (auto* volet = fenetre->page_de<volet_verrouillable>(contenu)) {
            volet->activer_interface(actif);
        }
    }
}

} // namespace veldarix::shell
