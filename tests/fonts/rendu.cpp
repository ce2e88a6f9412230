/*
 * Draws a font string as a grey picture, 255 for white and 0 for black, and measures the result.
 * rend_chaine uses a whole number of pixels per module and FreeType's own glyph bitmaps, while
 * rend_chaine_fine accepts a fractional scale and offset and fills the outlines itself, whole or
 * contour by contour. Both set ligne_barres to a row halfway up the ascent, which suites_ligne can
 * turn into bar and space widths. pixels_clairs_dans_le_noir compares a picture with a finer one
 * of the same string to find light pixels inside black areas.
 */
#include "rendu.hpp"

#include "police_freetype.hpp"

#include <QImage>

#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace veldarix;

namespace {

// The glyph of every character of the font string, which must have one.
std::vector<FT_UInt> glyphes_de(const police_freetype& police, const std::u32string& texte) {
    std::vector<FT_UInt> index;
    for (char32_t c : texte) {
        const FT_UInt i = police.index_unicode(c);
        // Index 0 is the font's missing-glyph slot; drawing it would put a wrong shape in the
        // symbol without any error.
        if (i == 0)
            throw std::runtime_error("no glyph for a character of the font string");
        index.push_back(i);
    }
    return index;
}

} // namespace

image_grise rend_chaine(const tables_glyphes::police& p, const std::u32string& texte, int pixels_par_module,
                        int marge_modules) {
    police_freetype police(tables_glyphes::dossier_polices_generees() + "/" + p.nom + ".ttf");
    const FT_Face face = police.face();
    const std::vector<FT_UInt> index = glyphes_de(police, texte);
    const long module = p.module;
    const double echelle = double(pixels_par_module) / double(module); // pixels per font unit
    // At 72 dpi a point is a pixel, and the size is in 64ths: an em of 2000 units with a module of
    // 100 at 3 pixels a module gives 60 pixels, passed as 3840.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(face->units_per_EM * echelle * 64)), 72, 72);

    const int marge = marge_modules * pixels_par_module;
    long largeur_unites = 0;
    for (FT_UInt i : index)
        largeur_unites += police.avance(i);
    image_grise image;
    image.largeur = int(std::lround(largeur_unites * echelle)) + 2 * marge;
    const int ascendante = int(std::lround(face->ascender * echelle));
    image.hauteur = int(std::lround(face->units_per_EM * echelle)) + 2 * marge;
    image.pixels.assign(size_t(image.largeur) * size_t(image.hauteur), 255);
    const int base = marge + ascendante;
    image.ligne_barres = base - ascendante / 2;

    // The pen advances in font units and is converted afresh for each glyph, so rounding errors do
    // not add up along the string.
    long x_unites = 0;
    for (FT_UInt i : index) {
        const long avance = police.avance(i);
        if (FT_Load_Glyph(face, i, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
            throw std::runtime_error("cannot render a glyph");
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int x0 = marge + int(std::lround(x_unites * echelle)) + face->glyph->bitmap_left;
        // bitmap_top counts upwards from the baseline while picture rows count downwards, hence
        // the subtraction.
        const int y0 = base - face->glyph->bitmap_top;
        for (unsigned r = 0; r < bitmap.rows; ++r)
            for (unsigned c = 0; c < bitmap.width; ++c) {
                const int x = x0 + int(c), y = y0 + int(r);
                // A glyph may reach beyond its advance or the em, so what falls outside the
                // picture is dropped.
                if (x < 0 || y < 0 || x >= image.largeur || y >= image.hauteur)
                    continue;
                auto& p = image.pixels[size_t(y) * size_t(image.largeur) + size_t(x)];
                // The darker value wins and coverages are not added: two glyphs that each half
                // cover a pixel (128) leave it at 127, not at 0.
                p = std::min<int>(p, 255 - bitmap.buffer[r * unsigned(bitmap.pitch) + c]);
            }
        x_unites += avance;
    }
    return image;
}

namespace {

// The outlines are placed with y going up from the top edge of the picture: row r holds y = -1 - r.
void compose_spans(int y, int nombre, const FT_Span* spans, void* utilisateur) {
    image_grise& image = *static_cast<image_grise*>(utilisateur);
    const int ligne = -1 - y;
    if (ligne < 0 || ligne >= image.hauteur)
        return;
    for (int i = 0; i < nombre; ++i)
        for (int x = spans[i].x; x < spans[i].x + int(spans[i].len); ++x)
            if (x >= 0 && x < image.largeur) {
                auto& p = image.pixels[size_t(ligne) * size_t(image.largeur) + size_t(x)];
                p = std::min<int>(p, 255 - spans[i].coverage);
            }
}

// Fills one piece of outline (points already in 26.6 pixels, placed as above).
void remplit(FT_Library bibliotheque, FT_Outline& contour, image_grise& image) {
    FT_Raster_Params parametres{};
    parametres.source = &contour;
    parametres.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    parametres.gray_spans = compose_spans;
    parametres.user = &image;
    // The clip box is in whole pixels and matches the placement: the picture lies between y =
    // -hauteur and y = 0.
    parametres.clip_box = {0, -image.hauteur, image.largeur, 0};
    if (FT_Outline_Render(bibliotheque, &contour, &parametres))
        throw std::runtime_error("cannot fill an outline");
}

} // namespace

image_grise rend_chaine_fine(const tables_glyphes::police& p, const std::u32string& texte,
                             double pixels_par_module, double decalage, int marge_pixels, bool par_contour) {
    police_freetype police(tables_glyphes::dossier_polices_generees() + "/" + p.nom + ".ttf");
    const FT_Face face = police.face();
    const FT_F26Dot6 taille = FT_F26Dot6(std::lround(face->units_per_EM * pixels_par_module / p.module * 64));
    FT_Set_Char_Size(face, 0, taille, 72, 72);
    // The scale is worked out again from the rounded size, so that pen positions match the
    // outlines really loaded: an em of 1000 with a module of 30 at 1.7 pixels asks for 3626.67 and
    // gets 3627, or 56.671875 pixels.
    const double echelle = double(taille) / 64.0 / face->units_per_EM; // pixels per font unit

    const std::vector<FT_UInt> index = glyphes_de(police, texte);
    long largeur_unites = 0;
    for (FT_UInt i : index)
        largeur_unites += police.avance(i);
    image_grise image;
    // Rounded up, offset included, so that a last bar ending within a pixel still has its column.
    image.largeur = int(std::ceil(largeur_unites * echelle + decalage)) + 2 * marge_pixels;
    image.hauteur = int(std::ceil(face->units_per_EM * echelle)) + 2 * marge_pixels;
    image.pixels.assign(size_t(image.largeur) * size_t(image.hauteur), 255);
    const double ligne_de_base = marge_pixels + face->ascender * echelle; // from the top
    image.ligne_barres = int(marge_pixels + face->ascender * echelle / 2);

    long x_unites = 0;
    for (FT_UInt i : index) {
        const long avance = police.avance(i);
        if (FT_Load_Glyph(face, i, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP))
            throw std::runtime_error("cannot load a glyph");
        const FT_Outline& contour = face->glyph->outline;
        // The points are copied because the outline belongs to the face's glyph slot; only the
        // copy is moved.
        std::vector<FT_Vector> points(contour.points, contour.points + contour.n_points);
        // The shift is kept to a 64th of a pixel instead of a whole one, so an edge or a join
        // falls between two pixels where the scale puts it. dy is negative because the baseline
        // lies below the top edge, where y is 0.
        const FT_Pos dx = std::lround((marge_pixels + decalage + x_unites * echelle) * 64);
        const FT_Pos dy = -std::lround(ligne_de_base * 64);
        for (FT_Vector& v : points)
            v.x += dx, v.y += dy;
        FT_Outline morceau = contour;
        morceau.points = points.data();
        // Filled whole, two contours that meet in the middle of a pixel cover it fully. Filled one
        // by one, each gives about half, and since the darker value wins the pixel stays near 127:
        // a visible seam.
        if (!par_contour) {
            remplit(police.bibliotheque(), morceau, image);
        } else {
            // contours[c] is the index of the contour's last point, so the next one starts just
            // after it; the increment reads the old c before moving on.
            for (int c = 0, debut = 0; c < contour.n_contours; debut = contour.contours[c++] + 1) {
                // The piece is an outline of its own, whose end index counts from its own first
                // point: points 4 to 7 give fin = 3 and 4 points.
                short fin = short(contour.contours[c] - debut);
                morceau.n_contours = 1;
                morceau.contours = &fin;
                morceau.n_points = short(fin + 1);
                morceau.points = points.data() + debut;
                morceau.tags = contour.tags + debut;
                remplit(police.bibliotheque(), morceau, image);
            }
        }
        x_unites += avance;
    }
    return image;
}

std::vector<pixel_clair> pixels_clairs_dans_le_noir(const image_grise& image, const image_grise& fine,
                                                    int n) {
    const auto noir_fin = [&](int x, int y) {
        // A place outside the fine picture counts as not black, so pixels on the top and left
        // edges are never taken as inside.
        return x >= 0 && y >= 0 && x < fine.largeur && y < fine.hauteur &&
               fine.pixels[size_t(y) * size_t(fine.largeur) + size_t(x)] < 160;
    };
    std::vector<pixel_clair> clairs;
    for (int y = 0; y < image.hauteur; ++y)
        for (int x = 0; x < image.largeur; ++x) {
            // Wholly inside: every fine pixel of this one and a fine pixel around it are black.
            bool dedans = true;
            // With n = 4, column 2 covers fine columns 8 to 11 and the test runs from 7 to 12. The
            // extra ring leaves out pixels that merely touch an edge, which may rightly be grey.
            for (int fy = y * n - 1; dedans && fy <= (y + 1) * n; ++fy)
                for (int fx = x * n - 1; dedans && fx <= (x + 1) * n; ++fx)
                    dedans = noir_fin(fx, fy);
            const int gris = image.pixels[size_t(y) * size_t(image.largeur) + size_t(x)];
            // The integer division gives 12, so a grey of 13 or more, about a twentieth of the
            // range, is reported.
            if (dedans && gris > 255 / 20)
                clairs.push_back({x, y, gris});
        }
    return clairs;
}

std::vector<int> suites_ligne(const image_grise& image, int y) {
    std::vector<int> suites;
    const std::uint8_t* ligne = image.pixels.data() + size_t(y) * size_t(image.largeur);
    int debut = 0, fin = image.largeur;
    // The white margins are trimmed from both ends, so the first and last runs are bars; a row
    // without black leaves debut equal to fin and gives an empty list.
    while (debut < fin && ligne[debut] >= 128)
        ++debut;
    while (fin > debut && ligne[fin - 1] >= 128)
        --fin;
    // Runs alternate from the first bar: 255 255 0 0 0 255 0 255 gives 3, 1, 1.
    for (int x = debut; x < fin;) {
        const bool noir = ligne[x] < 128;
        int n = 0;
        while (x < fin && (ligne[x] < 128) == noir)
            ++x, ++n;
        suites.push_back(n);
    }
    return suites;
}

bool enregistre_png(const image_grise& image, const QString& chemin) {
    // QImage uses the pixel buffer in place, which outlives it here. The row length is passed
    // because rows are packed, whereas QImage would otherwise expect them aligned to 4 bytes.
    const QImage q(image.pixels.data(), image.largeur, image.hauteur, image.largeur,
                   QImage::Format_Grayscale8);
    return q.save(chemin, "PNG");
}
