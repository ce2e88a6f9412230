#include "server/parametre_transcription.hpp"

#include <gtest/gtest.h>

using namespace serveur;

TEST(ParametreTranscription, ServerAndCommandLineRules) {
    struct Cas {
        std::u32string_view parametre;
        bool serveur, ligne_commande;
    };
    const Cas cas[] = {
        {U"P0110", true, true},     {U"P011", false, false},  {U"P0010", false, false},
        {U"P2410", false, false},   {U"P2300", true, true},   {U"p0110", false, true},
        {U"P0109", true, false},    {U"P0121", false, false}, {U"P011x", false, false},
        {U"P01105678", true, true}, {U"Q0110", false, false}, {U"P0a10", false, false},
        {U"", false, false},
    };
    for (const auto& c : cas) {
        const auto texte = std::u32string(c.parametre);
        EXPECT_EQ(accepte_parametre(c.parametre, regle_parametre::serveur).has_value(), c.serveur)
            << std::string(texte.begin(), texte.end());
        EXPECT_EQ(accepte_parametre(c.parametre, regle_parametre::ligne_commande).has_value(),
                  c.ligne_commande)
            << std::string(texte.begin(), texte.end());
    }
}

TEST(ParametreTranscription, FieldsAreTakenAsTheyStand) {
    const auto ean = accepte_parametre(U"P0110", regle_parametre::serveur);
    ASSERT_TRUE(ean);
    EXPECT_EQ(ean->numero_codage, 1);
    EXPECT_TRUE(ean->demande_reserves);
    EXPECT_EQ(ean->nb_car_controle, 0);
    EXPECT_EQ(ean->chaine_speciale, U"");

    const auto neuf = accepte_parametre(U"P0109", regle_parametre::serveur);
    ASSERT_TRUE(neuf);
    EXPECT_EQ(neuf->nb_car_controle, 9);

    const auto codabar = accepte_parametre(U"p1401 ab ", regle_parametre::ligne_commande);
    ASSERT_TRUE(codabar);
    EXPECT_EQ(codabar->numero_codage, 14);
    EXPECT_FALSE(codabar->demande_reserves);
    EXPECT_EQ(codabar->nb_car_controle, 1);
    EXPECT_EQ(codabar->chaine_speciale, U" ab ");
}
