#include "app/choix_application.hpp"

#include "app/ligne_commande.hpp"
#include "app/presse_papier.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"

namespace veldarix::app {

bool ligne_peut_ouvrir_interface(const QStringList& arguments) {
    const ligne_commande ligne = decoupe_ligne_commande(arguments);
    if (ligne.items.isEmpty() || ligne.forme == forme_ligne_commande::chemin) {
        return true;
    }
    if (ligne.items.size() != 1) {
        return false;
    }
    const QString& item = ligne.items.front();
    for (const char* option : {"-o", "-w", "-a", "-r", "-@"}) {
        if (est_option(item, option)) {
            return true;
        }
    }
    return false;
}

bool demande_fenetres(const QStringList& arguments) {
    if (!affichage_disponible()) {
        return false;
    }
    if (ligne_peut_ouvrir_interface(arguments)) {
        return true;
    }
    // The received command line is shown before any instant form runs.
    const auto dossier = preferences::dossier_preferences(QStringLiteral("import"));
    return dossier && serveur::importe_reglages_serveur(*dossier) &&
           serveur::serveur_afficher_ligne_commande != 0;
}

} // namespace veldarix::app
