#pragma once
// The wiring of a test fixture: one fake per seam, each in its slot for the life of the object, every
// slot emptied again at its end. A test reads what each fake recorded.

#include "app/composition.hpp"
#include "server/evenements_serveur.hpp"
#include "tests/support/factices.hpp"
#include "tests/support/polices_factices.hpp"

namespace veldarix::essais {

class composition_essai {
  public:
    messages_factices messages;
    fil_factice fil;
    ouvreur_factice ouvreur;
    afficheur_factice afficheur;
    serveur::evenements_sans_interface evenements;
    application_factice application;
    formation_factice formation;
    hote_polices_factice hote;

    composition_essai() { app::installe(composition()); }
    ~composition_essai() { app::installe({}); }
    composition_essai(const composition_essai&) = delete;
    composition_essai& operator=(const composition_essai&) = delete;

    app::composition composition() {
        return {&messages,   &fil,         ouvreur.fonction(), afficheur.fonction(),
                &evenements, &application, &formation,         &hote};
    }
};

} // namespace veldarix::essais
