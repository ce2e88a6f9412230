/*
 * Runs tables of data through symbologies 17 (CIP 39) and 19 (PZN) and compares the outputs, error
 * code and error position with expected values. Each table row goes through a parameterized test
 * that hands it to the shared row checker, so a new case needs only a new row. A separate test
 * draws random six-digit codes and compares the dispatcher's check digit for symbology 17 with a
 * sum worked out in the test itself. The rows pin exact texts and positions, while the random test
 * pins the arithmetic.
 */
#include "cas_transcription.hpp"
#include "nom_de_cas.hpp"

#include <random>

using namespace veldarix;
using namespace veldarix::transcription_test;

namespace {

// Symbology 17 takes 6 or 12 digits and adds the check digit, or 7 or 13 and verifies the one
// given. The other lengths in the table (0, 5, 8, 11 and 14) give code 1 at position 0. Length is
// judged before content: "abcdefgh" is refused for its eight characters, not for its letters.
class Cip39 : public ::testing::TestWithParam<cas_transcription> {};
// The last character of a full-length datum is compared with the computed check digit, not first
// tested for being a digit. "123456A" therefore gives code 4 at position 7, just as "1234563"
// does, whereas a letter among the data digits, as in "12A456", gives code 2 at its own position,
// 3.
TEST_P(Cip39, Transcribes) {
    // The returned outputs are dropped because a row states all that there is to check. A refused
    // row leaves f, r, l and c at their default, the empty string, so it also requires the encoder
    // to blank them.
    verifie_transcription(GetParam());
}

// 1x2 + 2x3 + 3x4 + 4x5 + 5x6 + 6x7 = 112, 112 mod 11 = 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cip39,
    ::testing::Values(
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "123456",
                          .f = "*1234562*",
                          .r = "1234562",
                          .l = "*1234562*",
                          .c = "2"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "1234562",
                          .f = "*1234562*",
                          .r = "1234562",
                          .l = "*1234562*",
                          .c = "2"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "123456",
                          .q = true,
                          .f = "<*1234562*>",
                          .r = "1234562",
                          .l = "*1234562*",
                          .c = "2"},
        // The count and the special parameter do not reach CIP 39.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "123456",
                          .n = 0,
                          .s = "x",
                          .f = "*1234562*",
                          .r = "1234562",
                          .l = "*1234562*",
                          .c = "2"},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "1234563", .code = 4, .p = 7},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "123456A", .code = 4, .p = 7},
        cas_transcription{.source = source_cas::exemple, .numero = 17, .donnee = "12A456", .code = 2, .p = 3},
        cas_transcription{.source = source_cas::exemple, .numero = 17, .donnee = "000003", .code = 5, .p = 0},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "000000",
                          .f = "*0000000*",
                          .r = "0000000",
                          .l = "*0000000*",
                          .c = "0"},
        // CIP 13: twelve digits and the EAN/UPC check digit.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "340093000001",
                          .f = "*3400930000014*",
                          .r = "3400930000014",
                          .l = "*3400930000014*",
                          .c = "4"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 17,
                          .donnee = "3400930000014",
                          .q = true,
                          .f = "<*3400930000014*>",
                          .r = "3400930000014",
                          .l = "*3400930000014*",
                          .c = "4"},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "3400930000015", .code = 4, .p = 13},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "34009300A001", .code = 2, .p = 9},
        cas_transcription{.source = source_cas::exemple, .numero = 17, .donnee = "", .code = 1, .p = 0},
        cas_transcription{.source = source_cas::exemple, .numero = 17, .donnee = "12345", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "12345678", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "12345678901", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "12345678901234", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 17, .donnee = "abcdefgh", .code = 1, .p = 0}),
    veldarix::nom_de_cas{});

// Symbology 19 is governed by the special parameter: "7" expects 6 data digits with an optional
// check digit, "8" expects 7 with an optional check digit. The same digits can pass under one form
// and fail under the other: "123456" is complete under "7" but too short under "8", which gives
// code 1.
class Pzn : public ::testing::TestWithParam<cas_transcription> {};
TEST_P(Pzn, Transcribes) {
    verifie_transcription(GetParam());
}

// Builds a row for one spelling of the same number. Whatever prefix, dash or check digit is typed,
// the outputs must be identical, so only the datum, the quiet zones and the encoding vary. The
// check digit is 2 as in CIP 7: weights 2 to 7 on 123456 give 112, and 112 mod 11 = 2. The font
// string and the encoded data keep just the dash of the prefix; the legend spells out "PZN-".
cas_transcription pzn7(std::string donnee, bool q = false, veldarix::encodage_texte encodage = {}) {
    // Designated initializers must follow the order in which the fields are declared, so encodage
    // stays last. Fields left out keep their defaults: code and position 0, meaning success.
    return {.source = source_cas::exemple,
            .numero = 19,
            .donnee = std::move(donnee),
            .q = q,
            .s = "7",
            .f = q ? "<#-1234562#>" : "#-1234562#",
            .r = "-1234562",
            .l = "PZN-1234562",
            .c = "2",
            .encodage = encodage};
}

