#pragma once
// What the column pane reads of the create-one pane (content 2) and the one thing it sets there: the
// body size as typed, the real body size and the font name that its RTF and HTML exports carry, and
// the input that a cell is transferred to. The create-one pane offers it by deriving from it as well
// as from its page base; a main window without that pane answers as the create-one pane does at its
// start for the current symbology.

#include <QString>

namespace veldarix {

class volet_creer_un_colonne {
  public:
    virtual ~volet_creer_un_colonne() = default;
    // The text of the body size field ("36,05").
    virtual QString texte_corps() const = 0;
    // The real body size in points of the current symbology's fonts.
    virtual double corps_reel() const = 0;
    // The name of the barcode font of the current symbology ("C39T36N").
    virtual QString tf_police() const = 0;
    // Puts a text into the input in use (its change handler clears the result shown).
    virtual void definir_tf_entree_text(const QString& texte) = 0;
};

// The create-one pane of the main window when it offers the interface, else the answers of its start.
volet_creer_un_colonne& creer_un_pour_colonne();

} // namespace veldarix
