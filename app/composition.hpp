#pragma once
// The composition root: one slot per interface through which the layers below the windows reach the
// user and the desktop, filled in one place for each way the program runs (the windowed program, the
// program without windows, each test fixture). A wiring function returns a composition with every
// member set; installe puts each member into its layer's slot.

#include "foundation/bibliotheque_debug.hpp"
#include "foundation/site_web.hpp"

#include <QStringList>

namespace veldarix {
class interface_messages;
class interface_fil_principal;
class interface_application;
class interface_formation;
namespace serveur {
class evenements_serveur;
}
namespace polices_fonctions {
class interface_hote_polices;
}
} // namespace veldarix

namespace veldarix::app {

struct composition {
    interface_messages* messages = nullptr;            // alerts and questions, in every layer
    interface_fil_principal* fil_principal = nullptr;  // work handed to the main thread
    bibliotheque::ouvreur_adresse ouvreur_adresse;     // web pages and folders in the desktop's programs
    bibliotheque::afficheur_debug afficheur_debug;     // the developer trace, when its flag asks
    serveur::evenements_serveur* evenements = nullptr; // the server's displays
    interface_application* application = nullptr;      // the application shell of the shared windows
    interface_formation* formation = nullptr;          // the self-training window
    polices_fonctions::interface_hote_polices* hote_polices = nullptr; // the font engine's host
};

// Puts every member into its slot; an empty member empties that slot (its layer's stand-in answers).
void installe(const composition& implementations);

// What the slots hold now.
composition en_place();

// The names of the members left empty ("messages", "fil_principal", ...): none for a wiring function.
QStringList membres_vides(const composition& implementations);

} // namespace veldarix::app
