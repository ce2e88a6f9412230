#pragma once
// The windows that the start-up opens, for the windowed program: the full interface behind its
// splash. The server windows' family adds the received command line, the launch-mode preview, the
// server-only window and the error report; until then they answer that they cannot be shown.

#include "app/demarrage.hpp"
#include "app/fenetres_lancement.hpp"

namespace veldarix::shell {

class fenetres_lancement_shell : public app::interface_fenetres_lancement {
  public:
    // The start-up whose launch document the full interface opens once its splash has ended.
    void definit_application(app::application* application) { application_ = application; }

    std::optional<bool> montre_ligne_commande(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<app::enum_lancement> choisit_lancement() override { return std::nullopt; }
    bool lance_toutes_fonctions(const QString& titre_alerte, const QString& texte_alerte) override;
    bool lance_serveur_seul() override { return false; }
    bool montre_rapport(const QString&) override { return false; }

  private:
    app::application* application_ = nullptr;
};

} // namespace veldarix::shell
