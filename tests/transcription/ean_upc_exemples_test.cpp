// Worked examples of EAN-13, EAN-8, UPC-A and UPC-E: font string, legend, data really encoded, check
// digit, error code and position.

#include "cas_transcription.hpp"
#include "ean_upc_aide.hpp"

#include "transcription/ean_upc_extensions.hpp"
#include "transcription/ean_upc_glyphes.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix;

using ean_upc_test::transcrit;
using namespace veldarix::transcription_test;
using enum source_cas;

namespace {

// Names for the quiet-zone flag, so that calls read as without or with zones.
constexpr bool sans = false;
constexpr bool avec = true;

} // namespace

// Faults are reported in a set order: length, main digits, check digit, then add-on.
// "4006381333932AB" has a wrong check digit at 13 and a letter at 14, and gives code 4 at 13. A
// letter in the check place, as in "400638133393X", counts as a wrong check digit and not as a bad
// character.
TEST(Ean13, WorkedExamples) {
    // The accepted lengths are 12 and 13 alone, 14 and 15 with a two-digit add-on, 17 and 18 with
    // a five-digit one. The leading digit is not drawn as bars but picks the families of the next
    // six: 4 gives A B A A B B, so 006381 becomes "AKGDSL". The right half uses one family, so
    // 333931 becomes "XXX^XV". The legend puts a space before the add-on, and the encoded data
    // does not.
    const cas_transcription table[] = {
        {exemple, 1, "400638133393", false, 0, "", 0, 0, "(:AKGDSL=XXX^XV:", "4006381333931", "4006381333931",
         "1"},
        {exemple, 1, "400638133393", true, 0, "", 0, 0, "4:AKGDSL=XXX^XV:>", "4006381333931", "4006381333931",
         "1"},
        {exemple, 1, "4006381333931", false, 0, "", 0, 0, "(:AKGDSL=XXX^XV:", "4006381333931",
         "4006381333931", "1"},
        {exemple, 1, "012345654321", false, 0, "", 0, 0, "#:BCDEFG=ZYXWV]:", "0123456543218", "0123456543218",
         "8"},
        {exemple, 1, "012345654321", true, 0, "", 0, 0, "0:BCDEFG=ZYXWV]:>", "0123456543218", "0123456543218",
         "8"},
        {exemple, 1, "123456789018", false, 0, "", 0, 0, "$:CDOFQR=]^UV]U:", "1234567890180", "1234567890180",
         "0"},
        // Add-ons: no right quiet zone after the main symbol, the add-on carries its own.
        {exemple, 1, "40063813339312", false, 0, "", 0, 0, "(:AKGDSL=XXX^XV:?b@c", "400638133393112",
         "4006381333931 12", "1"},
        {exemple, 1, "40063813339312", true, 0, "", 0, 0, "4:AKGDSL=XXX^XV:?b@c;", "400638133393112",
         "4006381333931 12", "1"},
        {exemple, 1, "400638133393112", false, 0, "", 0, 0, "(:AKGDSL=XXX^XV:?b@c", "400638133393112",
         "4006381333931 12", "1"},
        {exemple, 1, "400638133393154321", false, 0, "", 0, 0, "(:AKGDSL=XXX^XV:?p@e@n@c@b",
         "400638133393154321", "4006381333931 54321", "1"},
        {exemple, 1, "40063813339354321", true, 0, "", 0, 0, "4:AKGDSL=XXX^XV:?p@e@n@c@b;",
         "400638133393154321", "4006381333931 54321", "1"},
        {exemple, 1, "4006381333932", false, 0, "", 4, 13},
        {exemple, 1, "400638133393X", false, 0, "", 4, 13},
        {exemple, 1, "40063813339X", false, 0, "", 2, 12},
        {exemple, 1, "A00638133393", false, 0, "", 2, 1},
        {exemple, 1, "400638133393A2", false, 0, "", 2, 13},
        {exemple, 1, "4006381333931AB", false, 0, "", 2, 14},
        {exemple, 1, "4006381333932AB", false, 0, "", 4, 13},
        {exemple, 1, "4006381333931234", false, 0, "",
         1}, // 16: a 3-digit add-on after 13 digits, or a 4-digit one after 12
        {exemple, 1, "40063813339312345678", false, 0, "", 1}, // 20
        {exemple, 1, "40063813339", false, 0, "", 1},
        {exemple, 1, "4006381333931123456", false, 0, "", 1}, // 19
        {exemple, 1, "4", false, 0, "", 1},
        {exemple, 1, "", false, 0, "", 1},
        {exemple, 1, "4006381333 93", false, 0, "", 2, 11},
        // The length alone tells the form: 12 digits and a 3-digit add-on read as a typed check digit
        // followed by a 2-digit add-on.
        {exemple, 1, "400638133393523", false, 0, "", 4, 13},
    };
    for (const auto& k : table) {
        verifie_transcription(k);
    }
}

