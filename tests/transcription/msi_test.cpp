/*
 * Tests MSI (symbology 15), APB (symbology 22) and the check digit calculation behind them. Tables
 * of worked cases go through the shared transcription check, which compares codes, positions and
 * outputs. Random digits then compare the calculated check digit with a Luhn search written
 * separately here, first on the checksum function alone and then through the APB encoder.
 */
#include "cas_transcription.hpp"
#include "transcription/msi.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace veldarix;

using transcription_bibliotheque::chaine;
using transcription_bibliotheque::msi_calcule_checksum;
using namespace veldarix::transcription_test;
using enum source_cas;

namespace {

// The check digit that makes the Luhn test pass on the digits followed by it, found by trying all ten:
// doubling every second digit starting from the one left of the check digit.
int luhn_attendu(const std::string& chiffres) {
    // For "5" the candidate 9 is found: 5 doubled is 10, which counts as 1, and 1 + 9 = 10.
    for (int controle = 0; controle < 10; ++controle) {
        const std::string complet = chiffres + static_cast<char>('0' + controle);
        int somme = 0;
        for (std::size_t k = 0; k < complet.size(); ++k) {
            // Counting from the right puts the candidate at k = 0 and the doubled digits at odd k,
            // whatever the length of the number.
            int valeur = complet[complet.size() - 1 - k] - '0';
            if (k % 2 == 1) {
                valeur *= 2;
                // Taking 9 off equals adding the two digits of the product: 7 doubled is 14, which
                // gives 5.
                if (valeur > 9) {
                    valeur -= 9;
                }
            }
            somme += valeur;
        }
        if (somme % 10 == 0) {
            return controle;
        }
    }
    // Not reached for digits: the candidate is added undoubled, so ten consecutive sums are tried
    // and one of them is a multiple of 10.
    return -1;
}

// The generator comes by reference so that successive calls go on with new digits; a length of 0
// gives an empty string.
std::string chiffres_au_hasard(std::mt19937& alea, std::size_t longueur) {
    std::string chiffres;
    for (std::size_t i = 0; i < longueur; ++i) {
        chiffres.push_back(static_cast<char>('0' + alea() % 10));
    }
    return chiffres;
}

} // namespace

TEST(MsiChecksum, WorkedExamplesAndStretches) {
    const auto t = [](const char* s) { return texte::depuis_utf8(s); };
    // The index -1 takes the whole datum. From the right, 7, 5, 3 and 1 are doubled to 5, 1, 6 and
    // 2; with 6, 4 and 2 the sum is 26, and 4 completes it to 30.
    EXPECT_EQ(msi_calcule_checksum(t("1234567"), -1), U"4");
    EXPECT_EQ(msi_calcule_checksum(t("80523"), -1), U"4");
    EXPECT_EQ(msi_calcule_checksum(t("123456"), -1), U"6");
    EXPECT_EQ(msi_calcule_checksum(t("5"), -1), U"9");
    EXPECT_EQ(msi_calcule_checksum(t(""), -1), U"0");
    // A last index reads the digits up to it only: APB passes 5 with a typed seventh digit behind.
    EXPECT_EQ(msi_calcule_checksum(t("1234569"), 5), U"6");
}

TEST(MsiChecksum, AgreesWithTheLuhnTest) {
    std::mt19937 alea(20261213);
    for (int essai = 0; essai < 500; ++essai) {
        // Lengths run from 0 to 24. The empty number is included, and both calculations give 0 for
        // it.
        const auto chiffres = chiffres_au_hasard(alea, alea() % 25);
        const auto resultat = msi_calcule_checksum(texte::depuis_utf8(chiffres), -1);
        // Must stop the test on failure, since the next line reads the first character.
        ASSERT_EQ(resultat.size(), 1u);
        EXPECT_EQ(static_cast<int>(resultat[0] - U'0'), luhn_attendu(chiffres)) << chiffres;
    }
}

