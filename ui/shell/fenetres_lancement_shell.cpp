/*
 * Forwards four of the start-up requests to the installed server windows, and answers no value or
 * false when there are none. The full interface is started here instead, through the application
 * object.
 */
#include "ui/shell/fenetres_lancement_shell.hpp"

#include "ui/common/w_alerte.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

namespace veldarix::shell {
namespace {

// Looked up at each call, so a change takes effect at once; the object must outlive its
// installation.
app::interface_fenetres_lancement* fenetres_serveur = nullptr;

} // namespace

void installe_fenetres_lancement_serveur(app::interface_fenetres_lancement* fenetres) {
    fenetres_serveur = fenetres;
}

std::optional<bool> fenetres_lancement_shell::montre_ligne_commande(const QString& recue,
                                                                    const QString& decomposee) {
    return fenetres_serveur != nullptr ? fenetres_serveur->montre_ligne_commande(recue, decomposee) : std::nullopt;
}

std::optional<app::enum_lancement> fenetres_lancement_shell::choisit_lancement() {
    return fenetres_serveur != nullptr ? fenetres_serveur->choisit_lancement() : std::nullopt;
}

bool fenetres_lancement_shell::lance_serveur_seul() {
    // False means either that nothing is installed or that the installed object answered false.
    return fenetres_serveur != nullptr && fenetres_serveur->lance_serveur_seul();
}

bool fenetres_lancement_shell::montre_rapport(const QString& rapport) {
    return fenetres_serveur != nullptr && fenetres_serveur->montre_rapport(rapport);
}

bool fenetres_lancement_shell::lance_toutes_fonctions(const QString& titre_alerte,
                                                      const QString& texte_alerte) {
    application_fenetree* application = application_fenetree::instance();
    // Leaves before the launch document is taken, so it stays with the start-up object.
    if (application == nullptr) {
        return false;
    }
    if (application_ != nullptr) {
        // Handed over before the start begins, and emptied at the source so that only one object
        // still holds it.
        application->fi_lecture_lancement = std::exchange(application_->fi_lecture_lancement, QString());
    }
    application->lancement_toutes_fonctions_en_tempo_apropos();
    // The text alone decides: a title with an empty text shows no alert.
    if (!texte_alerte.isEmpty()) {
        w_alerte::instance().proposition_multi_boutons_titre(titre_alerte, texte_alerte, QStringLiteral("OK"),
                                                             QString(), QString());
    }
    return true;
}

} // namespace veldarix::shell
