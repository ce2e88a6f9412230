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

// Sets texte as a renderer with subpixel placement does: every glyph at its exact place (the string
// starts decalage pixels into the margin), anti-aliased, unhinted. Each piece gets its own coverage
// mask, and the masks are laid over each other keeping the darkest, as text renderers do with glyphs:
// a piece is a glyph, or each contour of a glyph when par_contour (a printer driver that fills them one
// by one). Sizes need not be whole numbers of pixels per module.
image_grise rend_chaine_fine(const veldarix::tables_glyphes::police& police, const std::u32string& texte,
                             double pixels_par_module, double decalage, int marge_pixels, bool par_contour);

// The pixels of un_par_pixel that lie wholly inside the black areas of the string, decided on the same
// string set sur_echantillonnage times finer (whole glyphs), and yet are lighter than 95 % black.
// Both pictures come from rend_chaine_fine with the same string, sizes and margin in that ratio.
struct pixel_clair {
    int x, y, gris;
};
std::vector<pixel_clair> pixels_clairs_dans_le_noir(const image_grise& un_par_pixel, const image_grise& fine,
                                                    int sur_echantillonnage);

// The run lengths of dark and light pixels along a row, from the first dark pixel to the last.
std::vector<int> suites_ligne(const image_grise& image, int y);

bool enregistre_png(const image_grise& image, const QString& chemin);
