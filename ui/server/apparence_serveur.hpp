#pragma once
// The look that the server windows share: the light grey background, the 64-pixel product logo at
// 20, 20, the crimson of titles and messages, and the interface font at the sizes of their tables
// (pixels, as everywhere in the program).

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <initializer_list>

class QLabel;
class QWidget;

namespace veldarix::fenetres_serveur {

inline const QColor fond_serveur{241, 241, 241};
inline const QColor cramoisi{140, 7, 54};

// The interface font at that pixel size.
QFont police(int taille, bool gras = false, bool souligne = false);

// Paints the window's background light grey.
void applique_fond(QWidget& fenetre);

// The logo canvas: the product icon at 64 pixels, at 20, 20; takes no focus.
QLabel* cree_logo(QWidget& parent);

// A plain-text label at that place, in that font (and colour), word-wrapped when several lines; lines
// that the font in use makes taller than the place (two lines of a title beside the logo) are set
// smaller until they fit it (texte_a_sa_place.hpp).
QLabel* cree_label(QWidget& parent, const QString& texte, const QRect& place, const QFont& police,
                   bool plusieurs_lignes = false, const QColor& couleur = Qt::black);

// The pointer entered an error window: it comes in front, and a waiting pointer becomes the arrow.
void devant_sous_le_pointeur(QWidget& fenetre);

// The design sizes were drawn for a narrower interface font: a one-line control whose text is wider
// than its box grows to its text, keeping its left edge, or its right edge when told.
void elargit_au_texte(QWidget& controle, bool garde_bord_droit = false);
// One-line controls that must keep their boxes: the font of each shrinks (down to 11 pixels) until its
// text fits, and controls that read as one set (a column of buttons) then all take the smallest size.
void reduit_au_cadre(std::initializer_list<QWidget*> controles);

} // namespace veldarix::fenetres_serveur
