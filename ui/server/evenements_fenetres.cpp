#include "ui/server/evenements_fenetres.hpp"

#include "server/restauration_etat.hpp"
#include "server/serveur_etat.hpp"
#include "ui/common/interfaces_shell.hpp"
#include "ui/common/messages_alerte.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QWidget>

#include <QFileInfo>

namespace veldarix {
namespace {

bool fenetre_au_premier_plan() {
    const interface_application* application = application_en_place();
    return application != nullptr && application->w_affichee() != nullptr;
}

void confirme_et_restaure(const QString& chemin) {
    messages_alerte messages;
    serveur::serveur_execute_fi_etat_avec_confirmation(chemin, fenetre_au_premier_plan(), messages);
}

} // namespace

evenements_fenetres::evenements_fenetres()
    : passage_quitte_([] {
          if (shell::application_fenetree* application = shell::application_fenetree::instance()) {
              application->quitter_par_timer();
          }
      }) {}

void evenements_fenetres::montre_fenetre_principale() {
    serveur::ft_w_principale_montrer();
}

void evenements_fenetres::affiche_erreur(const QString& texte) {
    serveur::affiche_erreur_en_fenetre(texte);
}

void evenements_fenetres::execute_fichier_etat(const QString& chemin) {
    {
        std::lock_guard verrou(verrou_);
        fichier_etat_recu_ = chemin;
    }
    passage_etat_.demande();
}

// The latest order wins. An instance showing an error report turns to the full interface, which
// restores the file once its splash has ended.
void evenements_fenetres::restaure_etat_recu() {
    QString chemin;
    {
        std::lock_guard verrou(verrou_);
        chemin = fichier_etat_recu_;
    }
    const bool existe = QFileInfo(chemin).isFile();
    if (app::lancement_reel == 8) {
        if (shell::application_fenetree* application = shell::application_fenetree::instance();
            existe && application) {
            application->fi_lecture_lancement = chemin;
        }
        fenetres_serveur::lance_interface_depuis_rapport();
        return;
    }
    if (existe) {
        serveur::ft_w_principale_montrer();
        confirme_et_restaure(chemin);
    }
}

void evenements_fenetres::execute_fichier_etat_avec_confirmation(const QString& chemin) {
    confirme_et_restaure(chemin);
}

void evenements_fenetres::quitte_par_timer() {
    passage_quitte_.demande();
}

} // namespace veldarix
