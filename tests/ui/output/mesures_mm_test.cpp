// The millimetre rules of the output window: every width is the font's advances at the real body
// (EAN and UPC margins and add-ons, ITF-14 bearers and quiet zones included); the ITF-14 heights from
// their table, the GS1-128 height in its own fonts only, one body per line otherwise; lengths exactly
// on a half of the tenth shown.

#include "foundation/bibliotheque_texte.hpp"
#include "ui/output/mesures_mm.hpp"

#include <gtest/gtest.h>

namespace {

using namespace veldarix::dessin_code_barres;

grandeurs_sortie mesuree(std::int64_t codage, double largeur_unites, double unites_par_em, double corps) {
    grandeurs_sortie g;
    g.numero_codage = codage;
    g.largeur_unites = largeur_unites;
    g.unites_par_em = unites_par_em;
    g.corps_reel = corps;
    g.nb_lignes = 1;
    return g;
}

TEST(MesuresMm, EveryWidthIsTheFontsAdvancesAtTheRealBody) {
    const struct {
        const char* nom;
        std::int64_t codage;
        double largeur_unites, unites_par_em, corps, mm;
    } cas[] = {
        // 48 units a module in 50 units a point: 0.33867 mm at the nominal body.
        {"EAN-13 with its quiet zones, 113 modules", 1, 113 * 48, 1800, 36, 113 * 0.96 * 25.4 / 72},
        {"EAN-13 with a 2-digit add-on, its guard and quiet zone, 138 modules", 1, 138 * 48, 1800, 36,
         46.736},
        {"UPC-E with a 2-digit add-on, 95 modules", 5, 95 * 48, 1800, 36, 32.17333333333333},
        {"EAN-13 at a real body of 45 in its 36-point font", 1, 113 * 48, 1800, 45, 113 * 1.2 * 25.4 / 72},
        // 165 modules of 72 units in 3000 a em: 1.016 mm a module at 120 points.
        {"ITF-14 at 120", 13, 165 * 72, 3000, 120, 167.64},
        {"ITF-14 at 75", 13, 165 * 72, 3000, 75, 104.775},
        {"ITF-14 at 144", 13, 165 * 72, 3000, 144, 201.168},
        {"Code 39, 4 em at 36", 3, 4 * 1800, 1800, 36, 50.8},
        {"Code 39 at a fractional body, not the drawing's rounded one", 3, 4 * 1800, 1800, 36.4,
         4 * 36.4 * 25.4 / 72},
        {"GS1-128, 3.2 em at 90", 12, 3200, 1000, 90, 101.6},
        {"no barcode font measured", 3, 500, 0, 36, 0},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_NEAR(calcule_largeur_cb(mesuree(c.codage, c.largeur_unites, c.unites_par_em, c.corps)), c.mm,
                    1e-9);
    }
}

// The heights the ITF-14 fonts are drawn to, bearers included.
TEST(MesuresMm, ItfFourteenReadsItsHeightTableByExactBody) {
    const struct {
        double corps, hauteur;
    } cas[] = {{75, 29.4},  {84, 31.9},  {96, 35}, {108, 38.3}, {120, 41.4},
               {132, 44.6}, {144, 47.8}, {100, 0}, {120.5, 0}};
    for (const auto& c : cas)
        EXPECT_EQ(calcule_hauteur_cb(mesuree(13, 165 * 72, 3000, c.corps)), c.hauteur) << c.corps;
}

// GS1-128's own fonts are 20 mm high up to the 60 % font, 31.8 mm at 90 points and scale with it; set
// in the Code 128 fonts, it is one body high as every other symbology.
TEST(MesuresMm, Gs1HeightFollowsTheSizeFactorInItsOwnFontsOnly) {
    const struct {
        double facteur, hauteur;
    } cas[] = {{25, 20}, {60, 20}, {61, 31.8 * 0.61}, {100, 31.8}, {120, 38.16}};
    for (const auto& c : cas) {
        grandeurs_sortie g = mesuree(12, 3200, 1000, 90);
        g.facteur_taille = c.facteur;
        g.polices_gs1_128 = true;
        EXPECT_NEAR(calcule_hauteur_cb(g), c.hauteur, 1e-9) << c.facteur;
        g.polices_gs1_128 = false;
        EXPECT_NEAR(calcule_hauteur_cb(g), 31.75, 1e-9) << c.facteur;
    }
}

TEST(MesuresMm, EveryOtherHeightIsOneBodyPerLine) {
    grandeurs_sortie g = mesuree(3, 4 * 1800, 1800, 36);
    g.nb_lignes = 3;
    EXPECT_NEAR(calcule_hauteur_cb(g), 38.1, 1e-9);
}

// A length exactly on a half of the tenth shown rounds up, as every figure does: 54, 90, 126, 162 and
// 270 points are 19.05, 31.75, 44.45, 57.15 and 95.25 mm.
TEST(MesuresMm, LengthsOnAHalfOfTheTenthRoundUp) {
    const struct {
        double corps;
        std::int64_t lignes;
        double largeur_unites; // in 1800 units per em (Code 39 at 36 points)
        const char* hauteur;
        const char* largeur;
    } cas[] = {
        {54, 1, 1800, "19,1", "19,1"},  {90, 1, 5400, "31,8", "95,3"},  {126, 1, 1800, "44,5", "44,5"},
        {162, 1, 1800, "57,2", "57,2"}, {270, 1, 1800, "95,3", "95,3"}, {18, 3, 5400, "19,1", "19,1"},
        {45, 2, 3600, "31,8", "31,8"},  {30, 3, 9000, "31,8", "52,9"},
    };
    for (const auto& c : cas) {
        grandeurs_sortie g = mesuree(3, c.largeur_unites, 1800, c.corps);
        g.nb_lignes = c.lignes;
        EXPECT_EQ(veldarix::bibliotheque::str_format(calcule_hauteur_cb(g), 1, "="), c.hauteur) << c.corps;
        EXPECT_EQ(veldarix::bibliotheque::str_format(calcule_largeur_cb(g), 1, "="), c.largeur) << c.corps;
    }
}

} // namespace
