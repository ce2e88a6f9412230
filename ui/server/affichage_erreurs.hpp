#pragma once
// How server errors reach the operator with windows, and the hand-off of the operator window: the
// display functions of the server module, callable on any thread. Their arguments travel in the
// guarded slots below (the caller fills a slot, then calls the function); the function runs on the
// main thread at once, or is queued there once, and reads the slot when it runs, so the latest value
// wins.

#include <QString>

#include <cstdint>

namespace veldarix::serveur {

// The display mode of the error list window: 0 the countdown, any other value the permanent layout.
std::int64_t vt_serv_erreurs_liste_comment_montrer();
void definit_vt_serv_erreurs_liste_comment_montrer(std::int64_t mode);
// The single error window's text: the origin letter ("D", "L", "S") followed by the message.
QString vt_serv_erreur_simple_message();
void definit_vt_serv_erreur_simple_message(const QString& texte);

// Shows the error list window in the display mode of its slot.
void ft_serv_erreur_affiche_w_erreurs_liste();
// Shows the single error window with the text of its slot.
void ft_serv_erreur_affiche_w_erreur_simple();
// A stamped entry ("@" first) in the list window in the display mode of the report type, any other
// text in the single error window; an empty text shows nothing.
void affiche_erreur_en_fenetre(const QString& texte);

// Brings forward the window of the launch mode: the main window in the full interface once it is up,
// the server-only window when the program runs as a server only; nothing in other modes.
void ft_w_principale_montrer();

// The error history in the operator's view (display mode 1): the menus, links and panes that offer
// "Historique des erreurs" call this.
void montre_historique_erreurs();

} // namespace veldarix::serveur
