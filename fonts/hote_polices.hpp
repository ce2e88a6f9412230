#pragma once
// What the font engine needs of the interface above it: the alert dialog, the update broadcast, the
// manual font pane's progress bar and controls, the create-one pane's current font, the application's
// own font database, the folder dialog and the file manager. The interface installs its
// implementations at start-up; until then (command line, server, tests) each does nothing.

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
    // Opens a folder in the file manager, through the desktop service.
    virtual void ouvre_dossier(const QString& /*dossier*/) {}
};

// The host in place, never null (a do-nothing host until one is installed).
interface_hote_polices& hote();
void definit_hote(interface_hote_polices* hote);

// The alert dialog, or null: the engine then shows nothing.
veldarix::interface_messages* alertes();
void definit_alertes(veldarix::interface_messages* alertes);

// Runs the pending interface events once, so that a bar redrawn during a long batch shows.
void fait_evenements();

} // namespace veldarix::polices_fonctions
