#pragma once
// What the font engine needs of the interface above it, whatever operation runs: the update
// broadcast, the create-one pane's current font, the application's own font database and the folder
// dialog. One slot, filled by the composition root; until then (and in the program without windows) a
// host that does nothing answers. An operation's progress and messages go to the receiver it is
// handed (rapport_polices.hpp); folders open through the program's one address opener.

#include "foundation/mots_protocole.hpp"

#include <QString>

namespace veldarix::polices_fonctions {

class interface_hote_polices {
  public:
    virtual ~interface_hote_polices() = default;
    // The main window's update broadcast (the engine sends mot_maj::police).
    virtual void maj_depuis(mot_maj /*mot*/) {}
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

} // namespace veldarix::polices_fonctions
