#pragma once
// The output window pair as the rest of the program uses it: which of the two windows is current,
// showing, hiding, placing and re-centring it, its settings in the preferences file, the redraw of
// the result after any change, its selection, the font mention and the enabling while a font is
// installed. Main thread only.

#include "foundation/mots_protocole.hpp"
#include "ui/output/type_dessin.hpp"

#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>

namespace veldarix {

class cl_w_sortie;

namespace w_sorties_fonctions {

// The current output window is the floating one; false: the ordinary one.
inline bool w_sortie_flottant_global = false;
// The current output window is on screen (shown and not hidden since).
inline bool w_sortie_is_visible = false;
// The layout both windows have: 2 for the create-one pane, 8 for the automatic font pane (25 points
// shorter, the container's last row below the lower edge); 0 before the first showing.
inline std::int64_t w_sortie_onglet_courant = 0;
// The pair was placed beside the main window (once a run).
inline bool w_sorties_positionnees = false;

inline constexpr int difference_dispositions = 25;

cl_w_sortie& w_sortie_courante();
// The logical dots per inch of the current window's canvas: those of its screen, at which Qt converts any
// font given in points.
int w_sortie_dpi_logique();

// Shows the current window in the layout of that content (2 or 8), placed beside the main window
// at its first showing of the run.
void w_sortie_montrer(std::int64_t contenu);
void w_sortie_cacher();
// The current window at its layout's design size, centred on the main window.
void w_sortie_recentre();
// The target takes the source's top, left, height and width.
void w_sortie_repositionne_seconde_w(cl_w_sortie& source, cl_w_sortie& cible);
// The pair's settings ("w_sortie_*") in the preferences file; state files hold none.
void w_sortie_import_export_parametres(contexte_parametres contexte, direction_parametres direction);

// Where the first showing puts the window: beside the main window, or 10 points inside the right
// edge of the usable area when the free width there is not more than the window's width plus 20.
QPoint position_premiere(const QRect& w_main, int largeur, const QRect& zone_utile);
// Where re-centring puts the window: its layout's design size (the height only once a layout is
// applied), centred on the main window as if it were 430 high.
QRect geometrie_recentree(const QRect& w_main, const QRect& actuelle, std::int64_t onglet);

// After any change of the result or of its sizing: chooses the drawing type, measures, fills the
// millimetre fields of both windows, repaints the current canvas and prepares the drag picture.
void w_sortie_dimensionne_dessine_sortie();

// The end of a font operation: the font mention, the window enabled again, the redraw. Other words
// are ignored.
void w_sortie_maj_depuis(mot_maj mot);
// Black "affichage par police code-barres", or dark red "police code-barres indisponible !" while the
// font check box asks for a barcode font that is not active; both windows.
void w_sortie_adapte_mention_checkbox_police();
bool w_sortie_cb_bleute();
void w_sortie_selectionner_cb();
void w_sortie_deselectionner_cb();
// Enables or disables the current window; waiting shows the wheel in place of the font check box.
void w_sortie_interface_active(bool actif, bool attente);

} // namespace w_sorties_fonctions
} // namespace veldarix
