// The millimetre rules of the output window: the EAN and UPC module counts with their worked values,
// the ITF-14 table, the GS1-128 height, the generic model, and the add-on counted from the
// transcription rather than from what was typed.

#include "outils_sortie.hpp"

#include "transcription/ean_upc_extensions.hpp"
#include "ui/output/mesures_mm.hpp"

#include <gtest/gtest.h>

namespace {

using namespace veldarix::dessin_code_barres;

struct cas_ean_upc {
    const char* nom;
    std::int64_t codage;
    std::int64_t extension;
    bool reserves;
    bool legende;
    std::int64_t modules;
    double mm; // at a size factor of 100 %
};

TEST(MesuresMm, EanUpcModuleCountsGiveTheWorkedWidths) {
    const cas_ean_upc cas[] = {
        {"EAN-13 alone", 1, 0, false, false, 95, 31.369},
        {"EAN-13 with a legend", 1, 0, false, true, 106, 35.0012},
        {"EAN-13 with quiet zones", 1, 0, true, false, 113, 37.3126},
        {"EAN-13 with a 2-digit add-on", 1, 2, false, false, 118, 38.9636},
        {"EAN-13 with a 5-digit add-on and quiet zones", 1, 5, true, false, 161, 53.1622},
        {"ISBN as EAN-13", 20, 0, false, true, 106, 35.0012},
        {"EAN-8 alone", 2, 0, false, false, 67, 67 * 0.3302},
        {"EAN-8 with quiet zones and a 2-digit add-on", 2, 2, true, false, 74 + 7 + 16 + 5, 102 * 0.3302},
        {"UPC-A counts its margin whatever the legend", 4, 0, false, false, 104, 104 * 0.3302},
        {"UPC-A with quiet zones", 4, 0, true, true, 113, 113 * 0.3302},
        {"UPC-E alone", 5, 0, false, false, 60, 19.812},
        {"UPC-E with a 5-digit add-on", 5, 5, false, false, 60 + 9 + 43, 112 * 0.3302},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        grandeurs_sortie g;
        g.numero_codage = c.codage;
        g.chiffres_extension = c.extension;
        g.reserves = c.reserves;
        g.legende = c.legende;
        EXPECT_EQ(modules_ean_upc(g), c.modules);
        EXPECT_NEAR(calcule_largeur_cb(g), c.mm, 1e-9);
        g.facteur_taille = 80;
        EXPECT_NEAR(calcule_largeur_cb(g), c.mm * 0.8, 1e-9);
    }
}

TEST(MesuresMm, ItfFourteenReadsItsTableByExactBody) {
    const struct {
        double corps, largeur, hauteur;
    } cas[] = {{75, 99, 29.4},   {84, 109, 31.9},    {96, 125, 35}, {108, 139, 38.3}, {120, 153.5, 41.4},
               {132, 168, 44.6}, {144, 182.5, 47.8}, {100, 0, 0},   {120.5, 0, 0}};
    for (const auto& c : cas) {
        grandeurs_sortie g;
        g.numero_codage = 13;
        g.corps_reel = c.corps;
        g.largeur_points = 500; // the drawn width plays no part
        g.nb_lignes = 1;
        EXPECT_EQ(calcule_largeur_cb(g), c.largeur) << c.corps;
        EXPECT_EQ(calcule_hauteur_cb(g), c.hauteur) << c.corps;
    }
}

TEST(MesuresMm, Gs1HeightFollowsTheSizeFactorAndItsWidthTheDrawing) {
    const struct {
        double facteur, hauteur;
    } cas[] = {{25, 20}, {60, 20}, {61, 31.8 * 0.61}, {100, 31.8}, {120, 38.16}};
    for (const auto& c : cas) {
        grandeurs_sortie g;
        g.numero_codage = 12;
        g.facteur_taille = c.facteur;
        g.corps_reel = 90;
        g.nb_lignes = 1;
        g.largeur_points = 288;
        EXPECT_NEAR(calcule_hauteur_cb(g), c.hauteur, 1e-9) << c.facteur;
        EXPECT_NEAR(calcule_largeur_cb(g), 101.6, 1e-9);
    }
}

TEST(MesuresMm, GenericModelConvertsPointsAndCountsOneBodyPerLine) {
    grandeurs_sortie g;
    g.numero_codage = 3;
    g.corps_reel = 36;
    g.nb_lignes = 3;
    g.largeur_points = 144;
    EXPECT_NEAR(calcule_hauteur_cb(g), 38.1, 1e-9);
    EXPECT_NEAR(calcule_largeur_cb(g), 50.8, 1e-9);
}

// An ISBN typed with its separators is as long as a datum with a 5-digit add-on; the transcription
// holds no add-on, and the width counts none.
TEST(MesuresMm, TheAddOnIsReadFromTheTranscriptionNotFromTheTypedLength) {
    const struct {
        std::int64_t codage;
        const char* donnee;
        const char* s;
        std::size_t extension;
    } cas[] = {
        {20, "978-2-1234-5680-3", "978", 0},
        {20, "ISBN 2-07-036822-X", "978", 0},
        {1, "590123412345712", "", 2},
        {1, "590123412345712345", "", 5},
        {2, "9638507412", "", 2},
        {4, "03600029145290000", "", 5},
        {5, "12345612", "", 2},
        {1, "400638133393", "", 0},
    };
    for (const auto& c : cas) {
        const auto t = essais_sortie::transcrit(c.codage, c.donnee, true, 0, c.s);
        EXPECT_EQ(veldarix::transcription_bibliotheque::nombre_chiffres_extension(t.chaine.toStdU32String()),
                  c.extension)
            << c.donnee;
    }
}

} // namespace
