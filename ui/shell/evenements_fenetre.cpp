#include "ui/shell/evenements_fenetre.hpp"

#include "app/lancement.hpp"
#include "foundation/interface_messages.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/restauration_etat.hpp"
#include "ui/common/apres_modales.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>

#include <atomic>

namespace veldarix::shell {
namespace {

void sur_le_fil_principal(std::function<void()> travail) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(travail), Qt::QueuedConnection);
}

// An order that shows something or asks: on the main thread, once the dialogs open there have closed.
void ordre_sur_le_fil_principal(std::function<void()> ordre) {
    sur_le_fil_principal([ordre = std::move(ordre)] { apres_modales(ordre); });
}

bool interface_complete() {
    return app::lancement_reel == app::enum_lancement::toutes_fonctions &&
           app::stade_lancement == app::enum_stade_lancement::toutes_fonctions;
}

void confirme_restauration(const QString& chemin) {
    const application_fenetree* application = application_fenetree::instance();
    serveur::serveur_execute_fi_etat_avec_confirmation(
        chemin, application != nullptr && application->w_affichee() != nullptr, messages());
}

std::atomic<affichage_serveur*> affichage_installe{nullptr};

} // namespace

void installe_affichage_serveur(affichage_serveur* affichage) {
    affichage_installe = affichage;
}

bool evenements_fenetre::deblocage_par_operateur() const {
    return affichage_installe.load() != nullptr;
}

void ft_w_principale_montrer() {
    w_main* fenetre = w_main::courante();
    if (!interface_complete() || fenetre == nullptr) {
        return;
    }
    if (fenetre->isVisible()) {
        reactive_toutes_fenetres();
        return;
    }
    fenetre->show();
    definit_w_affichee(fenetre);
    fenetre->minimisee = false;
    fenetre->restore_w_secondaires();
}

void evenements_fenetre::montre_fenetre_principale() {
    if (affichage_serveur* affichage = affichage_installe) {
        affichage->montre_fenetre_principale();
        return;
    }
    sur_le_fil_principal([] { ft_w_principale_montrer(); });
}

void evenements_fenetre::affiche_erreur(const QString& texte) {
    if (affichage_serveur* affichage = affichage_installe) {
        affichage->affiche_erreur(texte);
        return;
    }
    app::ecrit_erreur_standard(serveur::texte_erreur_standard(texte));
    // A stamped entry belongs to the error history; any other text starts with its origin letter.
    if (texte.startsWith(u'@')) {
        return;
    }
    ordre_sur_le_fil_principal([texte] { w_alerte::instance().message(serveur::message_de_fenetre(texte)); });
}

void evenements_fenetre::execute_fichier_etat(const QString& chemin) {
    if (affichage_serveur* affichage = affichage_installe) {
        affichage->execute_fichier_etat(chemin);
        return;
    }
    ordre_sur_le_fil_principal([chemin] {
        if (!QFileInfo(chemin).isFile() || retient_fichier_etat_pendant_lancement(chemin)) {
            return;
        }
        ft_w_principale_montrer();
        confirme_restauration(chemin);
    });
}

void evenements_fenetre::execute_fichier_etat_avec_confirmation(const QString& chemin) {
    confirme_restauration(chemin);
}

// An order to quit from outside quits as a logout does: a menu or a dialog left open goes as cancelled
// instead of holding the quit for as long as nobody closes it.
void evenements_fenetre::quitte_par_timer() {
    sur_le_fil_principal([] {
        if (application_fenetree* application = application_fenetree::instance()) {
            application->quitter_force();
        } else {
            QCoreApplication::quit();
        }
    });
}

} // namespace veldarix::shell