// A count of 0 leaves the check digit out, while 1, 2 and -1 all add a single one. An empty datum
// is accepted: with a check digit it becomes "0", without one only start and stop remain. The
// refused rows give the place of the bad character counted from 1, so the space in "12 3" is at 3.
TEST(Msi, WorkedExamples) {
    const cas_transcription cas[] = {
        {exemple, 15, "1234567", false, 1, "", 0, 0, "<12345674>", "12345674", "12345674", "4"},
        {exemple, 15, "1234567", true, 1, "", 0, 0, "ç<12345674>ç", "12345674", "12345674", "4"},
        {exemple, 15, "1234567", false, 0, "", 0, 0, "<1234567>", "1234567", "1234567"},
        {exemple, 15, "1234567", false, 2, "", 0, 0, "<12345674>", "12345674", "12345674", "4"},
        {exemple, 15, "1234567", false, -1, "", 0, 0, "<12345674>", "12345674", "12345674", "4"},
        {exemple, 15, "80523", false, 1, "", 0, 0, "<805234>", "805234", "805234", "4"},
        {exemple, 15, "", false, 1, "", 0, 0, "<0>", "0", "0", "0"},
        {exemple, 15, "", false, 0, "", 0, 0, "<>"},
        {exemple, 15, "", true, 0, "", 0, 0, "ç<>ç"},
        {exemple, 15, "12 3", false, 1, "", 2, 3},
        {exemple, 15, "x", false, 0, "", 2, 1},
        {exemple, 15, "123\u0663", false, 0, "", 2, 4}, // Arabic-Indic three is no digit here
    };
    for (const auto& c : cas) {
        verifie_transcription(c);
    }
}

// Six digits receive their check digit and seven have theirs verified. One separator may follow
// the third or the fourth digit, and the legend is regrouped as 123-456 without the check digit.
// Positions count the separator: a wrong check digit is reported at 7 in "1234567" but at 8 in
// "123-4567".
TEST(Apb, WorkedExamples) {
    const cas_transcription cas[] = {
        {exemple, 22, "123456", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "123456", true, 0, "", 0, 0, "ç<1234566>ç", "1234566", "123-456", "6"},
        {exemple, 22, "1234566", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "123-4566", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "1234-566", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "123-456", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "123\u20134566", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "123\u22124566", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "123\u00AD4566", false, 0, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        // The count is no option of APB: its check digit is always there.
        {exemple, 22, "123456", false, 1, "", 0, 0, "<1234566>", "1234566", "123-456", "6"},
        {exemple, 22, "12-34567", false, 0, "", 2, 3},
        {exemple, 22, "123--4567", false, 0, "", 2, 5},
        {exemple, 22, "123456-", false, 0, "", 2, 7},
        {exemple, 22, "-123456", false, 0, "", 2, 1},
        {exemple, 22, "123_456", false, 0, "", 2, 4},
        {exemple, 22, "12A", false, 0, "", 2, 3},
        {exemple, 22, "12345", false, 0, "", 1},
        {exemple, 22, "12345678", false, 0, "", 1},
        {exemple, 22, "", false, 0, "", 1},
        {exemple, 22, "123-4567", false, 0, "", 4, 8},
        {exemple, 22, "1234567", false, 0, "", 4, 7},
    };
    for (const auto& c : cas) {
        verifie_transcription(c);
    }
}

TEST(Apb, DashLikeSeparatorsFollowTheEncodingOfTheDatum) {
    using veldarix::encodage_texte;
    // The en dash is Mac Roman 208.
    verifie_transcription(cas_transcription{exemple, 22, "123\u20134566", false, 0, "", 0, 0, "<1234566>",
                                            "1234566", "123-456", "6", "", encodage_texte::mac_roman});
    // No encoding is named here, so the default of the case type applies, and code 150 (U+0096)
    // passes as a dash.
    verifie_transcription(cas_transcription{exemple, 22, "123\u00964566", false, 0, "", 0, 0, "<1234566>",
                                            "1234566", "123-456", "6"});
    // U+0096 and the soft hyphen are dash-like as Windows and Unicode codes only; Mac Roman has neither.
    verifie_transcription(cas_transcription{exemple, 22, "123\u00964566", false, 0, "", 2, 4, "", "", "", "",
                                            "", veldarix::encodage_texte::mac_roman});
    // The refusal is code 2 at position 4, the separator itself, and not code 1 for the number of
    // characters.
    verifie_transcription(cas_transcription{exemple, 22, "123\u00AD4566", false, 0, "", 2, 4, "", "", "", "",
                                            "", veldarix::encodage_texte::mac_roman});
}

TEST(Apb, CheckDigitAgreesWithTheLuhnTest) {
    std::mt19937 alea(7);
    for (int essai = 0; essai < 300; ++essai) {
        // Six digits make the encoder calculate the check digit; with seven it would verify the
        // one supplied.
        const auto chiffres = chiffres_au_hasard(alea, 6);
        auto donnee = texte::depuis_utf8(chiffres);
        chaine f, r, l, c;
        std::int64_t p = 0;
        ASSERT_EQ(transcription_bibliotheque::msi_apb_code(donnee, false, f, r, l, c, p), 0);
        EXPECT_EQ(veldarix::vers_utf8(c), std::to_string(luhn_attendu(chiffres))) << chiffres;
    }
}
