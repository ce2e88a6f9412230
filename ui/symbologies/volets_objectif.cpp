/*
 * Registers one factory for the chooser pane and one for the options pane under their content
 * numbers; no pane is built until a factory is called with a parent.
 */
#include "ui/symbologies/volets_objectif.hpp"

#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"
#include "ui/symbologies/csp_objectif_codage.hpp"
#include "ui/symbologies/csp_objectif_options_1D.hpp"

namespace veldarix {

void enregistre_volets_objectif() {
    shell::enregistre_page(shell::contenu::objectif_codage,
                           [](QWidget* parent) { return new csp_objectif_codage(parent); });
    shell::enregistre_page(shell::contenu::objectif_options,
                           [](QWidget* parent) { return new csp_objectif_options_1D(parent); });
}

} // namespace veldarix
