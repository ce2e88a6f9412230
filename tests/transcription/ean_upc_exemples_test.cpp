// Worked examples of EAN-13, EAN-8, UPC-A and UPC-E: font string, legend, data really encoded, check
// digit, error code and position.

#include "ean_upc_aide.hpp"

#include "transcription/ean_upc_extensions.hpp"
#include "transcription/ean_upc_glyphes.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix;

using ean_upc_test::transcrit;

namespace {

constexpr bool sans = false;
constexpr bool avec = true;

struct cas {
    std::int64_t numero;
    const char* donnee;
    bool q;
    std::int64_t code;
    std::int64_t position;
    const char* c;
    const char* l;
    const char* r;
    const char* f;
};

void verifie(const cas& k) {
    const auto o = transcrit(k.numero, k.donnee, k.q);
    SCOPED_TRACE(std::to_string(k.numero) + " [" + k.donnee + "] q=" + (k.q ? "1" : "0"));
    EXPECT_EQ(o.code, k.code);
    EXPECT_EQ(o.position, k.position);
    EXPECT_EQ(o.c, k.c);
    EXPECT_EQ(o.l, k.l);
    EXPECT_EQ(o.r, k.r);
    EXPECT_EQ(o.f, k.f);
    EXPECT_TRUE(o.donnee_intacte);
}

// A failure: every string output empty.
cas refus(std::int64_t numero, const char* donnee, std::int64_t code, std::int64_t position) {
    return {numero, donnee, sans, code, position, "", "", "", ""};
}

} // namespace

TEST(Ean13, WorkedExamples) {
    const cas table[] = {
        {1, "400638133393", sans, 0, 0, "1", "4006381333931", "4006381333931", "(:AKGDSL=XXX^XV:"},
        {1, "400638133393", avec, 0, 0, "1", "4006381333931", "4006381333931", "4:AKGDSL=XXX^XV:>"},
        {1, "4006381333931", sans, 0, 0, "1", "4006381333931", "4006381333931", "(:AKGDSL=XXX^XV:"},
        {1, "012345654321", sans, 0, 0, "8", "0123456543218", "0123456543218", "#:BCDEFG=ZYXWV]:"},
        {1, "012345654321", avec, 0, 0, "8", "0123456543218", "0123456543218", "0:BCDEFG=ZYXWV]:>"},
        {1, "123456789018", sans, 0, 0, "0", "1234567890180", "1234567890180", "$:CDOFQR=]^UV]U:"},
        // Add-ons: no right quiet zone after the main symbol, the add-on carries its own.
        {1, "40063813339312", sans, 0, 0, "1", "4006381333931 12", "400638133393112", "(:AKGDSL=XXX^XV:?b@c"},
        {1, "40063813339312", avec, 0, 0, "1", "4006381333931 12", "400638133393112",
         "4:AKGDSL=XXX^XV:?b@c;"},
        {1, "400638133393112", sans, 0, 0, "1", "4006381333931 12", "400638133393112",
         "(:AKGDSL=XXX^XV:?b@c"},
        {1, "400638133393154321", sans, 0, 0, "1", "4006381333931 54321", "400638133393154321",
         "(:AKGDSL=XXX^XV:?p@e@n@c@b"},
        {1, "40063813339354321", avec, 0, 0, "1", "4006381333931 54321", "400638133393154321",
         "4:AKGDSL=XXX^XV:?p@e@n@c@b;"},
        refus(1, "4006381333932", 4, 13),
        refus(1, "400638133393X", 4, 13),
        refus(1, "40063813339X", 2, 12),
        refus(1, "A00638133393", 2, 1),
        refus(1, "400638133393A2", 2, 13),
        refus(1, "4006381333931AB", 2, 14),
        refus(1, "4006381333932AB", 4, 13),
        refus(1, "4006381333931234", 1, 0), // 16: a 3-digit add-on after 13 digits, or a 4-digit one after 12
        refus(1, "40063813339312345678", 1, 0), // 20
        refus(1, "40063813339", 1, 0),
        refus(1, "4006381333931123456", 1, 0), // 19
        refus(1, "4", 1, 0),
        refus(1, "", 1, 0),
        refus(1, "4006381333 93", 2, 11),
        // The length alone tells the form: 12 digits and a 3-digit add-on read as a typed check digit
        // followed by a 2-digit add-on.
        refus(1, "400638133393523", 4, 13),
    };
    for (const auto& k : table) {
        verifie(k);
    }
}

