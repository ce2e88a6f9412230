/*
 * Reads glyphs, names and outlines from one font file through a FreeType face that stays open as
 * long as the object. The methods are const but share that face: each lookup sets the charmap it
 * needs, and each glyph load replaces the glyph in the face's single slot. Measurements load
 * glyphs unscaled, in font units; only masque sets a pixel size and fills the outline.
 */
#include "police_freetype.hpp"

#include <QFile>

#include FT_BITMAP_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <stdexcept>

police_freetype::police_freetype(const QString& chemin) {
    if (FT_Init_FreeType(&bibliotheque_) ||
        FT_New_Face(bibliotheque_, QFile::encodeName(chemin).constData(), 0, &face_))
        throw std::runtime_error("cannot open " + chemin.toStdString());
}

police_freetype::~police_freetype() {
    // The face goes first: closing the library also discards the faces it still holds.
    FT_Done_Face(face_);
    FT_Done_FreeType(bibliotheque_);
}

FT_UInt police_freetype::index_unicode(char32_t car) const {
    // Selected again at each call, because index_mac_roman leaves its own charmap active.
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    return FT_Get_Char_Index(face_, car);
}

FT_UInt police_freetype::index_mac_roman(unsigned char octet) const {
    for (int i = 0; i < face_->num_charmaps; ++i) {
        const FT_CharMap cmap = face_->charmaps[i];
        if (cmap->platform_id == TT_PLATFORM_MACINTOSH && cmap->encoding_id == TT_MAC_ID_ROMAN) {
            FT_Set_Charmap(face_, cmap);
            return FT_Get_Char_Index(face_, octet);
        }
    }
    return 0;
}

QString police_freetype::nom(FT_UShort identifiant) const {
    const FT_UInt nombre = FT_Get_Sfnt_Name_Count(face_);
    for (FT_UInt i = 0; i < nombre; ++i) {
        FT_SfntName entree;
        if (FT_Get_Sfnt_Name(face_, i, &entree) == 0 && entree.platform_id == TT_PLATFORM_MICROSOFT &&
            entree.encoding_id == TT_MS_ID_UNICODE_CS &&
            entree.language_id == TT_MS_LANGID_ENGLISH_UNITED_STATES && entree.name_id == identifiant) {
            QString texte;
            // The text is UTF-16 with the high byte first: 0x00 0x43 gives "C". Testing k + 1
            // keeps an odd length from reading past the entry.
            for (FT_UInt k = 0; k + 1 < entree.string_len; k += 2)
                texte += QChar(char16_t(entree.string[k] << 8 | entree.string[k + 1]));
            return texte;
        }
    }
    return {};
}

long police_freetype::avance(FT_UInt index) const {
    // A failed load gives -1, which cannot pass for the width of a glyph.
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE))
        return -1;
    return face_->glyph->advance.x;
}

std::vector<std::pair<long, long>> police_freetype::barres(FT_UInt index, long y) const {
    std::vector<std::pair<long, long>> r;
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE))
        return r;
    // Where the straight edges cross the line, with their direction; the filled stretches follow
    // from the winding number, whatever the contours that draw them.
    const FT_Outline& contour = face_->glyph->outline;
    std::vector<std::pair<long, int>> traversees;
    int debut = 0;
    for (int c = 0; c < contour.n_contours; ++c) {
        const int fin = contour.contours[c];
        for (int k = debut; k <= fin; ++k) {
            const FT_Vector a = contour.points[k], b = contour.points[k == fin ? debut : k + 1];
            // A point on the line counts as below it, so a vertex shared by two edges is crossed
            // once and a horizontal edge never is, which also keeps the division below from a zero
            // height.
            if ((a.y <= y) != (b.y <= y))
                traversees.emplace_back(a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), b.y > a.y ? 1 : -1);
        }
        debut = fin + 1;
    }
    std::sort(traversees.begin(), traversees.end());
    int enroulement = 0;
    // A stretch opens when the count leaves 0 and closes when it returns there: [0, 300) and [200,
    // 400) drawn in the same direction count 1, 2, 1, 0 and give the single stretch [0, 400).
    for (const auto& [x, sens] : traversees) {
        if (enroulement == 0)
            r.emplace_back(x, x);
        enroulement += sens;
        if (enroulement == 0)
            r.back().second = x;
    }
    return r;
}

std::vector<unsigned char> police_freetype::masque(FT_UInt index, int pixels_par_em, bool pair_impair) const {
    FT_Set_Pixel_Sizes(face_, 0, FT_UInt(pixels_par_em));
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
        throw std::runtime_error("cannot load a glyph");
    FT_Outline& contour = face_->glyph->outline;
    FT_BBox boite;
    FT_Outline_Get_CBox(&contour, &boite);
    // The shift is a whole number of pixels (64 units each), so the edges keep their place within
    // a pixel. An outline from 70 to 200 moves by 64 and needs 4 - 1 = 3 columns.
    FT_Outline_Translate(&contour, -(boite.xMin & ~63), -(boite.yMin & ~63));
    FT_Bitmap masque;
    FT_Bitmap_Init(&masque);
    masque.width = unsigned(((boite.xMax + 63) >> 6) - (boite.xMin >> 6));
    masque.rows = unsigned(((boite.yMax + 63) >> 6) - (boite.yMin >> 6));
    masque.pitch = int(masque.width);
    masque.pixel_mode = FT_PIXEL_MODE_GRAY;
    masque.num_grays = 256;
    std::vector<unsigned char> pixels(size_t(masque.width) * masque.rows);
    masque.buffer = pixels.data();
    if (pair_impair)
        contour.flags |= FT_OUTLINE_EVEN_ODD_FILL;
    else
        contour.flags &= ~FT_OUTLINE_EVEN_ODD_FILL;
    // An empty glyph has no pixels to fill and returns an empty mask under both rules.
    if (!pixels.empty() && FT_Outline_Get_Bitmap(bibliotheque_, &contour, &masque))
        throw std::runtime_error("cannot fill a glyph");
    return pixels;
}

FT_BBox police_freetype::boite(FT_UInt index) const {
    FT_BBox boite{};
    // The control box includes off-curve points, so a curve may end inside it; for straight edges
    // it is exact.
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) == 0 && face_->glyph->outline.n_points > 0)
        FT_Outline_Get_CBox(&face_->glyph->outline, &boite);
    return boite;
}
