#pragma once
// What a font operation tells whoever asked for it. Each installation, uninstallation or save is
// handed the object that receives its progress, its messages and the end of its busy state; the
// engine does not know which pane or window asked.

#include "foundation/interface_messages.hpp"

namespace veldarix::polices_fonctions {

// A progress bar that redraws itself at once when its value changes (the engine does not run the
// event loop).
class interface_progression {
  public:
    virtual ~interface_progression() = default;
    virtual double valeur() const = 0;
    virtual void definir_valeur(double valeur) = 0;
    virtual void definir_maximum(double maximum) = 0;
};

class rapport_polices {
  public:
    virtual ~rapport_polices() = default;
    // The bar that follows the operation, one step per font; null for none.
    virtual interface_progression* barre() { return nullptr; }
    // Where the operation's alerts and final message go; null: the operation shows nothing.
    virtual interface_messages* alertes() { return nullptr; }
    // Whether the operation ends by broadcasting the update word police (not an uninstallation that an
    // installation follows at once).
    virtual bool diffuse_police() const { return true; }
    // An installation has ended, possibly after the call returned (its verification): the asker gives
    // its controls back. It must live until then.
    virtual void termine() {}
};

// The askers that show nothing: the create-one pane and the output window, installing or
// uninstalling one font.
rapport_polices& rapport_silencieux();
// The askers that show an operation's alerts and final message through the program's one messages
// slot, with no bar and no busy state: the output window saving its font as a file.
rapport_polices& rapport_alertes();
// An uninstallation that an installation follows at once: nothing shown, nothing broadcast.
rapport_polices& rapport_avant_installation();

} // namespace veldarix::polices_fonctions
