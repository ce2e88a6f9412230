/*
 * Builds the composition for a run without windows: requests meant for a window do nothing or get
 * a fixed negative answer, while the server's events go to the object the caller supplies.
 */
#include "app/composition_sans_fenetre.hpp"

#include "fonts/hote_polices.hpp"
#include "foundation/interface_fil_principal.hpp"
#include "foundation/interface_messages.hpp"
#include "foundation/interfaces_shell.hpp"

namespace veldarix::app {

namespace {

class application_sans_fenetre final : public interface_application {
  public:
    QWidget* w_affichee() const override { return nullptr; }
    void reactive_toutes_fenetres() override {}
    void ramene_toutes_fenetres() override {}
};

class formation_absente final : public interface_formation {
  public:
    bool visible() const override { return false; }
    void maj_w_main(const QString&) override {}
    void maj_autres() override {}
    int etape() const override { return 0; }
};

// Static, so that the addresses handed out stay valid after the function returns; every
// composition made here shares these same objects.
messages_sortie_erreur messages;
fil_principal_qt fil;
application_sans_fenetre application;
formation_absente formation;
polices_fonctions::interface_hote_polices hote;

} // namespace

// Only the address of `evenements` is kept: the object must outlive every use of the composition.
// The opener answers false for any address without trying it.
composition composition_sans_fenetre(serveur::evenements_serveur& evenements) {
    return {&messages,
            &fil,
            [](const QUrl&) { return false; },
            bibliotheque::afficheur_sortie_erreur(),
            &evenements,
            &application,
            &formation,
            &hote};
}

} // namespace veldarix::app
