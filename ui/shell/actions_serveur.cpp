/*
 * Keeps one shared pair of actions that starts with functions doing nothing, so that callers can
 * run either without testing it.
 */
#include "ui/shell/actions_serveur.hpp"

namespace veldarix::shell {
namespace {

actions_serveur& installees() {
    static actions_serveur actions{[] {}, [] {}};
    return actions;
}

} // namespace

const actions_serveur& actions_du_serveur() {
    return installees();
}

void installe_actions_serveur(actions_serveur actions) {
    // An empty function is skipped and the action in place stays: calling an empty std::function
    // would throw. One action can thus be replaced without the other.
    if (actions.ouvre_dossiers) {
        installees().ouvre_dossiers = std::move(actions.ouvre_dossiers);
    }
    if (actions.montre_historique_erreurs) {
        installees().montre_historique_erreurs = std::move(actions.montre_historique_erreurs);
    }
}

} // namespace veldarix::shell
