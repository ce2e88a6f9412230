#pragma once
// What the server engine asks of the windowed program: bring the main window forward (the order of
// a second start), restore a state file after asking, quit, show an error. Calls from the scanning
// thread are handed to the main thread. The server windows' family takes over the error display;
// until then an error shows in the alert dialog.

#include "app/evenements_sans_fenetre.hpp"

namespace veldarix::shell {

class evenements_fenetre : public app::evenements_sans_fenetre {
  public:
    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;
    void execute_fichier_etat_avec_confirmation(const QString& chemin) override;
    void quitte_par_timer() override;
};

// Brings the main window forward in the full interface, on the main thread.
void ft_w_principale_montrer();

} // namespace veldarix::shell