TEST(Ean13, LeadingDigitGlyphFollowsTheQuietZoneFlag) {
    // Indexed by the digit. The run skips the apostrophe between "&" and "(", so adding the digit
    // to "#" would go wrong from 4 on.
    const std::string glyphes_de_tete = "#$%&()*+,-";
    for (char premier = '0'; premier <= '9'; ++premier) {
        // The digit and eleven zeros make twelve, so the check digit is computed and need not be
        // known here.
        const std::string donnee = std::string(1, premier) + "00000000000";
        EXPECT_EQ(transcrit(1, donnee, sans).f.front(), glyphes_de_tete[premier - '0']) << donnee;
        const auto avec_zones = transcrit(1, donnee, avec).f;
        // With zones the plain digit stands in front, in place of its glyph from the string above.
        EXPECT_EQ(avec_zones.front(), premier) << donnee;
        EXPECT_EQ(avec_zones.back(), '>') << donnee;
    }
}

// Positions count characters, not bytes: the full-width digit takes three bytes and is still
// blamed at 3. Its literal is split because the last hexadecimal escape would otherwise take in
// the digits after it. "40123455 12" has eleven characters, so it fails on its length before the
// space is looked at.
TEST(Ean8, WorkedExamples) {
    // The left four digits use family A and the right four family C, so 40123455 becomes "EABC"
    // and "XYZZ". No digit is printed in front, so the left zone is a "<" of its own. On the
    // right, ">" gives way to the ";" of the add-on when there is one.
    const cas_transcription table[] = {
        {exemple, 2, "4012345", false, 0, "", 0, 0, ":EABC=XYZZ:", "40123455", "40123455", "5"},
        {exemple, 2, "4012345", true, 0, "", 0, 0, "<:EABC=XYZZ:>", "40123455", "40123455", "5"},
        {exemple, 2, "40123455", false, 0, "", 0, 0, ":EABC=XYZZ:", "40123455", "40123455", "5"},
        {exemple, 2, "401234512", false, 0, "", 0, 0, ":EABC=XYZZ:?b@c", "4012345512", "40123455 12", "5"},
        {exemple, 2, "401234512", true, 0, "", 0, 0, "<:EABC=XYZZ:?b@c;", "4012345512", "40123455 12", "5"},
        {exemple, 2, "4012345512", false, 0, "", 0, 0, ":EABC=XYZZ:?b@c", "4012345512", "40123455 12", "5"},
        {exemple, 2, "4012345512345", false, 0, "", 0, 0, ":EABC=XYZZ:?l@c@n@e@f", "4012345512345",
         "40123455 12345", "5"},
        {exemple, 2, "401234512345", true, 0, "", 0, 0, "<:EABC=XYZZ:?l@c@n@e@f;", "4012345512345",
         "40123455 12345", "5"},
        {exemple, 2, "40123456", false, 0, "", 4, 8},
        {exemple, 2, "401234X", false, 0, "", 2, 7},
        {exemple, 2, "", false, 0, "", 1},
        {exemple, 2, "401234", false, 0, "", 1},
        {exemple, 2, "40123455 12", false, 0, "", 1},
        {exemple, 2, "40123455123", false, 0, "",
         1}, // 11: a 3-digit add-on after 8 digits, or a 4-digit one after 7
        {exemple, 2, "40123455123456", false, 0, "", 1}, // 14
        {exemple, 2, "4012345A12", false, 0, "", 4, 8},
        {exemple, 2, "40123451A", false, 0, "", 2, 9},
        {exemple, 2, "40123455X2345", false, 0, "", 2, 9},
        {exemple, 2,
         "40\xEF\xBC\x91"
         "2345",
         false, 0, "", 2, 3}, // a full-width digit is no digit
    };
    for (const auto& k : table) {
        verifie_transcription(k);
    }
}

