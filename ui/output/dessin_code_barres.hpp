#pragma once
// The one result that the output window shows: its font string, whether it is selected, its size as
// drawn, its drag picture, and the rules that give its size in millimetres. The barcode is drawn at
// its printed size: the rounded body in points, converted to pixels at the logical resolution of the
// output canvas's screen as Qt converts any font given in points, unhinted, unkerned, with no fallback
// font, line by line. Interface text keeps its points as pixels, as everywhere in the interface.
// Main thread only.

#include "ui/output/mesures_mm.hpp"

#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

class QPainter;

namespace veldarix::dessin_code_barres {

// The font string of the last create-one result (lines joined by LF); empty: nothing to show.
inline QString chaine_cb_a_dessiner;
inline bool cb_selectionne = false;
// The drawn size in logical pixels, and the lines, at the last measurement.
inline std::int64_t sortie_hauteur = 0;
inline std::int64_t sortie_largeur = 0;
inline std::int64_t sortie_nb_lignes = 0;
// The room the output canvas gives the drawing (empty: no limit); the stand-in text for a missing
// barcode font is set smaller to stay inside it.
inline QSize place_du_dessin;
// The picture under the pointer while the result is dragged, and the target word it was made for.
inline QImage dessin_a_draguer;
inline QString type_contenu;

// The interface font ("LucidaGrande" in the design) at a size in pixels.
QFont police_interface(int taille);
// The font of a drawing type: the create-one pane's barcode font at the rounded body size for type 1,
// the interface font at that size for type 3 (smaller when the string would not fit place_du_dessin),
// at 13 otherwise.
QFont police_du_type(std::int64_t type);

// Logical pixels per point of a drawing type on the output canvas's screen: the barcode, and its
// stand-in while its font is missing, at their printed size (96 / 72 on a screen of 96 logical dots per
// inch); plain text at one pixel per point.
double pixels_par_point(std::int64_t type);

// Whether the application can draw this barcode font under its exact name. A font that another
// program installed while this one runs is looked for among the active fonts and registered.
bool police_disponible(const QString& nom);

// Measures the font string in the font of the type, as drawn: the widest line and the line height
// times the lines, both cut to whole pixels; refreshes sortie_nb_lignes.
void dimensionne_sortie(std::int64_t type, std::int64_t& hauteur, std::int64_t& largeur);

// Draws the font string in black in the font of the type, the first line's top at the origin.
void dessine_chaine(QPainter& peintre, std::int64_t type);

// The font string on the highlight colour, at its measured size, sharp at that pixel ratio.
QImage dessine_dragpict(std::int64_t type, qreal ratio_pixels);
// Takes the target word from the create-one pane and draws the drag picture for it: in the barcode
// font when the output draws it and the target is office software, as plain text otherwise.
void prepare_picture();

// The sizes in millimetres of the result, with the create-one pane's sizing: its lines as last
// measured, its width in the units of the barcode font, so that it is the width the font prints.
grandeurs_sortie grandeurs();
double calcule_hauteur_cb();
double calcule_largeur_cb();

} // namespace veldarix::dessin_code_barres
