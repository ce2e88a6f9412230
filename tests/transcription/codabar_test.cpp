/*
 * Checks Codabar, symbology 14, in two ways. A table fixes the exact outputs for start/stop pairs,
 * check counts, dash-like characters and refused data. A random test then calls the checksum
 * function directly and verifies its result by the rule it must satisfy, that all values including
 * the check character add up to a multiple of 16, using a value table held in the test.
 */
#include "cas_transcription.hpp"

#include "nom_de_cas.hpp"
#include "transcription/codabar.hpp"

#include <map>
#include <random>

using namespace veldarix;
using namespace veldarix::transcription_test;

namespace {

// The special parameter gives the start and stop letters, and its case matters. An upper-case
// start letter is shown in the legend with the stop letter. A lower-case one keeps both out of the
// legend, and the encoded data then carries the start letter in upper case.
class Codabar : public ::testing::TestWithParam<cas_transcription> {};
// Any positive count in the table adds a single check character: 2 gives the same "A12345B" as 1.
// A count of -1 behaves like 0 and adds none.
TEST_P(Codabar, Transcribes) {
    verifie_transcription(GetParam());
}

// Builds a refused row. The outputs keep their empty defaults, so the encoder must blank them. The
// count is 1, so a check character computed before the refusal would show up as a leftover. Code 2
// carries the position of the bad character in the datum; code 3 carries 5, the place of the pair
// among the dispatcher's arguments.
cas_transcription echec(std::string donnee, std::string paire, std::int64_t code, std::int64_t p) {
    return {.source = source_cas::exemple,
            .numero = 14,
            .donnee = std::move(donnee),
            .n = 1,
            .s = std::move(paire),
            .code = code,
            .p = p};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Codabar,
    ::testing::Values(
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .s = "AB",
                          .f = "A1234B",
                          .r = "A1234B",
                          .l = "A1234B"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .s = "ab",
                          .f = "a1234b",
                          .r = "A1234B",
                          .l = "1234"},
        // 16 + 1 + 2 + 3 + 4 + 17 = 43, 43 mod 16 = 11, check value 5.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .n = 1,
                          .s = "AB",
                          .f = "A12345B",
                          .r = "A12345B",
                          .l = "A12345B",
                          .c = "5"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .n = 1,
                          .s = "ab",
                          .f = "a12345b",
                          .r = "A12345B",
                          .l = "12345",
                          .c = "5"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .n = 2,
                          .s = "AB",
                          .f = "A12345B",
                          .r = "A12345B",
                          .l = "A12345B",
                          .c = "5"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .n = -1,
                          .s = "AB",
                          .f = "A1234B",
                          .r = "A1234B",
                          .l = "A1234B"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "123",
                          .q = true,
                          .n = 1,
                          .s = "cd",
                          .f = "<c1235d>",
                          .r = "C1235D",
                          .l = "1235",
                          .c = "5"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "1234",
                          .q = true,
                          .s = "AB",
                          .f = "<A1234B>",
                          .r = "A1234B",
                          .l = "A1234B"},
        // A sum of 48 leaves 0: the check value is 0, not 16.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "+",
                          .n = 1,
                          .s = "AB",
                          .f = "A+0B",
                          .r = "A+0B",
                          .l = "A+0B",
                          .c = "0"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "-$:/.+",
                          .n = 1,
                          .s = "CA",
                          .f = "C-$:/.+3A",
                          .r = "C-$:/.+3A",
                          .l = "C-$:/.+3A",
                          .c = "3"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "",
                          .s = "AB",
                          .f = "AB",
                          .r = "AB",
                          .l = "AB"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "",
                          .n = 1,
                          .s = "AB",
                          .f = "A+B",
                          .r = "A+B",
                          .l = "A+B",
                          .c = "+"},
        // Dash-like characters become "-" everywhere: 16+1+2+10+3+4+17 = 53, check value 11, "$".
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "12\u201334",
                          .n = 1,
                          .s = "AB",
                          .f = "A12-34$B",
                          .r = "A12-34$B",
                          .l = "A12-34$B",
                          .c = "$"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "12\u201334",
                          .s = "AB",
                          .f = "A12-34B",
                          .r = "A12-34B",
                          .l = "A12-34B",
                          .encodage = mac},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "12\u168034",
                          .s = "ab",
                          .f = "a12-34b",
                          .r = "A12-34B",
                          .l = "12-34"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "12\u00AD34",
                          .s = "AB",
                          .f = "A12-34B",
                          .r = "A12-34B",
                          .l = "A12-34B"},
        // 208 is a dash only in Mac Roman data, 173 only outside it.
        echec("12\u00D034", "AB", 2, 3), echec("12\u226034", "AB", 2, 3), echec("12A4", "AB", 2, 3),
        echec("1 2", "AB", 2, 2), echec("1\u00A02", "AB", 2, 2), echec("123", "AE", 3, 5),
        echec("123", "A", 3, 5), echec("123", "ABC", 3, 5), echec("123", "", 3, 5), echec("12X", "AZ", 3, 5),
        // Only the start letter decides whether the pair is legended.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "123",
                          .s = "Ab",
                          .f = "A123b",
                          .r = "A123b",
                          .l = "A123b"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 14,
                          .donnee = "123",
                          .s = "aB",
                          .f = "a123B",
                          .r = "A123B",
                          .l = "123"}),
    veldarix::nom_de_cas{});

