/*
 * Checks the short code that describes a transcription, such as P0110, in both directions: read by
 * accepte_parametre under the server's rule or the command line's, and composed from the options
 * pane. The code is a letter, two digits for the numbering, one for the reserves, one for the
 * control characters, then free text. The last test joins the two halves by giving each composed
 * code back to the reader.
 */
#include "instantane/parametre_transcription.hpp"
#include "tests/support/options_factices.hpp"
#include "transcription/transcription_partage.hpp"

#include <gtest/gtest.h>

using namespace veldarix;

using namespace veldarix::serveur;

TEST(ParametreTranscription, ServerAndCommandLineRules) {
    struct Cas {
        std::u32string_view parametre;
        bool serveur, ligne_commande;
    };
    // Numbers 00 and 24 are refused while 23 passes, and a reserves digit of 2 is refused. The two
    // rules part on two rows: a small p passes only on the command line, a control digit of 9 only
    // for the server.
    const Cas cas[] = {
        {U"P0110", true, true},     {U"P011", false, false},  {U"P0010", false, false},
        {U"P2410", false, false},   {U"P2300", true, true},   {U"p0110", false, true},
        {U"P0109", true, false},    {U"P0121", false, false}, {U"P011x", false, false},
        {U"P01105678", true, true}, {U"Q0110", false, false}, {U"P0a10", false, false},
        {U"", false, false},
    };
    for (const auto& c : cas) {
        // Narrowed to char for the failure message only; the codes in the table are all ASCII, so
        // nothing is lost.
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
    // The digit is kept as a number, not reduced to yes or no.
    EXPECT_EQ(neuf->nb_car_controle, 9);

    const auto codabar = accepte_parametre(U"p1401 ab ", regle_parametre::ligne_commande);
    ASSERT_TRUE(codabar);
    EXPECT_EQ(codabar->numero_codage, 14);
    EXPECT_FALSE(codabar->demande_reserves);
    EXPECT_EQ(codabar->nb_car_controle, 1);
    // The spaces on both sides are part of the text and are not trimmed.
    EXPECT_EQ(codabar->chaine_speciale, U" ab ");
}

TEST(ParametreTranscription, ComposedFromTheOptionsPane) {
    essais::options_factices volet;
    // The pane is registered by address and lives on this stack, so it must be unregistered before
    // the test returns.
    transcription_partage::enregistre_options_1D(&volet);
    struct Cas {
        std::int64_t numero;
        bool reserves, controle;
        int start_stop;
        std::u32string isbn;
        std::u32string_view attendu;
    };
    // For 3 with reserves and control, the code is P, 03, 1, 1, then "#". Number 1 gets no tail
    // although isbn is filled in, so the numbering decides which options count.
    const Cas cas[] = {{3, true, true, 1, U"978", U"P0311#"},
                       {14, false, false, 1, U"978", U"P1400ab"},
                       {20, false, false, 0, U"", U"P2000"},
                       {1, false, true, 0, U"978", U"P0101"},
                       {19, true, false, 0, U"978",
                        U"P1910"
                        U"7"}};
    for (const auto& c : cas) {
        transcription_partage::numero_codage_appli = c.numero;
        volet.reserves = c.reserves;
        volet.controle = c.controle;
        volet.start_stop = c.start_stop;
        volet.isbn = c.isbn;
        // Given in capitals, yet the row for 14 expects "ab" in small letters.
        volet.codabar = U"AB";
        EXPECT_EQ(serveur_parametre_transcription(), c.attendu);
        // What the pane composes must pass the server's own rule, or a request built from it would
        // be refused.
        EXPECT_TRUE(accepte_parametre(serveur_parametre_transcription(), regle_parametre::serveur));
    }
    transcription_partage::enregistre_options_1D(nullptr);
    transcription_partage::numero_codage_appli = 1;
}
