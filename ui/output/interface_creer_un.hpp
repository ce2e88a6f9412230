#pragma once
// What the output windows and the details window need of the create-one pane, of the automatic font
// pane and of the main window that holds them. A pane offers its part by deriving from the interface
// as well as from its page base; the output finds it on the main window's pane of that content. A
// pane that does not offer it (a stand-in) answers as an empty pane does: no result to size, no font,
// no automatic installation. Tests register a host of their own in place of the main window.

#include <QString>

#include <cstdint>

class QDrag;
class QWidget;

namespace veldarix {

class interface_creer_un {
  public:
    virtual ~interface_creer_un() = default;

    // The sizing of the result: the real body size in points, the size factor in percent (100 = the
    // nominal size), the legend row (above 0: a legend is printed).
    virtual double corps_reel() const = 0;
    virtual double facteur_taille() const = 0;
    virtual std::int64_t indice_legende() const = 0;
    // The name of the current barcode font (the text of the font field).
    virtual QString police() const = 0;
    // Whether that font is among the active fonts.
    virtual bool police_courante_installee() const = 0;
    // The kind of target software: "traitement de texte", "tableur" or "graphique ou PAO".
    virtual QString alimente_comment() const = 0;
    // The selection length of the input field shown; the output sets 0 when it selects the result.
    virtual void definir_tf_entree_sellength(std::int64_t longueur) = 0;
    // Enables or disables the pane's controls while a font is installed or uninstalled.
    virtual void definir_interface_active(bool active) = 0;
    // Unticks the details check box (its handler hides the details window).
    virtual void decoche_cb_details() = 0;

    // The result to the clipboard in the flavours of the target software, then a blink of the
    // canvas in use. The default does exactly that from the values above.
    virtual void alimente_clipboard_w_sortie();
    // The same flavours into a drag item that the canvas then runs; no blink.
    virtual void alimente_drag_w_sortie(QDrag& drag, const QString& type_contenu);
};

// The automatic font pane (content 8): its policy during use.
class interface_polices_auto {
  public:
    virtual ~interface_polices_auto() = default;
    // The install status (3 to 6, or 8 for none) of a missing current font, and whether a font no
    // longer used is uninstalled.
    virtual std::int64_t statut_fonctionnement_installer() const = 0;
    virtual bool statut_fonctionnement_desinstaller() const = 0;
};

// The main window and its panes, as the output windows see them.
class interface_hote_sortie {
  public:
    virtual ~interface_hote_sortie() = default;
    // The main window, whose frame places and centres the output windows; null when there is none.
    virtual QWidget* w_main() const = 0;
    // The content number shown, and showing another (flag 1 lets the self-training follow).
    virtual std::int64_t contenu_courant() const = 0;
    virtual void montrer(std::int64_t contenu, std::int64_t drapeau_formation) = 0;
    // The manual font pane lists the fonts with the current one selected, and is shown.
    virtual void afficher_polices_manu() = 0;
    // The automatic font pane's policy during use: the install status (3 to 6, or 8 for none) of a
    // missing current font, and whether a font no longer used is uninstalled.
    virtual std::int64_t statut_fonctionnement_installer() const = 0;
    virtual bool statut_fonctionnement_desinstaller() const = 0;
    // The create-one pane, or null while it does not exist.
    virtual interface_creer_un* creer_un() = 0;
};

namespace sortie {
// The registered host, else the main window in place; the create-one pane, else a stand-in that
// answers as an empty pane. Never null.
interface_hote_sortie& hote();
interface_creer_un& creer_un();
// nullptr goes back to the main window.
void definir_hote(interface_hote_sortie* hote);
} // namespace sortie

} // namespace veldarix