TEST(Ean13, LeadingDigitGlyphFollowsTheQuietZoneFlag) {
    const std::string glyphes_de_tete = "#$%&()*+,-";
    for (char premier = '0'; premier <= '9'; ++premier) {
        const std::string donnee = std::string(1, premier) + "00000000000";
        EXPECT_EQ(transcrit(1, donnee, sans).f.front(), glyphes_de_tete[premier - '0']) << donnee;
        const auto avec_zones = transcrit(1, donnee, avec).f;
        EXPECT_EQ(avec_zones.front(), premier) << donnee;
        EXPECT_EQ(avec_zones.back(), '>') << donnee;
    }
}

TEST(Ean8, WorkedExamples) {
    const cas table[] = {
        {2, "4012345", sans, 0, 0, "5", "40123455", "40123455", ":EABC=XYZZ:"},
        {2, "4012345", avec, 0, 0, "5", "40123455", "40123455", "<:EABC=XYZZ:>"},
        {2, "40123455", sans, 0, 0, "5", "40123455", "40123455", ":EABC=XYZZ:"},
        {2, "401234512", sans, 0, 0, "5", "40123455 12", "4012345512", ":EABC=XYZZ:?b@c"},
        {2, "401234512", avec, 0, 0, "5", "40123455 12", "4012345512", "<:EABC=XYZZ:?b@c;"},
        {2, "4012345512", sans, 0, 0, "5", "40123455 12", "4012345512", ":EABC=XYZZ:?b@c"},
        {2, "4012345512345", sans, 0, 0, "5", "40123455 12345", "4012345512345", ":EABC=XYZZ:?l@c@n@e@f"},
        {2, "401234512345", avec, 0, 0, "5", "40123455 12345", "4012345512345", "<:EABC=XYZZ:?l@c@n@e@f;"},
        refus(2, "40123456", 4, 8),
        refus(2, "401234X", 2, 7),
        refus(2, "", 1, 0),
        refus(2, "401234", 1, 0),
        refus(2, "40123455 12", 1, 0),
        refus(2, "40123455123", 1, 0),    // 11: a 3-digit add-on after 8 digits, or a 4-digit one after 7
        refus(2, "40123455123456", 1, 0), // 14
        refus(2, "4012345A12", 4, 8),
        refus(2, "40123451A", 2, 9),
        refus(2, "40123455X2345", 2, 9),
        refus(2,
              "40\xEF\xBC\x91"
              "2345",
              2, 3), // a full-width digit is no digit
    };
    for (const auto& k : table) {
        verifie(k);
    }
}

TEST(UpcA, WorkedExamples) {
    const cas table[] = {
        {4, "03600029145", sans, 0, 0, "2", "036000291452", "036000291452", "0:#DGAAA=W^VYZw.2"},
        {4, "03600029145", avec, 0, 0, "2", "036000291452", "036000291452", "0:#DGAAA=W^VYZw.2"},
        {4, "036000291452", sans, 0, 0, "2", "036000291452", "036000291452", "0:#DGAAA=W^VYZw.2"},
        {4, "0360002914512", sans, 0, 0, "2", "036000291452 12", "03600029145212", "0:#DGAAA=W^VYZw.2?b@c"},
        {4, "0360002914512", avec, 0, 0, "2", "036000291452 12", "03600029145212", "0:#DGAAA=W^VYZw.2?b@c;"},
        {4, "03600029145212", sans, 0, 0, "2", "036000291452 12", "03600029145212", "0:#DGAAA=W^VYZw.2?b@c"},
        {4, "0360002914512345", sans, 0, 0, "2", "036000291452 12345", "03600029145212345",
         "0:#DGAAA=W^VYZw.2?l@c@n@e@f"},
        {4, "03600029145212345", avec, 0, 0, "2", "036000291452 12345", "03600029145212345",
         "0:#DGAAA=W^VYZw.2?l@c@n@e@f;"},
        {4, "30000000001", sans, 0, 0, "8", "300000000018", "300000000018", "3:&AAAAA=UUUUV}.8"},
        {4, "40000000005", sans, 0, 0, "3", "400000000053", "400000000053", "4:(AAAAA=UUUUZx.3"},
        {4, "01234512345", sans, 0, 0, "0", "012345123450", "012345123450", "0:#BCDEF=VWXYZu.0"},
        refus(4, "036000291453", 4, 12),
        refus(4, "03600029145X", 4, 12),
        refus(4, "0360A029145", 2, 5),
        refus(4, "036000291451A", 2, 13),
        refus(4, "0360002914521A", 2, 14),
        refus(4, "03600029145X12", 4, 12),
        refus(4, "036000291452123", 1, 0), // 15: a 3-digit add-on after 12 digits, or a 4-digit one after 11
        refus(4, "0360002914", 1, 0),
        refus(4, "036000291452123456", 1, 0),
        refus(4, "", 1, 0),
    };
    for (const auto& k : table) {
        verifie(k);
    }
}

