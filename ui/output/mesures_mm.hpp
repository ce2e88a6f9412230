#pragma once
// The width and height in millimetres of the barcode shown in the output window, from what was
// drawn and how the create-one pane sized it. Three models: EAN and UPC count modules at the size
// factor; ITF-14 reads its size table; every other symbology converts the drawn width from points
// (1/72 inch), and its height is one body per line (GS1-128 has a height rule of its own).
// Pure functions, so that the rules are checked without a window.

#include <cstdint>

namespace veldarix::dessin_code_barres {

// What the rules read: the symbology, the sizing of the create-one pane and the measured drawing.
struct grandeurs_sortie {
    std::int64_t numero_codage = 1;
    double corps_reel = 0;           // points
    double facteur_taille = 100;     // percent, 100 = the nominal size
    std::int64_t nb_lignes = 0;      // lines of the font string
    std::int64_t largeur_points = 0; // width of the widest line as drawn, in points
    // The add-on digits that the font string draws (0, 2 or 5): read from the transcription, so that
    // separators typed around an ISBN never count as an add-on.
    std::int64_t chiffres_extension = 0;
    bool reserves = false; // quiet zones asked for
    bool legende = false;  // a legend is printed
};

inline constexpr double millimetres_par_point = 25.4 / 72.0;
// One EAN or UPC module at a size factor of 100 %.
inline constexpr double module_ean_upc_mm = 0.3302;

double calcule_hauteur_cb(const grandeurs_sortie& g);
double calcule_largeur_cb(const grandeurs_sortie& g);

// The EAN and UPC model: the module count of the symbol with its margins and add-on.
std::int64_t modules_ean_upc(const grandeurs_sortie& g);
double calcule_largeur_cb_ean_upc(const grandeurs_sortie& g);

// The ITF-14 size table, by exact body size; a body not in the table gives 0.
double calcule_largeur_cb_itf(double corps_reel);
double calcule_hauteur_cb_itf(double corps_reel);

} // namespace veldarix::dessin_code_barres
