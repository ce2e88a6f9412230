#include "ui/server/services_serveur.hpp"

#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/dossiers_operateur.hpp"
#include "ui/server/w_serveur_documentation.hpp"
#include "ui/shell/actions_serveur.hpp"
#include "ui/shell/fenetres_annexes.hpp"

namespace veldarix::fenetres_serveur {

void installe_fenetres_serveur() {
    shell::installe_actions_serveur({serveur::serveur_ouvre_dossiers, serveur::montre_historique_erreurs});
    shell::installe_fabrique_annexe(shell::annexe::serveur_documentation,
                                    [] { return &w_serveur_documentation::instance(); });
}

} // namespace veldarix::fenetres_serveur