TEST(UpcE, WorkedExamples) {
    const cas table[] = {
        {5, "123456", sans, 0, 0, "5", "1234565", "1234565", "0:LCDOPG/5"},
        {5, "123456", avec, 0, 0, "5", "1234565", "1234565", "0:LCDOPG/5"},
        {5, "1234565", sans, 0, 0, "5", "1234565", "1234565", "0:LCDOPG/5"},
        {5, "000000", sans, 0, 0, "0", "0000000", "0000000", "0:KKKAAA/0"},
        {5, "12345612", sans, 0, 0, "5", "1234565 12", "123456512", "0:LCDOPG/5?b@c"},
        {5, "12345612", avec, 0, 0, "5", "1234565 12", "123456512", "0:LCDOPG/5?b@c;"},
        {5, "123456512", sans, 0, 0, "5", "1234565 12", "123456512", "0:LCDOPG/5?b@c"},
        {5, "01234565", sans, 0, 0, "7", "0123457 65", "012345765", "0:KBMDOF/7?g@p"},
        {5, "12345652495", sans, 0, 0, "5", "1234565 52495", "123456552495", "0:LCDOPG/5?p@c@o@j@f"},
        {5, "123456552495", sans, 0, 0, "5", "1234565 52495", "123456552495", "0:LCDOPG/5?p@c@o@j@f"},
        {5, "123456552495", avec, 0, 0, "5", "1234565 52495", "123456552495", "0:LCDOPG/5?p@c@o@j@f;"},
        refus(5, "1234560", 4, 7),
        refus(5, "123456012", 4, 7),
        refus(5, "12345", 1, 0),
        refus(5, "12A45", 1, 0),      // the length is tested before the characters
        refus(5, "1234567890", 1, 0), // 10: a 4-digit add-on after 6 digits, or a 3-digit one after 7
        refus(5, "1234565123456", 1, 0),
        refus(5, "", 1, 0),
        refus(5, "12A456", 2, 3),
        refus(5, "123456 12", 2, 7),
        refus(5, "1234561A", 2, 8),
    };
    for (const auto& k : table) {
        verifie(k);
    }
}

TEST(EanUpcAddOns, WorkedExamples) {
    struct extension {
        const char* chiffres;
        const char* sans_zone;
    };
    const extension table[] = {
        {"12", "?b@c"},          {"05", "?a@p"},          {"10", "?l@a"},          {"03", "?k@n"},
        {"00", "?a@a"},          {"99", "?t@t"},          {"52495", "?p@c@o@j@f"}, {"00000", "?k@k@a@a@a"},
        {"99999", "?t@j@j@j@t"}, {"12345", "?l@c@n@e@f"},
    };
    for (const auto& e : table) {
        const std::u32string chiffres = veldarix::depuis_utf8(e.chiffres);
        const auto construit = [&](bool q) {
            return veldarix::vers_utf8(chiffres.size() == 2
                                           ? transcription_bibliotheque::ean_upc_extension_deux(chiffres, q)
                                           : transcription_bibliotheque::ean_upc_extension_cinq(chiffres, q));
        };
        EXPECT_EQ(construit(sans), e.sans_zone) << e.chiffres;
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
    const ligne table[] = {
        {famille::chiffre, "0123456789"},     {famille::jeu_a, "ABCDEFGHIJ"},
        {famille::jeu_b, "KLMNOPQRST"},       {famille::jeu_c, "UVWXYZ[\\]^"},
        {famille::tete, "#$%&()*+,-"},        {famille::controle_upc, "uvwxyz{|}~"},
        {famille::extension_a, "abcdefghij"}, {famille::extension_b, "klmnopqrst"},
    };
    for (const auto& l : table) {
        for (int d = 0; d < 10; ++d) {
            EXPECT_EQ(glyphe(U'0' + static_cast<char32_t>(d), l.f), static_cast<char32_t>(l.glyphes[d]))
                << l.glyphes << " digit " << d;
        }
    }
    namespace g = transcription_bibliotheque::ean_upc;
    EXPECT_EQ(std::u32string({g::garde_normale, g::garde_centrale, g::garde_fin_upc_a, g::garde_fin_upc_e,
                              g::zone_calme_gauche, g::zone_calme_droite, g::debut_extension,
                              g::separateur_extension, g::zone_calme_extension}),
              U":=./<>?@;");
}
