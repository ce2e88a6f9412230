#include "app/evenements_application.hpp"

#include "app/lancement.hpp"

namespace veldarix::app {

serveur::cadre_execution evenements_application::cadre() const {
    switch (lancement_reel.load()) {
    case enum_lancement::ligne_commande:
        return serveur::cadre_execution::ligne_commande;
    case enum_lancement::fichier:
        return serveur::cadre_execution::fichier_au_lancement;
    case enum_lancement::toutes_fonctions:
        return serveur::cadre_execution::interface_complete;
    default:
        return serveur::cadre_execution::autre;
    }
}

bool evenements_application::fenetre_prete() const {
    const enum_stade_lancement stade = stade_lancement.load();
    // The server alone answers from the moment it holds the session, before its window is set up on the
    // main thread, where what is handed to the window runs once it is: an order to show it that comes
    // meanwhile is not lost. The full interface and the choice of launch mode show their window anyway.
    return stade == enum_stade_lancement::toutes_fonctions ||
           stade == enum_stade_lancement::fenetre_serveur ||
           stade == enum_stade_lancement::serveur_seul_en_cours ||
           stade == enum_stade_lancement::rapport_erreur ||
           (stade == enum_stade_lancement::en_cours && lancement_reel == enum_lancement::serveur_seul);
}

} // namespace veldarix::app
