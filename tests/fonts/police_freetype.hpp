#pragma once
// A generated barcode font opened with FreeType, for the checks on its glyphs and their rendering.

#include <QString>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <utility>
#include <vector>

class police_freetype {
  public:
    explicit police_freetype(const QString& chemin);
    ~police_freetype();
    police_freetype(const police_freetype&) = delete;
    police_freetype& operator=(const police_freetype&) = delete;

    FT_Library bibliotheque() const { return bibliotheque_; }
    FT_Face face() const { return face_; }
    // Glyph index of a character under the Unicode or the Mac Roman cmap (0: none).
    FT_UInt index_unicode(char32_t car) const;
    FT_UInt index_mac_roman(unsigned char octet) const;
    // Name table entry (Windows, Unicode BMP, US English) as text.
    QString nom(FT_UShort identifiant) const;
    // Advance in font units.
    long avance(FT_UInt index) const;
    // The filled stretches [x0, x1) of the line y (font units), from the straight edges of the outline:
    // the bars that cross it, wherever the bearer frame joins them into one contour.
    std::vector<std::pair<long, long>> barres(FT_UInt index, long y) const;
    // The glyph's anti-aliased coverage at that size (pixels per em), filled by the non-zero winding
    // rule or by the even-odd one: the two agree unless two contours overlap.
    std::vector<unsigned char> masque(FT_UInt index, int pixels_par_em, bool pair_impair) const;
    // Bounding box of the outline in font units (all 0 for an empty glyph).
    FT_BBox boite(FT_UInt index) const;

  private:
    FT_Library bibliotheque_ = nullptr;
    FT_Face face_ = nullptr;
};
