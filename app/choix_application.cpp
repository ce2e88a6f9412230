#include "app/choix_application.hpp"

#include "app/lancement.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"

namespace veldarix::app {

bool importe_reglages_application() {
    const auto dossier = preferences::dossier_preferences(preferences::mode_preferences::importe);
    auto lancement = static_cast<std::int64_t>(lancement_selon_preferences_operateur.load());
    const bool lu = dossier && serveur::importe_reglages_serveur(*dossier, lancement);
    lancement_selon_preferences_operateur = static_cast<enum_lancement>(lancement);
    return lu;
}

bool exporte_reglages_application() {
    const auto dossier = preferences::dossier_preferences(preferences::mode_preferences::exporte);
    auto lancement = static_cast<std::int64_t>(lancement_selon_preferences_operateur.load());
    const bool ecrit = dossier && serveur::exporte_reglages_serveur(*dossier, lancement);
    lancement_selon_preferences_operateur = static_cast<enum_lancement>(lancement);
    return ecrit;
}

bool ligne_commande_a_montrer() {
    return importe_reglages_application() && serveur::serveur_afficher_ligne_commande != 0;
}

} // namespace veldarix::app
