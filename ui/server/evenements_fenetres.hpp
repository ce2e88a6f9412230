#pragma once
// What the server engine shows through the server windows once they are installed in the windowed
// program: errors in the error windows, the operator window of the launch mode brought forward, a
// received state file restored after a question (or, in an error-report instance, by the full
// interface it turns to); with them an operator unblocks a blocked server from the list window.
// Calls may come from the scanning thread: window work is handed to the main thread, where an error
// or a question waits for the dialogs open to be closed.

#include "ui/server/passage_fil_principal.hpp"
#include "ui/shell/evenements_fenetre.hpp"

#include <QString>

#include <mutex>

namespace veldarix {

class evenements_fenetres : public shell::affichage_serveur {
  public:
    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;

  private:
    void restaure_etat_recu();
    std::mutex verrou_;
    QString fichier_etat_recu_;
    // The question waits for the dialogs open to be closed; the file received last is the one asked.
    fenetres_serveur::passage_fil_principal passage_etat_{
        [this] { restaure_etat_recu(); }, fenetres_serveur::passage_fil_principal::attente::hors_modales};
};

} // namespace veldarix
