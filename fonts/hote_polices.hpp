#pragma once
// What the font engine needs of the interface above it: the update broadcast, the manual font pane's
// progress bar and controls, the create-one pane's current font, the application's own font database
// and the folder dialog. One slot, filled by the composition root; until then (and in the program
// without windows) a host that does nothing answers. The engine's messages go through the program's
// one messages slot, folders open through its one address opener.

#include "foundation/interface_messages.hpp"
#include "foundation/mots_protocole.hpp"

#include <QString>

namespace veldarix::polices_fonctions {

// A progress bar that redraws itself at once when its value changes.
class interface_progression {
  public:
    virtual ~interface_progression() = default;
    virtual double valeur() const = 0;
    virtual void definir_valeur(double valeur) = 0;
    virtual void definir_maximum(double maximum) = 0;
};

class interface_hote_polices {
  public:
    virtual ~interface_hote_polices() = default;
    // The main window's update broadcast (the engine sends mot_maj::police).
    virtual void maj_depuis(mot_maj /*mot*/) {}
    // The manual font pane's progress bar, or null when that pane does not exist.
    virtual interface_progression* pb_polices_manu() { return nullptr; }
    // n > 0: the manual font pane shows its bar with maximum n and disables its controls, the tab strip
    // and the menus; 0 gives them back.
    virtual void activer_interface_manu(int /*n*/) {}
    // The name in the create-one pane's font field.
    virtual QString police_courante() const { return {}; }
    // The application's own font database learns of a font file installed or removed while it runs.
    virtual void ajoute_police_application(const QString& /*fichier*/) {}
    virtual void retire_police_application(const QString& /*fichier*/) {}
    // The folder dialog (remembered folder "courant"); "" when cancelled or refused as write-protected.
    virtual QString choisit_dossier_enregistrement(const QString& /*invite*/, const QString& /*bouton*/) {
        return {};
    }
};

// The slot (not owned; null empties it).
void definit_hote(interface_hote_polices* hote);
interface_hote_polices* hote_installe();
// What the engine calls: the installed host, a do-nothing host while none is.
interface_hote_polices& hote();

// Runs the pending interface events once, so that a bar redrawn during a long batch shows.
void fait_evenements();

} // namespace veldarix::polices_fonctions
