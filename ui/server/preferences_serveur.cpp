/*
 * Passes a settings import or export to the application layer and returns its result; a failed
 * export also raises the alert at the toutes_fonctions stage, while a failed import shows only in
 * the return value.
 */
#include "ui/server/preferences_serveur.hpp"

#include "app/choix_application.hpp"
#include "app/lancement.hpp"

#include "ui/common/w_alerte.hpp"

namespace veldarix::serveur {

bool serveur_import_export_preferences_serveur(preferences::mode_preferences mode) {
    if (mode == preferences::mode_preferences::importe) {
        return app::importe_reglages_application();
    }
    // Every mode other than importe ends here and writes.
    const bool ecrit = app::exporte_reglages_application();
    if (!ecrit && app::stade_lancement == app::enum_stade_lancement::toutes_fonctions) {
        alerte_reglages_non_enregistres();
    }
    return ecrit;
}

void alerte_reglages_non_enregistres() {
    w_alerte::instance().proposition_multi_boutons_titre(
        QStringLiteral("Veldarix Serveur"), texte_reglages_non_enregistres, QStringLiteral("OK"), QString(),
        QString(), QStringLiteral("prefs_serveur"));
}

} // namespace veldarix::serveur
