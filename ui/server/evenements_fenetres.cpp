#include "ui/server/evenements_fenetres.hpp"

#include "app/lancement.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/interfaces_shell.hpp"
#include "server/restauration_etat.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QFileInfo>
#include <QWidget>

namespace veldarix {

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
// restores the file once its splash has ended; a full interface still starting keeps it until then too.
void evenements_fenetres::restaure_etat_recu() {
    QString chemin;
    {
        std::lock_guard verrou(verrou_);
        chemin = fichier_etat_recu_;
    }
    const bool existe = QFileInfo(chemin).isFile();
    if (app::lancement_reel == app::enum_lancement::rapport_erreur) {
        if (shell::application_fenetree* application = shell::application_fenetree::instance();
            existe && application != nullptr) {
            application->fi_lecture_lancement = chemin;
        }
        fenetres_serveur::lance_interface_depuis_rapport();
        return;
    }
    if (existe && !shell::retient_fichier_etat_pendant_lancement(chemin)) {
        serveur::ft_w_principale_montrer();
        const interface_application* application = application_en_place();
        serveur::serveur_execute_fi_etat_avec_confirmation(
            chemin, application != nullptr && application->w_affichee() != nullptr, messages());
    }
}

} // namespace veldarix
