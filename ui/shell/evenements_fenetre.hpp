#pragma once
// What the server engine asks of the windowed program: bring the main window forward (the order of
// a second start), restore a state file after asking, quit, show an error. Calls from the scanning
// thread are handed to the main thread, where a question or an error waits for the dialogs open to be
// closed, and a quit closes them as cancelled. The server windows' family takes over the error
// display; until then an error shows in the alert dialog.

#include "app/evenements_sans_fenetre.hpp"

namespace veldarix::shell {

// What the server windows' family shows in place of the alert dialog: the error windows, the
// operator window of the launch mode, a received state file; with them an operator can unblock a
// blocked server. Any thread: the implementation hands window work to the main thread.
class affichage_serveur {
  public:
    virtual ~affichage_serveur() = default;
    virtual void montre_fenetre_principale() = 0;
    virtual void affiche_erreur(const QString& texte) = 0;
    virtual void execute_fichier_etat(const QString& chemin) = 0;
};
// Not owned; null puts the stand-ins back.
void installe_affichage_serveur(affichage_serveur* affichage);

class evenements_fenetre : public app::evenements_sans_fenetre {
  public:
    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;
    void execute_fichier_etat_avec_confirmation(const QString& chemin) override;
    void quitte_par_timer() override;
    bool deblocage_par_operateur() const override;
};

// Brings the main window forward in the full interface, on the main thread.
void ft_w_principale_montrer();

} // namespace veldarix::shell
