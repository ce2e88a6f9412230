#pragma once
// What the manual font pane does with the action code chosen in its menu, without widgets: installs
// the selected fonts that are not installed into one of the four folders, uninstalls the selection's
// installed fonts or every barcode font, saves the selection as font files, shows a font folder,
// explains the disabled items, deselects. Where the computer font folder may not be written, the
// questions and refusals say so and the user side takes over. The messages go to the program's
// messages slot; the font engine does the work (appels_moteur_polices). Main thread only.

#include "fonts/rapport_polices.hpp"
#include "ui/fonts/regles/menu_manuel.hpp"

#include <QString>

#include <cstdint>

namespace veldarix::polices_manu {

// What the actions need of the pane.
class interface_volet_manuel {
  public:
    virtual ~interface_volet_manuel() = default;
    // n > 0: busy with n steps (the pane's controls, the tab strip and the menus disabled, the
    // progress bar shown with maximum n); 0: idle again.
    virtual void definit_occupation(std::int64_t n) = 0;
    // The receiver of the pane's font operations: its bar, its alerts, and the end of an install
    // (which gives the pane back, at once or when the engine's verification ends).
    virtual polices_fonctions::rapport_polices& rapport() = 0;
    // The tree listed again as the list-mode pop-up asks, with nothing selected.
    virtual void lister_selon_popup() = 0;
    // The text of the list-mode pop-up's selected row ("codages" or "noms").
    virtual QString texte_popup_lister_par() const = 0;
};

// Carries out an action code (2 to 14; any other does nothing) on the selection of the last
// composition of the menu; the uninstalls may trim it, the uninstall of every font refills it.
void menu_manuel_traite(std::int64_t code, selection_polices& selection, interface_volet_manuel& volet);

// The install target of an install code: 2 the computer folder (3), 3 its product subfolder (5), 4 the
// user folder (4), 5 its product subfolder (6).
polices_fonctions::enum_polices_statut statut_cible(std::int64_t code);

} // namespace veldarix::polices_manu
