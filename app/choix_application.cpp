#include "app/choix_application.hpp"

#include "app/evenements_sans_fenetre.hpp"
#include "app/lancement.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "server/reglages_serveur.hpp"
#include "server/serveur_etat.hpp"
#include "server/session.hpp"

#include <QDir>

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

bool acquiert_reglages_application(const ligne_commande& ligne) {
    // The server settings file carries the preferred mode: 2, 3 or 5 once accepted, 0 when refused.
    if (importe_reglages_application()) {
        return true;
    }
    // Where none was read, or one refused, the defaults are in memory already.
    if (ligne.items.size() == 1 && est_option(ligne.items[0], "-q")) {
        lancement_selon_preferences_operateur = enum_lancement::toutes_fonctions;
        return true;
    }
    // A damaged file is kept aside rather than refusing every later command line.
    const auto dossier = preferences::dossier_preferences(preferences::mode_preferences::importe);
    const QString refuse = dossier ? serveur::fichier_reglages_a_lire(*dossier) : QString();
    const QString mis_de_cote = refuse.isEmpty() ? QString() : serveur::met_de_cote_reglages(refuse);
    if (!refuse.isEmpty() && mis_de_cote.isEmpty()) {
        return false; // it stays: the defaults are in force for this run only
    }
    // A fresh installation, or a damaged file set aside: the settings file is created with the
    // defaults, so that the command line is carried out.
    lancement_selon_preferences_operateur = enum_lancement::toutes_fonctions;
    if (!exporte_reglages_application()) {
        lancement_selon_preferences_operateur = enum_lancement::aucun;
        return false;
    }
    if (!mis_de_cote.isEmpty()) {
        ecrit_erreur_standard(
            QStringLiteral("le fichier des réglages du serveur «\u00A0%1\u00A0» était "
                           "endommagé\u00A0; il a été gardé sous le nom «\u00A0%2\u00A0» et "
                           "les réglages par défaut ont été rétablis.")
                .arg(QDir::toNativeSeparators(refuse), QDir::toNativeSeparators(mis_de_cote)));
    }
    return true;
}

bool session_tenue_ailleurs() {
    return serveur::serveur_mutex_session_permanente(serveur::session_teste) &&
           serveur::serveur_obstacle_session().isEmpty();
}

bool fenetres_selon_reglages(const ligne_commande& ligne) {
    if (!acquiert_reglages_application(ligne)) {
        return !ligne.items.isEmpty() && !session_tenue_ailleurs();
    }
    return serveur::serveur_afficher_ligne_commande != 0;
}

} // namespace veldarix::app
