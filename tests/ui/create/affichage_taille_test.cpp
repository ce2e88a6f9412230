// The size displays: X in millimetres and mils, the EAN size classes at their bounds, the size
// factor, the body, the prescription line and the advice to prefer layout software; the worked
// examples of the size display and font prescription.

#include "ui/create/affichage_taille.hpp"

#include <gtest/gtest.h>

using namespace veldarix::creer_un;

TEST(AffichageTaille, LargeurX) {
    // 13.333 mils: 0,34 mm (the leading zero kept) or 13,3 mils.
    const longueur x = longueur::mils(4000.0 / 300);
    EXPECT_EQ(texte_largeur_x(x, unite_largeur_x::mm), "0,34");
    EXPECT_EQ(texte_largeur_x(x, unite_largeur_x::mil), "13,3");
    EXPECT_EQ(texte_largeur_x(longueur::mils(40), unite_largeur_x::mm), "1,02");
    EXPECT_EQ(texte_decimal(-0.25, 2), "-0,25");
    EXPECT_EQ(texte_decimal(2.5, 0), "3");
}

TEST(AffichageTaille, ClassesEan) {
    struct cas {
        double mils;
        const char* classe;
    };
    const cas table[] = {
        {10.4, ""},            // 264.16 µm, shown as 264
        {10.44, "SC0"},        // 265 µm
        {11.14, "SC0"},        // 283 µm
        {11.17, "SC1"},        // 284 µm: the bound is 283.5, not the midpoint 280.5
        {4000.0 / 300, "SC2"}, // 339 µm
        {14.94, "SC3"},        // 379 µm
        {14.96, "SC4"},        // 380 µm
        {18.5, "SC6"},         // 470 µm
        {22.72, "SC8"},        // 577 µm
        {25, "SC9"},           // 635 µm
        {26, "SC9"},           // 660.4 µm, shown as 660
        {26.67, ""},           // 677 µm
    };
    for (const cas& c : table)
        EXPECT_EQ(classe_taille_ean(longueur::mils(c.mils)), c.classe) << c.mils;
}

TEST(AffichageTaille, FacteurCorpsEtPrescription) {
    contexte_taille ean;
    ean.numero_codage = 1;
    etat_taille e;
    e.largeur_x = longueur::mils(4000.0 / 300);
    e.corps_reel_ean_upc = longueur::points(30.998);
    e.corps_nominal_ean_upc = 36;
    affichage_taille a = affichage(e, ean);
    EXPECT_EQ(a.facteur, "102,6");
    EXPECT_EQ(a.classe, "SC2");
    EXPECT_EQ(a.corps, "31");
    EXPECT_EQ(a.police, "EanT36N");
    EXPECT_EQ(prescription(ean, *a.facteur, a.police, a.corps),
              "Pour éviter les micro-défauts d'impression, utilisez la police EanT36N en corps 31\u00A0!");
    EXPECT_FALSE(a.hors_standard);

    // UPC-A has the factor but no class.
    contexte_taille upc = ean;
    upc.numero_codage = 4;
    upc.ligne_legende = 1;
    a = affichage(e, upc);
    EXPECT_EQ(a.facteur, "102,6");
    EXPECT_FALSE(a.classe);
    EXPECT_EQ(a.police, "UpcT36L");

    // Layout software: two decimals.
    ean.logiciel = logiciel_impression::graphique_ou_pao;
    e.corps_reel_ean_upc = longueur::points(45);
    EXPECT_EQ(affichage(e, ean).corps, "45,00");

    // Code 39: neither class nor factor; an accepted X beyond the limits shows the out-of-standard label.
    contexte_taille c39;
    c39.numero_codage = 3;
    e.largeur_x_statut = -1;
    a = affichage(e, c39);
    EXPECT_FALSE(a.classe);
    EXPECT_FALSE(a.facteur);
    EXPECT_TRUE(a.hors_standard);
    e.largeur_x_statut = 1;
    EXPECT_TRUE(affichage(e, c39).hors_standard);
}

TEST(AffichageTaille, FacteurDesEchelles) {
    contexte_taille itf;
    itf.numero_codage = 13;
    etat_taille e;
    e.facteur_taille = 100.002;
    affichage_taille a = affichage(e, itf);
    EXPECT_EQ(a.facteur, "100");
    EXPECT_EQ(a.police, "ItfT120N");
    EXPECT_EQ(prescription(itf, *a.facteur, a.police, a.corps),
              "Pour obtenir un facteur de taille de 100 %, utilisez la police ItfT120N en corps 120\u00A0!");
    e.facteur_taille = 87.5;
    EXPECT_EQ(affichage(e, itf).facteur, "87,5");

    contexte_taille gs1;
    gs1.numero_codage = 12;
    e.facteur_taille = 5900 / 90.0;
    a = affichage(e, gs1);
    EXPECT_EQ(a.facteur, "65,6");
    EXPECT_TRUE(prescription(gs1, *a.facteur, a.police, a.corps)
                    .startsWith("Pour obtenir un facteur de taille de 65,6 %"));
    // GS1-128 in the Code 128 fonts: the micro-defects form.
    gs1.gs1_en_c128 = true;
    EXPECT_TRUE(prescription(gs1, *a.facteur, a.police, a.corps).startsWith("Pour éviter les micro-défauts"));
}

TEST(AffichageTaille, CorpsEntierPourLesLogicielsBureautiques) {
    // The whole body shown is the one copied into word processors.
    EXPECT_EQ(texte_corps(longueur::points(218.996), logiciel_impression::tableur), "219");
    EXPECT_EQ(texte_corps(longueur::points(15.9953), logiciel_impression::traitement_de_texte), "16");
    EXPECT_EQ(texte_corps(longueur::points(30.5), logiciel_impression::traitement_de_texte), "31");
    EXPECT_EQ(texte_corps(longueur::points(0.5), logiciel_impression::graphique_ou_pao), "0,50");
}

TEST(AffichageTaille, ConseilDuLogicielDePao) {
    struct cas {
        std::int64_t numero;
        double ppp;
        bool alerte;
    };
    const cas table[] = {
        {1, 600, false}, {1, 1200, false}, {1, 3600, false},   {1, 800, true},
        {1, 1270, true}, {4, 812.8, true}, {3, 800, false},    {3, 812.8, true},
        {3, 1270, true}, {3, 1200, false}, {12, 812.8, false}, {13, 1219.2, false},
    };
    for (const cas& c : table) {
        const auto alerte = alerte_resolution_prefere_pao(c.numero, {c.ppp});
        EXPECT_EQ(alerte.has_value(), c.alerte) << c.numero << " at " << c.ppp;
        if (alerte) {
            EXPECT_EQ(alerte->clef, "pref_pao");
            EXPECT_EQ(alerte->nb_bips, 0);
            EXPECT_EQ(alerte->texte,
                      "Dans le codage et la résolution choisis, un logiciel bureautique, qui n'accepte "
                      "que les corps entiers, ne permettra qu'un choix réduit de dimensions.\r\rUne "
                      "résolution plus traditionnelle ou un logiciel de PAO permettraient probablement "
                      "de dépasser cette limite\u00A0!");
        }
    }
}