// Compares no expected character: it adds the returned one to the sum and looks at the remainder.
// The function's own way of reaching the result is thus not copied into the test.
TEST(CodabarCheck, Mod16AgreesWithIndependentSearch) {
    // Values of the published Codabar check table.
    const std::map<char32_t, int> valeurs = {
        {U'0', 0},  {U'1', 1},  {U'2', 2},  {U'3', 3},  {U'4', 4},  {U'5', 5},  {U'6', 6},  {U'7', 7},
        {U'8', 8},  {U'9', 9},  {U'-', 10}, {U'$', 11}, {U':', 12}, {U'/', 13}, {U'.', 14}, {U'+', 15},
        {U'A', 16}, {U'B', 17}, {U'C', 18}, {U'D', 19}, {U'a', 16}, {U'b', 17}, {U'c', 18}, {U'd', 19}};
    // The sixteen characters allowed as data have the values 0 to 15, one for each remainder, so a
    // valid check character exists for every sum.
    const std::u32string donnees = U"0123456789-$:/.+";
    // Both cases are drawn because a letter has the same value in either, so "a1234b" and "A1234B"
    // need the same check character.
    const std::u32string lettres = U"ABCDabcd";
    // A fixed seed gives the same 500 texts on every run.
    std::mt19937 alea(16);
    for (int essai = 0; essai < 500; ++essai) {
        veldarix::texte caracteres;
        // The function expects the start and stop letters within its text, since both count in the
        // sum. That is why a letter is pushed first here and another after the loop.
        caracteres.car.push_back(lettres[alea() % lettres.size()]);
        // The length is drawn once, when the loop starts, and ranges from 0 to 24. A length of 0
        // covers a text made of the two letters alone.
        for (int i = static_cast<int>(alea() % 25); i > 0; --i) {
            caracteres.car.push_back(donnees[alea() % donnees.size()]);
        }
        caracteres.car.push_back(lettres[alea() % lettres.size()]);
        int somme = 0;
        for (char32_t c : caracteres.car) {
            // The lookup throws on a character missing from the table, where operator[] would not
            // even compile on a const map.
            somme += valeurs.at(c);
        }
        const auto controle = transcription_bibliotheque::codabar_calcule_checksum(caracteres);
        // Fatal, because the lines below read the first character.
        ASSERT_EQ(controle.size(), 1u);
        // The sum alone could not catch this. A is worth 16 and leaves the same remainder as 0, so
        // a wrong "A" in place of "0" would pass the modulo test, yet it would be a start/stop
        // letter inside the data.
        ASSERT_TRUE(donnees.find(controle[0]) != std::u32string::npos) << "never a letter";
        // For A1234B the sum is 43 and the check value 5, giving 48, a multiple of 16.
        EXPECT_EQ((somme + valeurs.at(controle[0])) % 16, 0) << veldarix::vers_utf8(caracteres.car);
    }
}

} // namespace
