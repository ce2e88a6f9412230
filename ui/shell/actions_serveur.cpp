#include "ui/shell/actions_serveur.hpp"

#include "server/dossiers_serveur.hpp"
#include "ui/common/w_alerte.hpp"

#include <QDesktopServices>
#include <QUrl>

namespace veldarix::shell {
namespace {

// Through the desktop's service, never a shell: the folder's name cannot run anything.
void ouvre_dossiers_provisoire() {
    serveur::serveur_verifie_cree_dossiers();
    QDesktopServices::openUrl(
        QUrl::fromLocalFile(serveur::serveur_fi_dossier(serveur::mode_localisation::operateur)));
}

void historique_provisoire() {
    w_alerte::instance().message(QStringLiteral(
        "L'historique des erreurs du serveur sera disponible dans une prochaine version de Veldarix."));
}

actions_serveur& installees() {
    static actions_serveur actions{ouvre_dossiers_provisoire, historique_provisoire};
    return actions;
}

} // namespace

const actions_serveur& actions_du_serveur() {
    return installees();
}

void installe_actions_serveur(actions_serveur actions) {
    if (actions.ouvre_dossiers) {
        installees().ouvre_dossiers = std::move(actions.ouvre_dossiers);
    }
    if (actions.montre_historique_erreurs) {
        installees().montre_historique_erreurs = std::move(actions.montre_historique_erreurs);
    }
}

} // namespace veldarix::shell
