/*
 * Tests Code 39, symbology 3, in two ways. Fixed rows hold the inputs and the expected outputs of
 * one transcription, and the parameterised test hands each row to verifie_transcription. The
 * random test calls VeldarixBasic directly and compares the check character it returns with a
 * modulo 43 sum worked out here from a table of ranks. The fixed rows share no state, while the
 * random data depends on the seed and on the order in which numbers are drawn.
 */
#include "cas_transcription.hpp"

#include "nom_de_cas.hpp"
#include "transcription/code39.hpp"

#include <random>

using namespace veldarix;
using namespace veldarix::transcription_test;

namespace {

// Empty fixture that just fixes the row type. GoogleTest builds a fresh object and reports a
// separate result for each row, so one failing row does not hide the rows after it.
class Code39 : public ::testing::TestWithParam<cas_transcription> {};

// The expectations sit in the row, so a new case needs a new row and no new test body. A field
// left out of a row keeps its default from cas_transcription, which is why the failing rows give a
// code and a position but no output strings.
TEST_P(Code39, Transcribes) {
    verifie_transcription(GetParam());
}

// How to read the rows: "#" and "*" in s both frame f, but only "*" also shows in the legend l,
// and r holds no frame. With q true, "<" and ">" go outside the frame. A space is drawn "_" in f
// and stays a space in r, l and c, yet a "_" typed as data is refused. Code 2 is a refused
// character and p its position from 1, so "AB*" gives 3. Code 3 is a refused parameter and p its
// rank in the VeldarixBasic call, where s is the fifth.
INSTANTIATE_TEST_SUITE_P(
    Cases, Code39,
    ::testing::Values(
        // The worked example: sum 113, 113 mod 43 = 27, "R".
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "CODE 39",
                          .n = 1,
                          .s = "#",
                          .f = "#CODE_39R#",
                          .r = "CODE 39R",
                          .l = "CODE 39R",
                          .c = "R"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "CODE 39",
                          .q = true,
                          .n = 1,
                          .s = "#",
                          .f = "<#CODE_39R#>",
                          .r = "CODE 39R",
                          .l = "CODE 39R",
                          .c = "R"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "CODE 39",
                          .n = 1,
                          .s = "*",
                          .f = "*CODE_39R*",
                          .r = "CODE 39R",
                          .l = "*CODE 39R*",
                          .c = "R"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "CODE 39",
                          .s = "*",
                          .f = "*CODE_39*",
                          .r = "CODE 39",
                          .l = "*CODE 39*"},
        // Empty data.
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "", .s = "*", .f = "**", .l = "**"},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "", .q = true, .s = "#", .f = "<##>"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "",
                          .n = 1,
                          .s = "*",
                          .f = "*0*",
                          .r = "0",
                          .l = "*0*",
                          .c = "0"},
        // A check value of 38 is a space, drawn "_".
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "Z3",
                          .n = 1,
                          .s = "*",
                          .f = "*Z3_*",
                          .r = "Z3 ",
                          .l = "*Z3 *",
                          .c = " "},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "ABC-1234",
                          .n = 1,
                          .s = "*",
                          .f = "*ABC-1234-*",
                          .r = "ABC-1234-",
                          .l = "*ABC-1234-*",
                          .c = "-"},
        // $ % + . / are worth 39 42 41 37 40: 199 mod 43 = 27, "R".
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "$%+./",
                          .n = 1,
                          .s = "#",
                          .f = "#$%+./R#",
                          .r = "$%+./R",
                          .l = "$%+./R",
                          .c = "R"},
        // Any count other than 0 asks for exactly one check character.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "Z3",
                          .n = 2,
                          .s = "#",
                          .f = "#Z3_#",
                          .r = "Z3 ",
                          .l = "Z3 ",
                          .c = " "},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "Z3",
                          .n = -1,
                          .s = "#",
                          .f = "#Z3_#",
                          .r = "Z3 ",
                          .l = "Z3 ",
                          .c = " "},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "abc", .s = "*", .code = 2, .p = 1},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "AB*", .n = 1, .s = "*", .code = 2, .p = 3},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "A_B", .s = "*", .code = 2, .p = 2},
        // No-break spaces: 202 in Mac Roman data, 160 elsewhere; shown as typed.
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "A\u00A0B",
                          .n = 1,
                          .s = "*",
                          .f = "*A_BG*",
                          .r = "A\u00A0BG",
                          .l = "*A\u00A0BG*",
                          .c = "G",
                          .encodage = mac},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "A\u2020B",
                          .s = "*",
                          .code = 2,
                          .p = 2,
                          .encodage = mac},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "A\u00A0B",
                          .s = "*",
                          .f = "*A_B*",
                          .r = "A\u00A0B",
                          .l = "*A\u00A0B*"},
        // Dash-like characters count 36 and are drawn "-": 1 + 36 + 2 = 39, "$".
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u20132",
                          .n = 1,
                          .s = "*",
                          .f = "*1-2$*",
                          .r = "1\u20132$",
                          .l = "*1\u20132$*",
                          .c = "$"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u20142",
                          .n = 1,
                          .s = "#",
                          .f = "#1-2$#",
                          .r = "1\u20142$",
                          .l = "1\u20142$",
                          .c = "$"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u22122",
                          .s = "#",
                          .f = "#1-2#",
                          .r = "1\u22122",
                          .l = "1\u22122"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u00AD2",
                          .s = "#",
                          .f = "#1-2#",
                          .r = "1\u00AD2",
                          .l = "1\u00AD2"},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u20132",
                          .s = "#",
                          .f = "#1-2#",
                          .r = "1\u20132",
                          .l = "1\u20132",
                          .encodage = mac},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u20142",
                          .s = "#",
                          .code = 2,
                          .p = 2,
                          .encodage = mac},
        cas_transcription{.source = source_cas::exemple,
                          .numero = 3,
                          .donnee = "1\u00AD2",
                          .s = "#",
                          .code = 2,
                          .p = 2,
                          .encodage = mac},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "1\u00D02", .s = "#", .code = 2, .p = 2},
        // The special parameter is checked before the data.
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "abc", .s = "", .code = 3, .p = 5},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "ABC", .s = "**", .code = 3, .p = 5},
        cas_transcription{
            .source = source_cas::exemple, .numero = 3, .donnee = "ABC", .s = "<", .code = 3, .p = 5}),
    veldarix::nom_de_cas{});

