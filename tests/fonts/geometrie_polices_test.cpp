// Checks every generated font against the glyph tables that the encoders' characters come from.

#include "police_freetype.hpp"
#include "tables_glyphes.hpp"
#include "transcription/mac_roman.hpp"

#include <gtest/gtest.h>

#include FT_TRUETYPE_TABLES_H

using namespace veldarix;

namespace {

using tables_glyphes::police;

// Runs a check on every generated font, naming the font in every failure.
template <typename Verification> void pour_chaque_police(Verification verifie) {
    // A fatal ASSERT inside the check only leaves the lambda, so the loop still goes on to the
    // next font; a file that FreeType cannot open throws from the constructor and ends the loop.
    for (const police& p : tables_glyphes::toutes_les_polices()) {
        SCOPED_TRACE(p.nom.toStdString());
        const police_freetype ft(tables_glyphes::dossier_polices_generees() + "/" + p.nom + ".ttf");
        verifie(p, ft);
    }
}

TEST(GeometriePolices, NamesAndMetricsFollowTheFontName) {
    pour_chaque_police([](const police& p, const police_freetype& ft) {
        const FT_Face face = ft.face();
        EXPECT_EQ(QString(face->family_name), p.nom);
        EXPECT_EQ(QString(face->style_name), "Regular");
        // Name IDs 1, 4 and 6 are the family, full and PostScript names; all three must be the
        // table's name, so that a lookup by one of them finds the same font.
        for (FT_UShort id : {1, 4, 6})
            EXPECT_EQ(ft.nom(id), p.nom) << "name ID " << id;
        EXPECT_EQ(ft.nom(2), "Regular");
        EXPECT_EQ(face->units_per_EM, p.unites_em);
        // FreeType gives the descender as a negative number, so the difference is the full height
        // from lowest to highest line, here exactly one em.
        EXPECT_EQ(face->ascender - face->descender, face->units_per_EM);
        EXPECT_EQ(face->height, face->units_per_EM); // no line gap
        // An fsType of 0 sets no restriction on embedding the font in documents.
        EXPECT_EQ(FT_Get_FSType_Flags(face), 0);
        EXPECT_FALSE(FT_HAS_KERNING(face));
        for (FT_ULong table : {FT_MAKE_TAG('G', 'S', 'U', 'B'), FT_MAKE_TAG('G', 'P', 'O', 'S'),
                               FT_MAKE_TAG('f', 'p', 'g', 'm'), FT_MAKE_TAG('p', 'r', 'e', 'p')}) {
            FT_ULong longueur = 0;
            // With no buffer and a length of 0 the call only asks for the table's size, so a
            // non-zero error means that the font lacks the table: no substitution, positioning or
            // hinting program can shift a bar.
            EXPECT_NE(FT_Load_Sfnt_Table(face, table, 0, nullptr, &longueur), 0) << "table " << table;
        }
    });
}

TEST(GeometriePolices, EveryGlyphCharacterUnderBothCmapsWithWholeModuleAdvances) {
    pour_chaque_police([](const police& p, const police_freetype& ft) {
        const bool avec_legende = p.legende != "N";
        for (const auto& g : *p.glyphes) {
            const FT_UInt index = ft.index_unicode(g.car);
            ASSERT_NE(index, 0u) << "U+" << std::hex << unsigned(g.car);
            // A character without a Mac Roman byte stops the check of this font here, before the
            // cast below could turn a negative value into some other valid byte.
            const int octet = veldarix::mac_roman::depuis_unicode(g.car);
            ASSERT_GE(octet, 0);
            // Both cmaps must lead to the same glyph, not merely to some glyph.
            EXPECT_EQ(ft.index_mac_roman(static_cast<unsigned char>(octet)), index)
                << "U+" << std::hex << unsigned(g.car);
            // Advances are exact multiples of the module: 11 modules of 100 units must advance by
            // 1100, with no rounding that would add up along a string.
            EXPECT_EQ(ft.avance(index), long(g.modules(avec_legende)) * p.module)
                << "U+" << std::hex << unsigned(g.car);
        }
    });
}

TEST(GeometriePolices, BarsFollowTheElementsOfTheTable) {
    pour_chaque_police([](const police& p, const police_freetype& ft) {
        const bool avec_legende = p.legende != "N";
        const FT_Face face = ft.face();
        // The line must cross the bars clear of the legend. In legend fonts the text hangs below
        // the baseline, so half the ascent is used; the others are cut at half the em.
        const long milieu = avec_legende ? face->ascender / 2 : face->units_per_EM / 2;
        for (const auto& g : *p.glyphes) {
            std::vector<std::pair<long, long>> attendues;
            long x = 0;
            const auto& elements = avec_legende ? g.elements : g.elements_sans_legende;
            for (size_t i = 0; i < elements.size(); ++i) {
                const long largeur = long(elements[i]) * p.module;
                // Even positions are bars and odd ones spaces. A bar of width 0 adds no stretch,
                // which lets two spaces follow each other: with a module of 100, {2, 1, 0, 3, 1}
                // gives [0, 200) and [600, 700).
                if (i % 2 == 0 && largeur)
                    attendues.emplace_back(x, x + largeur);
                x += largeur;
            }
            EXPECT_EQ(ft.barres(ft.index_unicode(g.car), milieu), attendues)
                << "U+" << std::hex << unsigned(g.car);
        }
    });
}

// Two contours that overlap (a bar and the bearer frame, the bold copies of a legend) fill the same
// place twice: a renderer that fills them one by one darkens their edges, and one that meets their
// join between two pixels shows a seam. Every black area is one contour.
TEST(GeometriePolices, EveryBlackAreaIsOneContour) {
    pour_chaque_police([](const police& p, const police_freetype& ft) {
        const int pixels_par_em = p.unites_em * 3 / p.module; // three pixels a module
        for (const auto& g : *p.glyphes) {
            const FT_UInt index = ft.index_unicode(g.car);
            // Where two contours of the same direction overlap the winding number is 2: the
            // non-zero rule fills the place and the even-odd rule leaves it empty, so the two
            // masks differ.
            EXPECT_TRUE(ft.masque(index, pixels_par_em, false) == ft.masque(index, pixels_par_em, true))
                << "U+" << std::hex << unsigned(g.car);
        }
    });
}

TEST(GeometriePolices, LegendsStandBelowTheBarsOnlyInLegendFonts) {
    pour_chaque_police([](const police& p, const police_freetype& ft) {
        const bool avec_legende = p.legende != "N";
        for (const auto& g : *p.glyphes) {
            // The entry for the font's own legend letter wins over the one under "*"; with
            // neither, the glyph counts as having no text.
            const auto texte = g.legendes.count(p.legende) ? g.legendes.at(p.legende)
                               : g.legendes.count("*")     ? g.legendes.at("*")
                                                           : QString();
            const long bas = ft.boite(ft.index_unicode(g.car)).yMin;
            if (p.hauteur_mm > 0)
                continue; // the symbol height follows the size table, centred on the em
            // Text must reach lower than five modules under the baseline, and a guard without text
            // must stop exactly there. Everything else rests on the baseline, including empty
            // glyphs, whose box is all 0, so that a zero-width glyph with text is held to the
            // later cases.
            if (avec_legende && !texte.isEmpty() && g.modules(true) > 0)
                EXPECT_LT(bas, -5 * p.module) << "U+" << std::hex << unsigned(g.car);
            else if (g.garde && avec_legende)
                EXPECT_EQ(bas, -5 * p.module) << "U+" << std::hex << unsigned(g.car);
            else
                EXPECT_EQ(bas, 0) << "U+" << std::hex << unsigned(g.car);
        }
    });
}

TEST(GeometriePolices, SizeTablesFixTheSymbolHeight) {
    pour_chaque_police([](const police& p, const police_freetype& ft) {
        // This return leaves the lambda for one font only; the loop goes on to the next.
        if (p.hauteur_mm == 0)
            return;
        // A point is 25.4 / 72 mm, so an em of 2540 units set at 72 points is 25.4 mm high and
        // gives 100 units per mm; the tolerance below is then 0.01 mm.
        const double unites_par_mm = p.unites_em / (p.corps * 25.4 / 72);
        for (const auto& g : *p.glyphes) {
            const FT_BBox boite = ft.boite(ft.index_unicode(g.car));
            if (boite.yMax > boite.yMin) {
                EXPECT_NEAR((boite.yMax - boite.yMin) / unites_par_mm, p.hauteur_mm,
                            1 / unites_par_mm) // to the font unit
                    << "U+" << std::hex << unsigned(g.car);
            }
        }
    });
}

// The loops above visit only what the tables list, so a font dropped from them would go unnoticed
// without this count.
TEST(GeometriePolices, TheTablesHoldTheHundredAndFortyOneFonts) {
    EXPECT_EQ(tables_glyphes::toutes_les_polices().size(), 141u);
}

} // namespace
