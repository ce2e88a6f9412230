/*
 * Checks the column type that affecte_type_mots_symbologie picks for a delimiter. The delimiter is
 * its only argument: the symbology comes from the global numero_codage_appli and the quiet zone
 * choice from the options pane of the fixture, so both are set before each call. A last test pins
 * the value the global starts with.
 */
#include "tests/support/options_factices.hpp"

#include <tuple>

using namespace veldarix::transcription_partage;

namespace {

// Delimiters are passed as character codes, so the comma is 44 and the tab 9.
constexpr std::int64_t virgule = U',', point_virgule = U';', barre = U'|', tabulation = 9;

using QuotingRule = veldarix::essais::AvecVoletOptions;

TEST_F(QuotingRule, FollowsTheCurrentSymbologyAndTheDelimiter) {
    // current symbology, delimiter, quiet zones asked, expected column type
    const std::tuple<std::int64_t, std::int64_t, bool, std::int64_t> cas[] = {
        {1, point_virgule, true, type_mot_guillemets_si_besoin},
        {1, point_virgule, false, type_mot_brut},
        {2, point_virgule, true, type_mot_guillemets_si_besoin},
        {1, virgule, false, type_mot_guillemets_si_besoin},
        {1, virgule, true, type_mot_guillemets_si_besoin},
        {1, tabulation, true, type_mot_brut},
        {1, barre, true, type_mot_brut},
        {8, tabulation, false, type_mot_guillemets_si_besoin},
        {9, tabulation, false, type_mot_guillemets_si_besoin},
        {12, barre, false, type_mot_guillemets_si_besoin},
        {12, tabulation, false, type_mot_brut},
        {4, virgule, false, type_mot_guillemets_si_besoin},
        {5, point_virgule, false, type_mot_guillemets_si_besoin},
        {7, barre, false, type_mot_guillemets_si_besoin},
        {10, virgule, false, type_mot_guillemets_si_besoin},
        {11, tabulation, false, type_mot_brut},
        {13, point_virgule, false, type_mot_guillemets_si_besoin},
        // Code S, CIP HR (pair glyphs) and CIP 128 (Code 128 glyphs) can hold the delimiters too.
        {16, virgule, false, type_mot_guillemets_si_besoin},
        {16, tabulation, false, type_mot_brut},
        {18, point_virgule, false, type_mot_guillemets_si_besoin},
        {18, tabulation, false, type_mot_brut},
        {23, barre, false, type_mot_guillemets_si_besoin},
        {23, tabulation, false, type_mot_brut},
        {15, virgule, false, type_mot_brut},
        {3, virgule, true, type_mot_brut},
        {14, point_virgule, true, type_mot_brut},
        {21, barre, true, type_mot_brut},
        {22, virgule, false, type_mot_brut},
    };
    for (const auto& [numero, delimiteur, reserves, attendu] : cas) {
        numero_codage_appli = numero;
        volet.reserves = reserves;
        // For symbology 1 the semicolon gives the quoted type with quiet zones and the raw type
        // without them, while the comma gives the quoted type in both cases.
        EXPECT_EQ(affecte_type_mots_symbologie(delimiteur), attendu)
            << "symbology " << numero << " delimiter " << delimiteur << " quiet zones " << reserves;
    }
}

// The table above ends on symbology 22 and this test has no fixture of its own, so when both run
// in one process it needs the global to be back at 1.
TEST(CurrentSymbology, IsEan13AtStart) {
    EXPECT_EQ(numero_codage_appli, 1);
}

} // namespace
