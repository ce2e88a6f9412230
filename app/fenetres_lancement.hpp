#pragma once
// The windows that the start-up opens, as the start-up sees them. The operator interface implements
// them; wherever there is no display, the windowless implementation answers that no window can be
// shown, and the start-up says so and quits with a failure status.

#include "app/lancement.hpp"

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix::app {

class interface_fenetres_lancement {
  public:
    virtual ~interface_fenetres_lancement() = default;
    // Whether a window can be shown at all: without one, only the server alone serves.
    virtual bool a_des_fenetres() const { return true; }
    // Shows the received command line for up to 8 seconds. None when it cannot be shown, else true
    // when the launch is to end there: the operator asked to quit, or the program quit meanwhile (a stop
    // signal).
    virtual std::optional<bool> montre_ligne_commande(const QString& recue, const QString& decomposee) = 0;
    // The launch-mode preview window: the full interface or the server only; none without window. When
    // the program quit before any choice (a stop signal), the stage is `quitter`: the launch ends there.
    virtual std::optional<enum_lancement> choisit_lancement() = 0;
    // Starts the full interface behind its splash; an alert (title and text) is shown when not empty.
    virtual bool lance_toutes_fonctions(const QString& titre_alerte, const QString& texte_alerte) = 0;
    // Creates the server-only window, hidden.
    virtual bool lance_serveur_seul() = 0;
    // Shows the error report handed over to this instance; closing it quits.
    virtual bool montre_rapport(const QString& rapport) = 0;
};

// No window at all.
class interface_sans_fenetre : public interface_fenetres_lancement {
  public:
    bool a_des_fenetres() const override { return false; }
    std::optional<bool> montre_ligne_commande(const QString&, const QString&) override {
        return std::nullopt;
    }
    std::optional<enum_lancement> choisit_lancement() override { return std::nullopt; }
    bool lance_toutes_fonctions(const QString&, const QString&) override { return false; }
    bool lance_serveur_seul() override { return false; }
    bool montre_rapport(const QString&) override { return false; }
};

} // namespace veldarix::app
