/*
 * Registers, for the content trans_fichier, a function that builds the pane as a child of the
 * given parent.
 */
#include "ui/file/volets_fichier.hpp"

#include "ui/file/csp_trans_fichier.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"

namespace veldarix {

void enregistre_volet_trans_fichier() {
    shell::enregistre_page(shell::contenu::trans_fichier,
                           [](QWidget* parent) { return new csp_trans_fichier(parent); });
}

} // namespace veldarix