// A datum is read from left to right: optional prefix in either case, optional single dash, then
// digits. The first character that breaks this order gives the position: 2 for "PX123456", 3 for
// "PZ-123456", 4 for "PZN 123456" because a space is no separator, and 2 for "--123456". A bad
// form gives code 3 with position 5, which is the place of the special parameter among the
// dispatcher's arguments. In the code 5 rows the digit 3 falls under weight 7: 21 mod 11 = 10,
// which no single digit can express.
INSTANTIATE_TEST_SUITE_P(
    Cases, Pzn,
    ::testing::Values(
        pzn7("123456"), pzn7("-123456"), pzn7("PZN123456"), pzn7("PZN-123456"), pzn7("pzn-123456"),
        pzn7("PzN1234562"), pzn7("123456", true), pzn7("\u2013123456"), pzn7("PZN\u2212123456"),
        pzn7("\u2013123456", false, mac), pzn7("\u00AD123456"),
        // PZN 8: weights 1 to 7 give 140, 140 mod 11 = 8.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 19,
                          .donnee = "PZN-1234567",
                          .s = "8",
                          .f = "#-12345678#",
                          .r = "-12345678",
                          .l = "PZN-12345678",
                          .c = "8"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 19,
                          .donnee = "12345678",
                          .q = true,
                          .s = "8",
                          .f = "<#-12345678#>",
                          .r = "-12345678",
                          .l = "PZN-12345678",
                          .c = "8"},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "000003", .s = "7", .code = 5, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "0000003", .s = "8", .code = 5, .p = 0},
        // Positions count the data as typed.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 19,
                          .donnee = "PZN-12A4567",
                          .s = "8",
                          .code = 2,
                          .p = 7},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "12A456", .s = "7", .code = 2, .p = 3},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 19,
                          .donnee = "PZN-1234563",
                          .s = "7",
                          .code = 4,
                          .p = 11},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "1234563", .s = "7", .code = 4, .p = 7},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "PX123456", .s = "7", .code = 2, .p = 2},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "PZ-123456", .s = "7", .code = 2, .p = 3},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "PZN 123456", .s = "7", .code = 2, .p = 4},
        // Byte 173 of Mac Roman is "≠", not a dash.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 19,
                          .donnee = "\u2260123456",
                          .s = "7",
                          .code = 2,
                          .p = 1,
                          .encodage = mac},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "--123456", .s = "7", .code = 2, .p = 2},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "-12345678", .s = "7", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "-123456", .s = "8", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "123456", .s = "8", .code = 1, .p = 0},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "12345", .s = "7", .code = 1, .p = 0},
        // The form is read only after the prefix and the separator.
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "PX123456", .s = "", .code = 2, .p = 2},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "123456", .s = "", .code = 3, .p = 5},
        cas_transcription{
            .source = source_cas::exemple, .numero = 19, .donnee = "123456", .s = "78", .code = 3, .p = 5}),
    veldarix::nom_de_cas{});

// Mod 11 of CIP 7 computed apart: weights 2 to 7, remainder 10 has no check digit.
TEST(Cip39Check, Mod11AgreesWithIndependentSum) {
    // The fixed seed makes every run draw the same codes, so a failure can be reproduced. The
    // generator's raw output is reduced by hand because the standard fixes the sequence of mt19937
    // but not the results of its distributions.
    std::mt19937 alea(11);
    for (int essai = 0; essai < 300; ++essai) {
        std::string chiffres;
        int somme = 0;
        for (int i = 0; i < 6; ++i) {
            const int chiffre = static_cast<int>(alea() % 10);
            chiffres.push_back(static_cast<char>('0' + chiffre));
            // The index starts at 0 and the weights at 2, hence i + 2. For "000003" only the last
            // digit counts: 3 x 7 = 21.
            somme += chiffre * (i + 2);
        }
        // The six digits are passed without a check digit, so the encoder has to add one instead
        // of verifying one.
        auto d = veldarix::texte::depuis_utf8(chiffres);
        // The special parameter s is left empty, since symbology 17 does not use it.
        std::u32string s, f, r, l, c;
        std::int64_t p = -1;
        const auto code = transcription_bibliotheque::VeldarixBasic(17, d, false, 0, s, f, r, l, c, p);
        // About one draw in eleven should land here, so both outcomes are exercised. The position
        // is not compared in this loop; the "000003" row pins it at 0.
        if (somme % 11 == 10) {
            EXPECT_EQ(code, 5) << chiffres;
        } else {
            // Fatal on purpose: after an unexpected refusal the check character below would have
            // no meaning. The digits are printed to identify the failing draw.
            ASSERT_EQ(code, 0) << chiffres;
            // With 10 ruled out above, the remainder lies between 0 and 9, so adding it to U'0'
            // gives exactly one digit. A sum of 112 gives "2".
            EXPECT_EQ(c, std::u32string(1, U'0' + static_cast<char32_t>(somme % 11))) << chiffres;
        }
    }
}

} // namespace
