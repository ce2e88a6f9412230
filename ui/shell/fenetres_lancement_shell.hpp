#pragma once
// The windows that the start-up opens, for the windowed program: the full interface behind its
// splash. The server windows' family adds the received command line, the launch-mode preview, the
// server-only window and the error report; until then they answer that they cannot be shown.

#include "app/demarrage.hpp"
#include "app/fenetres_lancement.hpp"

namespace veldarix::shell {

// The server windows' family installs its start-up windows here (not owned; null: the stand-ins).
void installe_fenetres_lancement_serveur(app::interface_fenetres_lancement* fenetres);

class fenetres_lancement_shell : public app::interface_fenetres_lancement {
  public:
    // The start-up whose launch document the full interface opens once its splash has ended.
    void definit_application(app::application* application) { application_ = application; }

    std::optional<bool> montre_ligne_commande(const QString& recue, const QString& decomposee) override;
    std::optional<app::enum_lancement> choisit_lancement() override;
    bool lance_toutes_fonctions(const QString& titre_alerte, const QString& texte_alerte) override;
    bool lance_serveur_seul() override;
    bool montre_rapport(const QString& rapport) override;

  private:
    app::application* application_ = nullptr;
};

} // namespace veldarix::shell
