/*
 * Registers a factory that builds a csp_creer_fichier, with the parent it is given, as the page of
 * contenu::creer_fichier.
 */
#include "ui/increment/volets_increment.hpp"

#include "ui/increment/csp_creer_fichier.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"

namespace veldarix {

void enregistre_volet_creer_fichier() {
    shell::enregistre_page(shell::contenu::creer_fichier,
                           [](QWidget* parent) { return new csp_creer_fichier(parent); });
}

} // namespace veldarix