// Check values are the rank of each character in the published Code 39 table.
int valeur_publiee(char32_t c) {
    // The index in this string is the value, so its order matters: digits give 0 to 9, letters 10
    // to 35, then "-" 36, "." 37, space 38, "$" 39, "/" 40, "+" 41 and "%" 42. "ABC-1234" adds up
    // to 10 + 11 + 12 + 36 + 1 + 2 + 3 + 4 = 79, and 79 mod 43 = 36, which is "-".
    const std::u32string table = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    // For a character outside the table, find returns npos, which becomes -1 as an int. The
    // expected remainder is at least 0, so such a check character fails the comparison.
    return static_cast<int>(table.find(c));
}

TEST(Code39Check, Mod43AgreesWithIndependentSumOnRandomData) {
    // Must stay within the characters of the rank table: a stranger would add -1 to the expected
    // sum.
    const std::u32string jeu = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
    // The output of mt19937 is fixed by the C++ standard, unlike that of the standard
    // distributions. With a constant seed and plain remainders, a failing datum comes back on the
    // next run.
    std::mt19937 alea(43);
    for (int essai = 0; essai < 500; ++essai) {
        veldarix::texte d;
        long somme = 0;
        // Lengths run from 0 to 29. At 0 the sum is 0 and the check character must be "0", as in
        // the empty row with n = 1 above.
        const int longueur = static_cast<int>(alea() % 30);
        for (int i = 0; i < longueur; ++i) {
            const char32_t c = jeu[alea() % jeu.size()];
            d.car.push_back(c);
            // No weights are applied, so swapping two characters leaves the check value as it was.
            somme += valeur_publiee(c);
        }
        // An accepted special parameter is needed here, because a refused one ends the call with
        // code 3.
        std::u32string s = U"#", f, r, l, c;
        std::int64_t p = -1;
        // The arguments ask for symbology 3, no quiet zones and one check character. A failed
        // assertion ends the whole test, since c has nothing useful to compare after an error.
        ASSERT_EQ(transcription_bibliotheque::VeldarixBasic(3, d, false, 1, s, f, r, l, c, p), 0);
        // Makes sure that the c[0] below is the complete check string.
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(valeur_publiee(c[0]), somme % 43) << veldarix::vers_utf8(d.car);
    }
}

} // namespace
