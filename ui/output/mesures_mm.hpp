#pragma once
// The width and height in millimetres of the barcode shown in the output window, as it prints. The
// width is the one its font prints at the real body: the advances of its widest line, quiet zones,
// margins, add-ons and bearers included, whatever the symbology. The height is one body per line,
// except for the fonts drawn to size tables taller or shorter than their body: GS1-128's own fonts
// and the ITF-14 fonts. Pure functions, so that the rules are checked without a window.

#include <cstdint>

namespace veldarix::dessin_code_barres {

// What the rules read: the symbology, the sizing of the create-one pane and the measured string.
struct grandeurs_sortie {
    std::int64_t numero_codage = 1;
    double corps_reel = 0;       // points
    double facteur_taille = 100; // percent, 100 = the nominal size
    std::int64_t nb_lignes = 0;  // lines of the font string
    // The widest line's advance in the units of its barcode font, and that font's units per em: the
    // width it prints at any body, where the drawing on screen is cut to whole points.
    double largeur_unites = 0;
    double unites_par_em = 0;
    // GS1-128 set in its own fonts (Ean128T…), not in the Code 128 ones.
    bool polices_gs1_128 = false;
};

double calcule_hauteur_cb(const grandeurs_sortie& g);
double calcule_largeur_cb(const grandeurs_sortie& g);

// The ITF-14 height table, by exact body size; a body not in the table gives 0.
double calcule_hauteur_cb_itf(double corps_reel);

} // namespace veldarix::dessin_code_barres