// Without an add-on, q changes nothing in these strings; with one, it adds the closing ";". The
// weighted sum of 03600029145 is 58, which gives 2, and that of 01234512345 is 60, which gives 0
// and not 10.
TEST(UpcA, WorkedExamples) {
    // The first and last digits appear twice, once as plain text outside the bars and once as a
    // glyph of their own family. In "0:#DGAAA=W^VYZw.2", "#" stands for the first 0 and "w" for
    // the final 2, with the plain digits at both ends.
    const cas_transcription table[] = {
        {exemple, 4, "03600029145", false, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2", "036000291452", "036000291452",
         "2"},
        {exemple, 4, "03600029145", true, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2", "036000291452", "036000291452",
         "2"},
        {exemple, 4, "036000291452", false, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2", "036000291452", "036000291452",
         "2"},
        {exemple, 4, "0360002914512", false, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2?b@c", "03600029145212",
         "036000291452 12", "2"},
        {exemple, 4, "0360002914512", true, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2?b@c;", "03600029145212",
         "036000291452 12", "2"},
        {exemple, 4, "03600029145212", false, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2?b@c", "03600029145212",
         "036000291452 12", "2"},
        {exemple, 4, "0360002914512345", false, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2?l@c@n@e@f",
         "03600029145212345", "036000291452 12345", "2"},
        {exemple, 4, "03600029145212345", true, 0, "", 0, 0, "0:#DGAAA=W^VYZw.2?l@c@n@e@f;",
         "03600029145212345", "036000291452 12345", "2"},
        {exemple, 4, "30000000001", false, 0, "", 0, 0, "3:&AAAAA=UUUUV}.8", "300000000018", "300000000018",
         "8"},
        {exemple, 4, "40000000005", false, 0, "", 0, 0, "4:(AAAAA=UUUUZx.3", "400000000053", "400000000053",
         "3"},
        {exemple, 4, "01234512345", false, 0, "", 0, 0, "0:#BCDEF=VWXYZu.0", "012345123450", "012345123450",
         "0"},
        {exemple, 4, "036000291453", false, 0, "", 4, 12},
        {exemple, 4, "03600029145X", false, 0, "", 4, 12},
        {exemple, 4, "0360A029145", false, 0, "", 2, 5},
        {exemple, 4, "036000291451A", false, 0, "", 2, 13},
        {exemple, 4, "0360002914521A", false, 0, "", 2, 14},
        {exemple, 4, "03600029145X12", false, 0, "", 4, 12},
        {exemple, 4, "036000291452123", false, 0, "",
         1}, // 15: a 3-digit add-on after 12 digits, or a 4-digit one after 11
        {exemple, 4, "0360002914", false, 0, "", 1},
        {exemple, 4, "036000291452123456", false, 0, "", 1},
        {exemple, 4, "", false, 0, "", 1},
    };
    for (const auto& k : table) {
        verifie_transcription(k);
    }
}

// The check digit is that of the UPC-A number the six digits stand for: 123456 expands to
// 01234500006, whose weighted sum is 45, hence 5. Eight characters are read as six digits and an
// add-on, so "01234565" is 012345 with 65. A non-digit in the check place gives code 2 here, not 4
// as in the tables above: see the space in "123456 12".
TEST(UpcE, WorkedExamples) {
    // The check digit has no bars of its own but picks the families of the six digits. 5 gives B A
    // A B B A, so 123456 becomes "LCDOPG"; 0 gives B B B A A A, hence "KKKAAA".
    const cas_transcription table[] = {
        {exemple, 5, "123456", false, 0, "", 0, 0, "0:LCDOPG/5", "1234565", "1234565", "5"},
        {exemple, 5, "123456", true, 0, "", 0, 0, "0:LCDOPG/5", "1234565", "1234565", "5"},
        {exemple, 5, "1234565", false, 0, "", 0, 0, "0:LCDOPG/5", "1234565", "1234565", "5"},
        {exemple, 5, "000000", false, 0, "", 0, 0, "0:KKKAAA/0", "0000000", "0000000", "0"},
        {exemple, 5, "12345612", false, 0, "", 0, 0, "0:LCDOPG/5?b@c", "123456512", "1234565 12", "5"},
        {exemple, 5, "12345612", true, 0, "", 0, 0, "0:LCDOPG/5?b@c;", "123456512", "1234565 12", "5"},
        {exemple, 5, "123456512", false, 0, "", 0, 0, "0:LCDOPG/5?b@c", "123456512", "1234565 12", "5"},
        {exemple, 5, "01234565", false, 0, "", 0, 0, "0:KBMDOF/7?g@p", "012345765", "0123457 65", "7"},
        {exemple, 5, "12345652495", false, 0, "", 0, 0, "0:LCDOPG/5?p@c@o@j@f", "123456552495",
         "1234565 52495", "5"},
        {exemple, 5, "123456552495", false, 0, "", 0, 0, "0:LCDOPG/5?p@c@o@j@f", "123456552495",
         "1234565 52495", "5"},
        {exemple, 5, "123456552495", true, 0, "", 0, 0, "0:LCDOPG/5?p@c@o@j@f;", "123456552495",
         "1234565 52495", "5"},
        {exemple, 5, "1234560", false, 0, "", 4, 7},
        {exemple, 5, "123456012", false, 0, "", 4, 7},
        {exemple, 5, "12345", false, 0, "", 1},
        {exemple, 5, "12A45", false, 0, "", 1}, // the length is tested before the characters
        {exemple, 5, "1234567890", false, 0, "",
         1}, // 10: a 4-digit add-on after 6 digits, or a 3-digit one after 7
        {exemple, 5, "1234565123456", false, 0, "", 1},
        {exemple, 5, "", false, 0, "", 1},
        {exemple, 5, "12A456", false, 0, "", 2, 3},
        {exemple, 5, "123456 12", false, 0, "", 2, 7},
        {exemple, 5, "1234561A", false, 0, "", 2, 8},
    };
    for (const auto& k : table) {
        verifie_transcription(k);
    }
}

