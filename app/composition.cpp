/*
 * Moves a whole composition to and from the slots that the lower layers own, one setter or getter
 * per member, and keeps no state of its own. What en_place returns can be given back to installe
 * later to restore those slots. The slots change one after another, not as a single step.
 */
#include "app/composition.hpp"

#include "fonts/hote_polices.hpp"
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/interfaces_shell.hpp"
#include "server/evenements_serveur.hpp"

namespace veldarix::app {

void installe(const composition& implementations) {
    installe_messages(implementations.messages);
    installe_fil_principal(implementations.fil_principal);
    bibliotheque::definit_ouvreur_adresse(implementations.ouvreur_adresse);
    bibliotheque::definit_afficheur_debug(implementations.afficheur_debug);
    serveur::installe_evenements(implementations.evenements);
    installe_application(implementations.application);
    installe_formation(implementations.formation);
    polices_fonctions::definit_hote(implementations.hote_polices);
}

// The values are matched to the struct's members by position, so their order here must follow its
// declaration; a member added at its end and forgotten here would come back empty.
composition en_place() {
    return {messages_installes(),
            fil_principal_installe(),
            bibliotheque::ouvreur_adresse_installe(),
            bibliotheque::afficheur_debug_installe(),
            serveur::evenements_installes(),
            application_en_place(),
            formation_en_place(),
            polices_fonctions::hote_installe()};
}

// The table is kept by hand: a member missing from it is never reported. With only messages and
// fil_principal set, the result holds the six other names, from "ouvreur_adresse" on.
QStringList membres_vides(const composition& c) {
    const std::pair<bool, const char*> membres[] = {
        {c.messages != nullptr, "messages"},
        {c.fil_principal != nullptr, "fil_principal"},
        {static_cast<bool>(c.ouvreur_adresse), "ouvreur_adresse"},
        {static_cast<bool>(c.afficheur_debug), "afficheur_debug"},
        {c.evenements != nullptr, "evenements"},
        {c.application != nullptr, "application"},
        {c.formation != nullptr, "formation"},
        {c.hote_polices != nullptr, "hote_polices"},
    };
    QStringList vides;
    for (const auto& [rempli, nom] : membres) {
        if (!rempli) {
            vides << QString::fromLatin1(nom);
        }
    }
    return vides;
}

} // namespace veldarix::app
