/*
 * Sorts server error texts between a list window and a single-message window, and brings the
 * operator's window forward. A caller on any thread first writes the mode or the text into a
 * shared slot, then makes a request to a passage object, whose function shows the window on the
 * main thread. The slot must be filled before the request, because on the main thread the window
 * may be shown before the request returns.
 */
#include "ui/server/affichage_erreurs.hpp"

#include "app/lancement.hpp"

#include "server/serveur_etat.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include "ui/server/passage_fil_principal.hpp"
#include "ui/server/w_serveur_erreur_simple.hpp"
#include "ui/server/w_serveur_erreurs_liste.hpp"
#include "ui/server/w_serveur_seul.hpp"
#include "ui/shell/w_main.hpp"
#include <QWidget>

#include <atomic>
#include <mutex>

namespace veldarix::serveur {
namespace {

// Atomic because the thread reporting an error writes it while the main thread may be reading it.
std::atomic<std::int64_t> comment_montrer{0};

// Built at first use, which C++ makes safe between threads, so the lock and the text exist however
// early an error arrives.
std::mutex& verrou_message() {
    static std::mutex verrou;
    return verrou;
}
QString& message_simple() {
    static QString message;
    return message;
}

void montre_fenetre_du_mode() {
    // There is no return after this branch: the launch mode is read again below, so if reopening
    // changes it, the matching window is brought forward in the same call.
    if (app::lancement_reel == app::enum_lancement::rapport_erreur) {
        if (shell::application_fenetree* application = shell::application_fenetree::instance()) {
            application->rouvre();
        }
    }
    if (app::lancement_reel == app::enum_lancement::toutes_fonctions) {
        // Until the full interface has finished starting, the request is dropped, not kept for
        // later.
        if (app::stade_lancement != app::enum_stade_lancement::toutes_fonctions) {
            return;
        }
        shell::w_main* fenetre = shell::w_main::courante();
        if (fenetre == nullptr) {
            return;
        }
        // A window already on screen is only reactivated along with the others; the secondary
        // windows are restored only when the main window was hidden.
        if (fenetre->isVisible()) {
            shell::reactive_toutes_fenetres();
            return;
        }
        fenetre->show();
        shell::definit_w_affichee(fenetre);
        fenetre->minimisee = false;
        fenetre->restore_w_secondaires();
    } else if (app::lancement_reel == app::enum_lancement::serveur_seul) {
        w_serveur_seul& fenetre = w_serveur_seul::instance();
        if (fenetre.isVisible()) {
            shell::definit_w_affichee(&fenetre);
            shell::reactive_toutes_fenetres();
            fenetre.minimisee = false;
            return;
        }
        fenetre.restore_depuis_minimisee();
    }
}

// An error window shown while a dialog is open could not be used before it closes: it comes then. The
// error list comes by itself on a server error, or asked for from the menus.
fenetres_serveur::passage_fil_principal& passage_liste() {
    // One object serves all requests, so several made before the main thread gets to them end in a
    // single showing.
    static fenetres_serveur::passage_fil_principal passage(
        [] { w_serveur_erreurs_liste::instance().montrer(true); },
        fenetres_serveur::passage_fil_principal::attente::hors_modales);
    return passage;
}
fenetres_serveur::passage_fil_principal& passage_historique() {
    static fenetres_serveur::passage_fil_principal passage(
        [] { w_serveur_erreurs_liste::instance().montrer(); },
        fenetres_serveur::passage_fil_principal::attente::hors_modales);
    return passage;
}
fenetres_serveur::passage_fil_principal& passage_simple() {
    static fenetres_serveur::passage_fil_principal passage(
        [] { w_serveur_erreur_simple::instance().montrer(); },
        fenetres_serveur::passage_fil_principal::attente::hors_modales);
    return passage;
}
// Bringing the program forward asks nothing: it comes at once, a dialog still open on top.
fenetres_serveur::passage_fil_principal& passage_fenetre_principale() {
    static fenetres_serveur::passage_fil_principal passage(montre_fenetre_du_mode);
    return passage;
}

} // namespace

std::int64_t vt_serv_erreurs_liste_comment_montrer() {
    return comment_montrer;
}

void definit_vt_serv_erreurs_liste_comment_montrer(std::int64_t mode) {
    comment_montrer = mode;
}

QString vt_serv_erreur_simple_message() {
    // The returned copy is made while the lock is still held, so a later write cannot alter the
    // text the caller receives.
    std::lock_guard verrou(verrou_message());
    return message_simple();
}

void definit_vt_serv_erreur_simple_message(const QString& texte) {
    std::lock_guard verrou(verrou_message());
    message_simple() = texte;
}

void ft_serv_erreur_affiche_w_erreurs_liste() {
    passage_liste().demande();
}

void ft_serv_erreur_affiche_w_erreur_simple() {
    passage_simple().demande();
}

void affiche_erreur_en_fenetre(const QString& texte) {
    if (texte.isEmpty()) {
        return;
    }
    if (texte.startsWith(u'@')) {
        // The report type is read when the error is reported, not when the window finally opens.
        definit_vt_serv_erreurs_liste_comment_montrer(static_cast<std::int64_t>(serveur_rapport_type.load()));
        ft_serv_erreur_affiche_w_erreurs_liste();
    } else {
        definit_vt_serv_erreur_simple_message(texte);
        ft_serv_erreur_affiche_w_erreur_simple();
    }
}

void ft_w_principale_montrer() {
    passage_fenetre_principale().demande();
}

void montre_historique_erreurs() {
    definit_vt_serv_erreurs_liste_comment_montrer(1);
    passage_historique().demande();
}

} // namespace veldarix::serveur