// An add-on carries no check digit; its value picks the families instead. For two digits the
// remainder by 4 decides: 12 gives 0 and A A, 05 gives 1 and A B, 10 gives 2 and B A, 03 gives 3
// and B B.
TEST(EanUpcAddOns, WorkedExamples) {
    struct extension {
        const char* chiffres;
        const char* sans_zone;
    };
    // For five digits, odd places weigh 3 and even places 9, and the last digit of the sum picks
    // the pattern. 52495 gives 3 x 14 + 9 x 11 = 141, so 1, which is B A B A A. 99999 gives 243,
    // so 3, which is B A A A B.
    const extension table[] = {
        {"12", "?b@c"},          {"05", "?a@p"},          {"10", "?l@a"},          {"03", "?k@n"},
        {"00", "?a@a"},          {"99", "?t@t"},          {"52495", "?p@c@o@j@f"}, {"00000", "?k@k@a@a@a"},
        {"99999", "?t@j@j@j@t"}, {"12345", "?l@c@n@e@f"},
    };
    for (const auto& e : table) {
        const std::u32string chiffres = veldarix::depuis_utf8(e.chiffres);
        // The choice of builder is made here by length. A row that does not have two digits goes
        // to the five-digit builder, so the table must hold no other length.
        const auto construit = [&](bool q) {
            return veldarix::vers_utf8(chiffres.size() == 2
                                           ? transcription_bibliotheque::ean_upc_extension_deux(chiffres, q)
                                           : transcription_bibliotheque::ean_upc_extension_cinq(chiffres, q));
        };
        EXPECT_EQ(construit(sans), e.sans_zone) << e.chiffres;
        // The closing ";" is the whole effect of the flag, so one expected string serves both
        // calls.
        EXPECT_EQ(construit(avec), std::string(e.sans_zone) + ";") << e.chiffres;
    }
}

TEST(EanUpcGlyphs, DigitFamiliesAndLiterals) {
    using transcription_bibliotheque::ean_upc::famille;
    using transcription_bibliotheque::ean_upc::glyphe;
    struct ligne {
        famille f;
        const char* glyphes; // for "0" to "9"
    };
    // Each string needs exactly ten glyphs, as the digit is the index. The doubled backslash is a
    // single character, the glyph of 7 in its family.
    const ligne table[] = {
        {famille::chiffre, "0123456789"},     {famille::jeu_a, "ABCDEFGHIJ"},
        {famille::jeu_b, "KLMNOPQRST"},       {famille::jeu_c, "UVWXYZ[\\]^"},
        {famille::tete, "#$%&()*+,-"},        {famille::controle_upc, "uvwxyz{|}~"},
        {famille::extension_a, "abcdefghij"}, {famille::extension_b, "klmnopqrst"},
    };
    for (const auto& l : table) {
        for (int d = 0; d < 10; ++d) {
            // glyphe takes the digit as a character and not as a number, hence the U'0' added to
            // d.
            EXPECT_EQ(glyphe(U'0' + static_cast<char32_t>(d), l.f), static_cast<char32_t>(l.glyphes[d]))
                << l.glyphes << " digit " << d;
        }
    }
    namespace g = transcription_bibliotheque::ean_upc;
    // Joining the constants in a set order ties each one to its glyph, so two swapped values fail
    // as surely as a wrong one.
    EXPECT_EQ(std::u32string({g::garde_normale, g::garde_centrale, g::garde_fin_upc_a, g::garde_fin_upc_e,
                              g::zone_calme_gauche, g::zone_calme_droite, g::debut_extension,
                              g::separateur_extension, g::zone_calme_extension}),
              U":=./<>?@;");
}
