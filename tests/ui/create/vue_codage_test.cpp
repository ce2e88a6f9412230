// What the create-one pane shows for each symbology (the table by symbology of the per-symbology
// options), the target software a result is prepared for, and the length type of the sizing.

#include "ui/create/vue_codage.hpp"

#include <gtest/gtest.h>

using namespace veldarix::creer_un;

// Symbology 12 has two rows because the c128 argument changes its view: with it the print option
// shows and the factor does not, without it the reverse. The other numbers are checked with c128
// false.
TEST(VueCodage, TableParCodage) {
    struct ligne {
        std::int64_t numero;
        bool c128;
        bool ean128;
        bool impression;
        bool facteur;
        bool classe;
        bool legende_suit;
    };
    // Values follow the order of the struct: number and c128 go in, the five others are expected.
    // The class goes with 1, 2 and 20, and the legend follows the symbology except for 12 and 13.
    const ligne table[] = {
        {1, false, false, true, true, true, true},    {2, false, false, true, true, true, true},
        {3, false, false, true, false, false, true},  {4, false, false, true, true, false, true},
        {5, false, false, true, true, false, true},   {6, false, false, true, false, false, true},
        {7, false, false, true, false, false, true},  {8, false, false, true, false, false, true},
        {9, false, false, true, false, false, true},  {10, false, false, true, false, false, true},
        {11, false, false, true, false, false, true}, {12, true, true, true, false, false, false},
        {12, false, true, false, true, false, false}, {13, false, false, false, true, false, false},
        {14, false, false, true, false, false, true}, {15, false, false, true, false, false, true},
        {16, false, false, true, false, false, true}, {17, false, false, true, false, false, true},
        {18, false, false, true, false, false, true}, {19, false, false, true, false, false, true},
        {20, false, false, true, true, true, true},   {21, false, false, true, false, false, true},
        {22, false, false, true, false, false, true}, {23, false, false, true, false, false, true},
    };
    for (const ligne& l : table) {
        // The "\r" tag is there for the multi-line check below: with a tag that is not empty, 8
        // and 9 get the multi-line field.
        const vue_codage v = vue_du_codage(l.numero, l.c128, QStringLiteral("\r"));
        SCOPED_TRACE(std::to_string(l.numero) + (l.c128 ? " C128" : ""));
        EXPECT_EQ(v.taille_ean128, l.ean128);
        EXPECT_EQ(v.impression, l.impression);
        EXPECT_EQ(v.facteur, l.facteur);
        EXPECT_EQ(v.classe, l.classe);
        EXPECT_EQ(v.legende_suit_le_codage, l.legende_suit);
        EXPECT_EQ(v.saisie_multiligne, l.numero == 8 || l.numero == 9);
        // Link text and width must change together: 15 fits the lone question mark between
        // no-break spaces, 165 the full sentence shown when there is no factor.
        EXPECT_EQ(v.lien_police, l.facteur ? "\u00A0?\u00A0" : "À propos de cette police");
        EXPECT_EQ(v.largeur_lien_police, l.facteur ? 15 : 165);
    }
    // "interdits" (an empty tag) keeps the one-line field for Code 128.
    EXPECT_FALSE(vue_du_codage(8, false, {}).saisie_multiligne);
    // Subset B keeps the one-line field even with a line-end tag.
    EXPECT_FALSE(vue_du_codage(10, false, QStringLiteral("\n")).saisie_multiligne);
}

// A target that the symbology does not allow falls back to word processing: 12 and 13 keep the
// spreadsheet where 3 loses it, and 3 keeps the graphic target where 13 loses it.
TEST(VueCodage, LogicielCible) {
    using enum logiciel_impression;
    EXPECT_EQ(logiciel_cible(12, tableur), tableur);
    EXPECT_EQ(logiciel_cible(3, tableur), traitement_de_texte);
    EXPECT_EQ(logiciel_cible(13, graphique_ou_pao), traitement_de_texte);
    EXPECT_EQ(logiciel_cible(3, graphique_ou_pao), graphique_ou_pao);
    EXPECT_EQ(texte_logiciel(logiciel_cible(13, tableur)), "tableur");
    EXPECT_EQ(texte_logiciel(traitement_de_texte), "traitement de texte");
    EXPECT_EQ(texte_logiciel(graphique_ou_pao), "graphique ou PAO");
}

TEST(Longueur, UnitesEtConversions) {
    // A length reads back exactly in the unit it was made in.
    EXPECT_EQ(longueur::points(31.00393700787402).en_points(), 31.00393700787402);
    // Conversions may round, so they are compared within a few units in the last place, unlike the
    // exact read above. One inch is 1000 mils, 25.4 mm or 72 points.
    EXPECT_DOUBLE_EQ(longueur::mils(1000).en_mm(), 25.4);
    EXPECT_DOUBLE_EQ(longueur::pouces(1).en_points(), 72);
    EXPECT_DOUBLE_EQ(longueur::mm(25.4).en_mils(), 1000);
    // 4 dots at 300 dots per inch are 13.33 mils; 600 dots per inch see 8 dots in it.
    const longueur quatre = longueur::points_imprimante(4, {300});
    EXPECT_DOUBLE_EQ(quatre.en_mils(), 4000.0 / 300);
    EXPECT_DOUBLE_EQ(quatre.en_points_imprimante({600}), 8);
    // 36 points are half an inch, hence 150 dots at 300 per inch.
    EXPECT_DOUBLE_EQ(longueur::points(36).en_points_imprimante({300}), 150);
    // Compared and combined across units.
    EXPECT_LT(longueur::mils(10), longueur::mm(0.264));
    // The margins are narrow on purpose of the units: 10 mils are 0.254 mm, under 0.264, and one
    // point is about 13.89 mils, over 13.8. Comparing raw numbers would get both wrong or right by
    // chance.
    EXPECT_GT(longueur::points(1), longueur::mils(13.8));
    EXPECT_EQ(longueur::pouces(0.5), longueur::points(36));
    EXPECT_DOUBLE_EQ((longueur::points(72) + longueur::pouces(1)).en_pouces(), 2);
    EXPECT_DOUBLE_EQ((longueur::mm(10) - longueur::mils(0)).en_mm(), 10);
    // Dividing two lengths gives a plain ratio, 45 / 36 = 1.25, while a length times or divided by
    // a number stays a length: 30 * 24 / 30 = 24 points.
    EXPECT_DOUBLE_EQ(longueur::points(45) / longueur::points(36), 1.25);
    EXPECT_DOUBLE_EQ((longueur::points(30) * 24.0 / 30.0).en_points(), 24);
}
