// The layout arithmetic of the alert dialog, the secondary windows, the labels and the arrows.
#include "ui/common/alerte_disposition.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/w_secondaire.hpp"

#include <gtest/gtest.h>

using namespace veldarix;
namespace ad = veldarix::alerte_disposition;

TEST(AlerteDisposition, LargeurDesBoutonsEtDeLaCase) {
    // The 60 comes back 33 larger. With 40 or 0 the result stops at 80, the narrowest button.
    EXPECT_EQ(ad::largeur_bouton(22, 60), 93);
    EXPECT_EQ(ad::largeur_bouton(22, 40), 80);
    EXPECT_EQ(ad::largeur_bouton(22, 0), 80);
    // The box adds 30 pixels to its text, even when the text is empty: 260 gives 290.
    EXPECT_EQ(ad::largeur_case(0), 30);
    EXPECT_EQ(ad::largeur_case(260), 290);
}

TEST(AlerteDisposition, UnBoutonSeulResteDansLaTailleDeDepart) {
    const auto d = ad::dimensionne_positionne({{80, false}});
    EXPECT_EQ(d.largeur, 480);
    EXPECT_EQ(d.hauteur, 282);
    EXPECT_EQ(d.hauteur_label_centre, 232);
    // Left edge = 480 − 16 (right margin) − 80 (button).
    EXPECT_EQ(d.gauches, std::vector<int>({384}));
}

TEST(AlerteDisposition, RangeeDeDroiteAGaucheLaCaseResteAGauche) {
    // Button, link of 120 pixels, check box: the link's right edge stands 16 pixels before the button.
    const auto d = ad::dimensionne_positionne({{80, false}, {120, false}, {150, true}});
    EXPECT_EQ(d.largeur, 480);
    // 384 − 16 − 120 = 248 for the link. The check box stands at the left margin of 12 wherever it
    // comes in the list, and the 480 pixels suffice, so nothing grows.
    EXPECT_EQ(d.gauches, std::vector<int>({384, 248, 12}));
}

TEST(AlerteDisposition, LaFenetreGranditEnProportion) {
    // Three 80-pixel buttons and a 290-pixel check box need 16 + 3 × 96 + 306 = 610 pixels.
    const auto d = ad::dimensionne_positionne({{80, false}, {80, false}, {80, false}, {290, true}});
    EXPECT_EQ(d.largeur, 610);
    // 282 × 610 / 480 = 358.4 gives 359, while the label's 232 × 610 / 480 = 294.8 gives 294: the
    // two heights do not round the same way.
    EXPECT_EQ(d.hauteur, 359);
    EXPECT_EQ(d.hauteur_label_centre, 294);
    EXPECT_EQ(d.gauches, std::vector<int>({514, 418, 322, 12}));
}

TEST(AlerteDisposition, TitreSurUneOuDeuxLignes) {
    const auto une = ad::place_titre(20, 64, 18, false);
    EXPECT_EQ(une.haut, 41);
    EXPECT_EQ(une.hauteur, 21);
    const auto deux = ad::place_titre(20, 64, 18, true);
    EXPECT_EQ(deux.haut, 30);
    EXPECT_EQ(deux.hauteur, 43);
}

struct cas_position {
    std::int64_t type;
    // Empty when there is no rectangle to place against; types 1 and 2 then centre on the screen,
    // as types 0 and 3 do.
    std::optional<QRect> affichee;
    QSize taille;
    QPoint attendu;
};

TEST(PositionSecondaire, TypesDePlacement) {
    // The top at 25 shows whether the screen's origin is counted: 25 + (775 − 282) / 2 = 271. Type
    // 2 ignores the size and shifts the shown corner by 21 both ways.
    const QRect ecran(0, 25, 1280, 775);
    const cas_position cas[] = {
        {1, QRect(100, 200, 800, 600), {480, 282}, {260, 359}},
        {1, QRect(100, 200, 801, 600), {480, 282}, {260, 359}}, // 260.5 truncated
        {1, QRect(10, 0, 300, 100), {481, 100}, {-80, 0}},      // -80.5 toward zero
        {2, QRect(50, 60, 300, 200), {999, 999}, {71, 81}},
        {0, QRect(50, 60, 300, 200), {480, 282}, {400, 271}},
        {3, QRect(50, 60, 300, 200), {480, 282}, {400, 271}},
        {1, std::nullopt, {480, 282}, {400, 271}},
        {2, std::nullopt, {480, 282}, {400, 271}},
    };
    for (const auto& c : cas)
        EXPECT_EQ(position_secondaire(c.type, c.affichee, c.taille, ecran), c.attendu) << "type " << c.type;
}

TEST(LabelCentre, LigneDeBaseSelonLeCentrage) {
    // label_bas 100 high, margin 5, block 30: baseline at ascent + 65.
    EXPECT_EQ(ligne_de_base("down", 100, 5, 12, 30), 12 + 65);
    EXPECT_EQ(ligne_de_base("down", 100, 5, 12, 95), 12); // block + margin reaches the height
    // (100 − 31) / 2 = 34.5, truncated to 34.
    EXPECT_EQ(ligne_de_base("center", 100, 5, 12, 31), 12 + 34);
    EXPECT_EQ(ligne_de_base("center", 100, 5, 12, 120), 12); // overflow starts at the top
    EXPECT_EQ(ligne_de_base("top", 100, 10, 12, 30), 22);
    // Both margins leave 180. The third argument takes 4 more, and the fourth another 4, but only
    // when the third is true.
    EXPECT_EQ(largeur_habillage(200, 10, true, true), 172);
    EXPECT_EQ(largeur_habillage(200, 10, true, false), 176);
    EXPECT_EQ(largeur_habillage(200, 10, false, true), 180);
}

TEST(LabelCentre, LesRetoursChariotDeviennentDesSautsDeLigne) {
    // A "\r\n" pair makes one break, not two.
    EXPECT_EQ(lignes_affichables("a\rb\r\nc\nd"), QString("a\nb\nc\nd"));
}

TEST(Fleches, PolygonesDroiteEtGauche) {
    EXPECT_EQ(polygone_fleche("right", 30, 20),
              QPolygon({{0, 5}, {16, 5}, {16, 0}, {30, 10}, {16, 20}, {16, 15}, {0, 15}}));
    // Not the exact mirror of the right arrow: the head is 13 wide here, 14 there. QPolygon
    // compares points in order, so the starting vertex counts too.
    EXPECT_EQ(polygone_fleche("left", 30, 20),
              QPolygon({{0, 10}, {13, 0}, {13, 5}, {30, 5}, {30, 15}, {13, 15}, {13, 20}}));
}

TEST(LabelLien, RelacheSurLesBordsCompte) {
    EXPECT_TRUE(relache_dans_lien(0, 0, 50, 20));
    // Both far edges are included, one pixel beyond what a QRect of 50 × 20 contains.
    EXPECT_TRUE(relache_dans_lien(50, 20, 50, 20));
    EXPECT_FALSE(relache_dans_lien(51, 10, 50, 20));
    EXPECT_FALSE(relache_dans_lien(10, -1, 50, 20));
}
