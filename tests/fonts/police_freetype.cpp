#include "police_freetype.hpp"

#include <QFile>

#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H

#include <algorithm>
#include <climits>
#include <stdexcept>

police_freetype::police_freetype(const QString& chemin) {
    if (FT_Init_FreeType(&bibliotheque_) ||
        FT_New_Face(bibliotheque_, QFile::encodeName(chemin).constData(), 0, &face_))
        throw std::runtime_error("cannot open " + chemin.toStdString());
}

police_freetype::~police_freetype() {
    FT_Done_Face(face_);
    FT_Done_FreeType(bibliotheque_);
}

FT_UInt police_freetype::index_unicode(char32_t car) const {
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
            for (FT_UInt k = 0; k + 1 < entree.string_len; k += 2)
                texte += QChar(char16_t(entree.string[k] << 8 | entree.string[k + 1]));
            return texte;
        }
    }
    return {};
}

long police_freetype::avance(FT_UInt index) const {
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE))
        return -1;
    return face_->glyph->advance.x;
}

std::vector<std::pair<long, long>> police_freetype::barres(FT_UInt index, long y) const {
    std::vector<std::pair<long, long>> r;
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE))
        return r;
    const FT_Outline& contour = face_->glyph->outline;
    int debut = 0;
    for (int c = 0; c < contour.n_contours; ++c) {
        const int fin = contour.contours[c];
        if (fin - debut == 3) {
            long x0 = LONG_MAX, x1 = LONG_MIN, y0 = LONG_MAX, y1 = LONG_MIN;
            for (int k = debut; k <= fin; ++k) {
                x0 = std::min(x0, contour.points[k].x);
                x1 = std::max(x1, contour.points[k].x);
                y0 = std::min(y0, contour.points[k].y);
                y1 = std::max(y1, contour.points[k].y);
            }
            if (y0 < y && y < y1)
                r.emplace_back(x0, x1);
        }
        debut = fin + 1;
    }
    std::sort(r.begin(), r.end());
    return r;
}

FT_BBox police_freetype::boite(FT_UInt index) const {
    FT_BBox boite{};
    if (FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE) == 0 && face_->glyph->outline.n_points > 0)
        FT_Outline_Get_CBox(&face_->glyph->outline, &boite);
    return boite;
}
