/*
 * Hands the shell one factory for each of the two server panes; no pane is built during
 * registration, but only when its factory is called, with the parent supplied then.
 */
#include "ui/server_setup/volets_serveur.hpp"

#include "ui/server_setup/cp_serveur_programmer.hpp"
#include "ui/server_setup/csp_serveur_parametrer.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/registre_pages.hpp"

namespace veldarix {

void enregistre_volets_serveur() {
    shell::enregistre_page(shell::contenu::serveur_parametrer, [](QWidget* parent) {
        return new serveur_programmer::csp_serveur_parametrer(parent);
    });
    shell::enregistre_page(shell::contenu::serveur_programmer, [](QWidget* parent) {
        return new serveur_programmer::cp_serveur_programmer(parent);
    });
}

} // namespace veldarix
