#include "ui/server/preferences_serveur.hpp"

#include "foundation/preferences_emplacements.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/w_alerte.hpp"

namespace veldarix::serveur {

bool serveur_import_export_preferences_serveur(const QString& mode) {
    const auto dossier = preferences::dossier_preferences(mode);
    if (mode == u"import") {
        return dossier && importe_reglages_serveur(*dossier);
    }
    if (!dossier) {
        return false;
    }
    const bool ecrit = exporte_reglages_serveur(*dossier);
    if (!ecrit && app::stade_lancement == 4) {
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
