#pragma once
// What the server engine asks of an instance that has no window: errors go to standard error, the
// quit order ends the event loop, and a state file received at launch is kept for the start-up.

#include "app/evenements_application.hpp"

#include <QString>

#include <mutex>

namespace veldarix::app {

class evenements_sans_fenetre : public evenements_application {
  public:
    void montre_fenetre_principale() override;
    void affiche_erreur(const QString& texte) override;
    void execute_fichier_etat(const QString& chemin) override;
    void execute_fichier_etat_avec_confirmation(const QString& chemin) override;
    void fichier_lancement(const QString& chemin) override;
    void quitte_par_timer() override;
    // Nobody can press an unblock button: the server unblocks itself.
    bool deblocage_par_operateur() const override { return false; }

    // The state file received at launch, taken once.
    QString prend_fichier_lancement();

  private:
    std::mutex verrou_;
    QString fichier_lancement_;
};

// Writes one line "Veldarix : <text>" to standard error (any thread).
void ecrit_erreur_standard(const QString& texte);

} // namespace veldarix::app
