#include "rendu.hpp"

#include "police_freetype.hpp"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <stdexcept>

using namespace veldarix;

image_grise rend_chaine(const tables_glyphes::police& p, const std::u32string& texte, int pixels_par_module,
                        int marge_modules) {
    police_freetype police(tables_glyphes::dossier_polices_generees() + "/" + p.nom + ".ttf");
    const FT_Face face = police.face();
    std::vector<FT_UInt> index;
    for (char32_t c : texte) {
        const FT_UInt i = police.index_unicode(c);
        if (i == 0)
            throw std::runtime_error("no glyph for a character of the font string");
        index.push_back(i);
    }
    const long module = p.module;
    const double echelle = double(pixels_par_module) / double(module); // pixels per font unit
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

    long x_unites = 0;
    for (FT_UInt i : index) {
        const long avance = police.avance(i);
        if (FT_Load_Glyph(face, i, FT_LOAD_NO_HINTING | FT_LOAD_RENDER))
            throw std::runtime_error("cannot render a glyph");
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        const int x0 = marge + int(std::lround(x_unites * echelle)) + face->glyph->bitmap_left;
        const int y0 = base - face->glyph->bitmap_top;
        for (unsigned r = 0; r < bitmap.rows; ++r)
            for (unsigned c = 0; c < bitmap.width; ++c) {
                const int x = x0 + int(c), y = y0 + int(r);
                if (x < 0 || y < 0 || x >= image.largeur || y >= image.hauteur)
                    continue;
                auto& p = image.pixels[size_t(y) * size_t(image.largeur) + size_t(x)];
                p = std::min<int>(p, 255 - bitmap.buffer[r * unsigned(bitmap.pitch) + c]);
            }
        x_unites += avance;
    }
    return image;
}

std::vector<int> suites_ligne(const image_grise& image, int y) {
    std::vector<int> suites;
    const std::uint8_t* ligne = image.pixels.data() + size_t(y) * size_t(image.largeur);
    int debut = 0, fin = image.largeur;
    while (debut < fin && ligne[debut] >= 128)
        ++debut;
    while (fin > debut && ligne[fin - 1] >= 128)
        --fin;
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
    const QImage q(image.pixels.data(), image.largeur, image.hauteur, image.largeur,
                   QImage::Format_Grayscale8);
    return q.save(chemin, "PNG");
}
