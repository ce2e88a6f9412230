#pragma once
// Sets a font string in a generated barcode font with FreeType, the way a printer would: a whole
// number of pixels per module, no hinting, on a white page with a margin.

#include "tables_glyphes.hpp"

#include <cstdint>
#include <string>
#include <vector>

struct image_grise {
    int largeur = 0;
    int hauteur = 0;
    int ligne_barres = 0;             // a row that crosses the bars, clear of any legend or bearer
    std::vector<std::uint8_t> pixels; // 0 black, 255 white
};

// Draws texte in the generated font; every character must have a glyph. pixels_par_module is the
// width of one module, marge_modules the white margin around the symbol.
image_grise rend_chaine(const veldarix::tables_glyphes::police& police, const std::u32string& texte,
                        int pixels_par_module, int marge_modules = 12);

// The run lengths of dark and light pixels along a row, from the first dark pixel to the last.
std::vector<int> suites_ligne(const image_grise& image, int y);

bool enregistre_png(const image_grise& image, const QString& chemin);
