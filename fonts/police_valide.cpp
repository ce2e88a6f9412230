/*
 * Decides whether a block of bytes is a usable font of a given family by opening it in memory with
 * FreeType and loading its mapped glyphs.
 */
#include "fonts/police_valide.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace veldarix::polices_fonctions {

namespace {

// Every character maps to a glyph that loads, and one at least has an outline.
bool dessine(FT_Face face) {
    // A font without a Unicode character map is refused.
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0)
        return false;
    bool trace = false;
    FT_UInt glyphe = 0;
    for (FT_ULong car = FT_Get_First_Char(face, &glyphe); glyphe != 0;
         car = FT_Get_Next_Char(face, car, &glyphe)) {
        // Unscaled loading needs no character size to be set first.
        if (FT_Load_Glyph(face, glyphe, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0)
            return false;
        trace =
            trace || (face->glyph->format == FT_GLYPH_FORMAT_OUTLINE && face->glyph->outline.n_contours > 0);
    }
    // Stays false for an empty character map or for glyphs that are all blank, like spaces.
    return trace;
}

} // namespace

bool police_valide(const void* octets, std::size_t taille, const QString& nom) {
    if (octets == nullptr || taille == 0)
        return false;
    FT_Library bibliotheque = nullptr;
    if (FT_Init_FreeType(&bibliotheque) != 0)
        return false;
    FT_Face face = nullptr;
    // The order matters: family_name and dessine need a face that opened. The name must match
    // exactly.
    const bool valide = FT_New_Memory_Face(bibliotheque, static_cast<const FT_Byte*>(octets),
                                           static_cast<FT_Long>(taille), 0, &face) == 0 &&
                        face->family_name != nullptr && QString::fromUtf8(face->family_name) == nom &&
                        dessine(face);
    // The face is released before the library that owns it.
    if (face != nullptr)
        FT_Done_Face(face);
    FT_Done_FreeType(bibliotheque);
    return valide;
}

} // namespace veldarix::polices_fonctions
