/*
 * Registers one factory per font pane under its content number. Nothing is built here: each lambda
 * creates its pane when called, and a non-null parent then owns it.
 */
#include "ui/fonts/volets/volets_polices.hpp"

#include "ui/fonts/volets/csp_polices_auto.hpp"
#include "ui/fonts/volets/csp_polices_manu.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"

namespace veldarix {

void installe_volets_polices() {
    shell::enregistre_page(shell::contenu::polices_manu,
                           [](QWidget* parent) { return new csp_polices_manu(parent); });
    shell::enregistre_page(shell::contenu::polices_auto,
                           [](QWidget* parent) { return new csp_polices_auto(parent); });
}

} // namespace veldarix
