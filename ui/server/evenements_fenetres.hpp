#pragma once
// What the server engine asks of its displays when the program has windows: errors in the error
// windows, the operator window brought forward, a received state file restored after a question,
// the quit order through the application's quit timer; and an operator who unblocks a blocked server
// with the list window's button. Calls may come from the scanning thread: window work is handed to
// the main thread.

#include "app/evenements_sans_fenetre.hpp"
#include "ui/server/passage_fil_principal.hpp"

#include <mutex>

namespace veldarix {

class evenements_fenetres : public app::evenements_sans_fenetre {
  public:
    evenements_fenetres();
    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;
    void execute_fichier_etat_avec_confirmation(const QString& chemin) override;
    void quitte_par_timer() override;
    bool deblocage_par_operateur() const override { return true; }

  private:
    void restaure_etat_recu();
    std::mutex verrou_;
    QString fichier_etat_recu_;
    fenetres_serveur::passage_fil_principal passage_etat_{[this] { restaure_etat_recu(); }};
    fenetres_serveur::passage_fil_principal passage_quitte_;
};

} // namespace veldarix
