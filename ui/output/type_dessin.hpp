#pragma once
// How the output window draws the result: nothing, the font string in its barcode font, as plain
// text, or at the barcode's size in the interface font because the barcode font is missing.

#include <cstdint>

namespace veldarix::w_sorties_fonctions {

enum enum_type_dessin_sortie : std::int64_t {
    dessin_aucun = 0,
    dessin_police_cb = 1,
    dessin_texte = 2,
    dessin_police_absente = 3,
};

// The drawing type of the result now shown; only the redraw of the output window writes it.
inline std::int64_t w_sortie_type_dessin_sortie = dessin_aucun;

} // namespace veldarix::w_sorties_fonctions
