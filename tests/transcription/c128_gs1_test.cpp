// GS1-128: the worked examples, the identifier table row by row, and the error reports.

#include "c128_decodeur.hpp"
#include "c128_outils.hpp"
#include "cas_transcription.hpp"

#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::c128_test;
using namespace veldarix::transcription_test;
using enum source_cas;

namespace {

// A row that pins only the code and the position.
cas_transcription code_seul(source_cas source, std::string donnee, std::int64_t code, std::int64_t p) {
    // The three nullopt in a row leave the font string, the encoded text and the legend open, and
    // the last one leaves the special parameter open. The empty string between them is the check
    // character, which GS1-128 does not report.
    return {source, 12,           std::move(donnee), false,        0,  "",          code,
            p,      std::nullopt, std::nullopt,      std::nullopt, "", std::nullopt};
}

sorties transcrit_gs1(const std::string& texte, bool mac, bool reserves = false) {
    // Calls the encoder directly rather than through the dispatcher, so a failure here points at
    // the GS1 code and not at the routing.
    auto d = donnee(texte, mac);
    sorties s;
    s.code = c128_ean_GS1_code(d, reserves, s.s, s.f, s.r, s.l, s.p);
    return s;
}

// Each row as Unicode and as Mac Roman data. A symbol made says itself what the data really encoded
// says, in subsets B and C only.
void verifie(const cas_transcription& c) {
    for (bool mac : {false, true}) {
        // A fresh copy for each pass, so the Mac Roman setting never reaches the row itself. Code,
        // position and texts are the same in both passes: the encoding of the data must not change
        // the result.
        cas_transcription k = c;
        if (mac) {
            k.encodage = veldarix::encodage_texte::mac_roman;
        }
        const auto s = verifie_transcription(k);
        // A refused row has no symbol to read, and empty data succeeds with code 0 but is not
        // decoded either.
        if (c.code == 0 && !c.donnee.empty()) {
            SCOPED_TRACE(::testing::PrintToString(k));
            const auto lu = lit_glyphes(s.f);
            // ASSERT_TRUE leaves verifie on failure, skipping the second pass of this row; the
            // calling loop still goes on to the next row.
            ASSERT_TRUE(lu.has_value());
            EXPECT_NE(lu->depart, 103);
            // Decodes again from the glyphs, which also compares the check symbol; lit_glyphes
            // above only reads it.
            const auto caracteres = decode(s.f);
            ASSERT_TRUE(caracteres.has_value());
            // Rows made by code_seul carry no expected text, so for them a symbol that decodes is
            // enough.
            if (c.r) {
                EXPECT_EQ(u8(en_texte(*caracteres)), *c.r);
            }
        }
    }
}

} // namespace

// The accepted rows show where a separator is written. FNC1 always opens the symbol. A
// variable-length field such as 10 needs another FNC1 before the next identifier, so
// "(10)AB12(17)251231" gives "[FNC1]10AB12[FNC1]17251231". A field of fixed length such as 17
// needs none, as its end is known. An Ü typed by the user after a full fixed field is kept all the
// same: "(17)251231Ü10AB12" has an FNC1 between the two.
TEST(Gs1_128, WorkedExamples) {
    // How a field ends: "(" closes it only when a digit follows, so "(10)AB(C" keeps the bracket
    // as data while "(10)AB(1" starts an identifier and fails with code 7. Spaces before such a
    // bracket are dropped, but other spaces are data. § before a bracket makes it data as well.
    // The first identifier may come without brackets. "(10)" alone succeeds with ")" as its data,
    // whereas "(17)" fails with code 8, since the same ")" is not a digit.
    const cas_transcription cas[] = {
        {exemple, 12, "(01)0345312000001(17)251231(10)AB12", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]01034531200000111725123110AB12", "(01) 03453120000011  (17) 251231  (10) AB12"},
        {exemple, 12, "(10)AB12(17)251231", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB12[FNC1]17251231",
         "(10) AB12  (17) 251231"},
        {exemple, 12, "10AB12 (17)251231", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB12[FNC1]17251231",
         "(10) AB12  (17) 251231"},
        {exemple, 12, "(10)AB12Ü17251231", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB12[FNC1]17251231",
         "(10) AB12  (17) 251231"},
        {exemple, 12, "(17)251231Ü10AB12", false, 0, "", 0, 0, std::nullopt, "[FNC1]17251231[FNC1]10AB12",
         "(17) 251231  (10) AB12"},
        {exemple, 12, "(10)A§(B", false, 0, "", 0, 0, std::nullopt, "[FNC1]10A(B", "(10) A(B"},
        {exemple, 12},
        {exemple, 12, "(01)0345312000001", false, 0, "", 0, 0, std::nullopt, "[FNC1]0103453120000011",
         "(01) 03453120000011"},
        {exemple, 12, "(01)03453120000011", false, 0, "", 0, 0, std::nullopt, "[FNC1]0103453120000011",
         "(01) 03453120000011"},
        {exemple, 12, "(01)0345312000001 (10)AB", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]010345312000001110AB", "(01) 03453120000011  (10) AB"},
        {exemple, 12, "(01)0345312000001(10)AB", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]010345312000001110AB", "(01) 03453120000011  (10) AB"},
        {exemple, 12, "(01)0345312000001Ü10AB", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]010345312000001110AB", "(01) 03453120000011  (10) AB"},
        {exemple, 12, "(01)03453120000011Ü10AB", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]0103453120000011[FNC1]10AB", "(01) 03453120000011  (10) AB"},
        {exemple, 12, "(10)ABÜ(17)251231", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB[FNC1]17251231",
         "(10) AB  (17) 251231"},
        {exemple, 12, "(10)AB(C", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB(C", "(10) AB(C"},
        {exemple, 12, "(10)ABC 17050101", false, 0, "", 0, 0, std::nullopt, "[FNC1]10ABC 17050101",
         "(10) ABC 17050101"},
        {exemple, 12, "(10)", false, 0, "", 0, 0, std::nullopt, "[FNC1]10)", "(10) )"},
        {exemple, 12, "(10)§)AB", false, 0, "", 0, 0, std::nullopt, "[FNC1]10)AB", "(10) )AB"},
        {exemple, 12, "(10) §(AB", false, 0, "", 0, 0, std::nullopt, "[FNC1]10(AB", "(10) (AB"},
        {exemple, 12, "(10)A\u00A0B§ C", false, 0, "", 0, 0, std::nullopt, "[FNC1]10A B C", "(10) A B C"},
        {exemple, 12, "ÜÜ (10)AB  (21)X", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB[FNC1]21X",
         "(10) AB  (21) X"},
        {exemple, 12, "(10)AB  C", false, 0, "", 0, 0, std::nullopt, "[FNC1]10AB  C", "(10) AB  C"},
        {exemple, 12, "(01)03453120000012", false, 0, "", 4, 18, "", "", "", "", "01\t03453120000012\t"},
        {exemple, 12, "(17)251231Ü(10)AB", false, 0, "", 6, 12},
        {exemple, 12, "(10)AB(1", false, 0, "", 7, 8, "", "", "", "", "1\t"},
        {exemple, 12, "(10)ABÜ", false, 0, "", 11, 2, "", "", "", "", "10\tAB\t"},
        {exemple, 12, "(10)AB (", false, 0, "", 11, 2, "", "", "", "", "10\tAB\t"},
        {exemple, 12, "(17)", false, 0, "", 8, 2, "", "", "", "", "17\t)\t"},
        {exemple, 12, "(10)AB§§1(17)251231", false, 0, "", 2, 7},
        {exemple, 12, "(17)251231§§117", false, 0, "", 6, 11},
        {exemple, 12, "(3100)00123", false, 0, "", 11, 2, "", "", "", "", "3100\t00123\t"},
        {exemple, 12, "(17)251331(10)AB", false, 0, "", 9, 2, "", "", "", "", "17\t251331\t..."},
        {exemple, 12, "(1A)", false, 0, "", 6, 2, "", "", "", "", "1\t"},
        {exemple, 12, "(A1)", false, 0, "", 6, 2},
        {exemple, 12, "(10)AB\t", false, 0, "", 2, 7},
        {exemple, 12, "(10)ABÅ", false, 0, "", 2, 7},
        {exemple, 12, "(1)", false, 0, "", 7, 2, "", "", "", "", "1\t"},
        {exemple, 12, "(10)AB(17)2512", false, 0, "", 11, 8, "", "", "", "", "17\t2512\t"},
        {exemple, 12, "(17)25Ü1231", false, 0, "", 11, 2, "", "", "", "", "17\t25\t..."},
        {exemple, 12, "(10)ÜAB", false, 0, "", 11, 2, "", "", "", "", "10\t"},
        {exemple, 12, "(17)251232(10)AB", false, 0, "", 10, 2, "", "", "", "", "17\t251232\t..."},
        {exemple, 12, "(01)1234567890123é", false, 0, "", 8, 2, "", "", "", "", "01\t1234567890123é\t"},
        {exemple, 12, "(01)1234567890123§(", false, 0, "", 8, 2, "", "", "", "", "01\t1234567890123(\t"},
        {exemple, 12, "(421)25Ü0", false, 0, "", 13, 2, "", "", "", "", "421\t25\t..."},
        {exemple, 12, "(421)2X5", false, 0, "", 13, 2, "", "", "", "", "421\t2X\t..."},
        {exemple, 12, "(17)251231 ", false, 0, "", 6, 11},
        {exemple, 12, "(", false, 0, "", 6, 1},
        {exemple, 12, "Ü", false, 0, "", 6, 1},
        {exemple, 12, "§", false, 0, "", 6, 1},
        {exemple, 12, "§§1(10)AB", false, 0, "", 6, 1},
        {exemple, 12, "  ", false, 0, "", 6, 2},
        {exemple, 12, "1", false, 0, "", 7, 1, "", "", "", "", "1\t"},
        {exemple, 12, "(10", false, 0, "", 11, 2, "", "", "", "", "10\t"},
    };
    // What the position counts depends on the code. For a forbidden character (code 2) or a wrong
    // check digit (code 4) it is the character at fault: "(01)03453120000012" gives 4 + 14 = 18,
    // its last digit. For codes 6 and 7 it is the place where an identifier was expected. For the
    // data errors 8 to 11 and 13 it is the first digit of the identifier, so "(10)AB(17)2512"
    // gives 8, whatever is wrong further on.
    for (const auto& c : cas) {
        // The report text has the identifier, a tab, the data read so far and another tab. "..."
        // follows when input remains: "(17)25Ü1231" stops at Ü and gives "17\t25\t...". When no
        // known identifier was found, only the digits read and one tab are there, as in "1\t" for
        // "(1A)".
        verifie(c);
    }
}

TEST(Gs1_128, QuietZonesAndSpecialParameter) {
    // The third argument asks for the quiet zones; verifie's rows above leave them off.
    const auto s = transcrit_gs1("(10)AB", false, true);
    EXPECT_EQ(s.code, 0);
    EXPECT_EQ(s.f.front(), U'ç');
    EXPECT_EQ(s.f.back(), U'ç');
    EXPECT_EQ(s.s, U""); // what the special parameter held before is gone after a success too
}

// Every row of the identifier table, accepted and refused.
TEST(Gs1_128, IdentifierTable) {
    // Longest data of identifiers 10 and 21. One more character, used in the refused rows, lands
    // at position 4 + 20 + 1 = 25.
    const std::string a20(20, 'A');
    // Longest data of identifier 22; a 30th character stands at 4 + 29 + 1 = 34.
    const std::string a29(29, 'A');
    // Longest data of 99 and 241. The extra character is at 35 for the first and at 36 for the
    // second, whose identifier has three digits.
    const std::string a30(30, 'A');
    // Chosen at the edges of each rule: shortest and longest data, both ends of a range of
    // identifiers (230 and 239, 410 and 414, 3100 and 3699) and the forms with an optional tail.
    // 8003 is there with its 14 digits alone and with 16 more characters, 30 in all. 421 is there
    // with its three digits alone and with letters after them.
    const cas_transcription acceptes[] = {
        code_seul(norme, "(00)123456789012345678", 0, 0),
        code_seul(norme, "(01)1234567890123", 0, 0),
        code_seul(norme, "(02)12345678901231", 0, 0),
        code_seul(norme, "(10)" + a20, 0, 0),
        code_seul(norme, "(21)a b-9", 0, 0),
        code_seul(norme, "(11)240229", 0, 0),
        code_seul(norme, "(13)000229", 0, 0),
        code_seul(norme, "(15)251200", 0, 0),
        code_seul(norme, "(17)251231", 0, 0),
        code_seul(norme, "(12)2512", 0, 0),
        code_seul(norme, "(14)0001", 0, 0),
        code_seul(norme, "(16)9912", 0, 0),
        code_seul(norme, "(18)2501", 0, 0),
        code_seul(norme, "(20)12", 0, 0),
        code_seul(norme, "(22)" + a29, 0, 0),
        code_seul(norme, "(30)12345678", 0, 0),
        code_seul(norme, "(37)1", 0, 0),
        code_seul(norme, "(90)A", 0, 0),
        code_seul(norme, "(99)" + a30, 0, 0),
        code_seul(norme, "(230)1234567890123456789", 0, 0),
        code_seul(norme, "(239)1", 0, 0),
        code_seul(norme, "(240)AB", 0, 0),
        code_seul(norme, "(241)A", 0, 0),
        code_seul(norme, "(250)x y", 0, 0),
        code_seul(norme, "(400)PO-123", 0, 0),
        code_seul(norme, "(401)X", 0, 0),
        code_seul(norme, "(403)ROUTE", 0, 0),
        code_seul(norme, "(402)12345678901234567", 0, 0),
        code_seul(norme, "(410)1234567890123", 0, 0),
        code_seul(norme, "(414)1234567890123", 0, 0),
        code_seul(norme, "(420)75001", 0, 0),
        code_seul(norme, "(421)250ABC", 0, 0),
        code_seul(norme, "(421)250", 0, 0),
        code_seul(norme, "(422)250", 0, 0),
        code_seul(norme, "(3100)001234", 0, 0),
        code_seul(norme, "(3370)123456", 0, 0),
        code_seul(norme, "(3699)000001", 0, 0),
        code_seul(norme, "(8001)12345678901234", 0, 0),
        code_seul(norme, "(8002)ABC", 0, 0),
        code_seul(norme, "(8004)X", 0, 0),
        code_seul(norme, "(8003)12345678901234", 0, 0),
        code_seul(norme, "(8003)12345678901234ABCDEFGHIJKLMNOP", 0, 0),
        code_seul(norme, "(8005)123456", 0, 0),
        code_seul(norme, "(8100)123456", 0, 0),
        code_seul(norme, "(8006)123456789012345678", 0, 0),
        code_seul(norme, "(8018)123456789012345678", 0, 0),
        code_seul(norme, "(8101)1234567890", 0, 0),
        code_seul(norme, "(8102)12", 0, 0),
    };
    // verifie also decodes each symbol, so a row here fails if the glyphs or the check are wrong,
    // even though only the code and position are given.
    for (const auto& c : acceptes) {
        verifie(c);
    }
    // Data that is too long is not reported as such. Once a field has its full length, the next
    // character is taken as the start of an identifier: after twenty characters in 10, "U" is no
    // digit and gives code 6, while after twenty in 21, "1" is a digit that names no identifier
    // and gives code 7. Data that is too short gives code 11. Where digits are required a letter
    // gives code 8, but 13 for the leading digits of 421 and 8003.
    const cas_transcription refuses[] = {
        code_seul(norme, "(00)12345678901234567", 11, 2),
        code_seul(norme, "(01)12345678901232", 4, 18),
        code_seul(norme, "(01)1234567890123X", 8, 2),
        code_seul(norme, "(02)123456789012A", 8, 2),
        code_seul(norme, "(10)" + a20 + "U", 6, 25),
        code_seul(norme, "(21)" + a20 + "1", 7, 25),
        code_seul(norme, "(11)250229", 10, 2),
        code_seul(norme, "(13)251232", 10, 2),
        code_seul(norme, "(15)2512", 11, 2),
        code_seul(norme, "(17)250431", 10, 2),
        code_seul(norme, "(17)251300", 9, 2),
        code_seul(norme, "(17)250012", 9, 2),
        code_seul(norme, "(12)2513", 9, 2),
        code_seul(norme, "(12)251231", 7, 9),
        code_seul(norme, "(14)2500", 9, 2),
        code_seul(norme, "(16)99A2", 8, 2),
        code_seul(norme, "(18)251", 11, 2),
        code_seul(norme, "(20)1", 11, 2),
        code_seul(norme, "(22)" + a29 + "B", 6, 34),
        code_seul(norme, "(30)123456789", 7, 13),
        code_seul(norme, "(30)12A", 8, 2),
        code_seul(norme, "(37)X", 8, 2),
        {norme, 12, "(90)", false, 0, "", 0, 0, std::nullopt, "[FNC1]90)",
         "(90) )"}, // the last character is never passed over
        code_seul(norme, "(95)AÄB", 2, 6),
        code_seul(norme, "(99)" + a30 + "B", 6, 35),
        code_seul(norme, "(230)12345678901234567891", 7, 25),
        code_seul(norme, "(239)12A", 8, 2),
        code_seul(norme, "(240)A\x01", 2, 7),
        code_seul(norme, "(241)" + a30 + "Z", 6, 36),
        code_seul(norme, "(250)Ü", 11, 2),
        code_seul(norme, "(400)ABÜ", 11, 2),
        code_seul(norme, "(401)\x7F", 2, 6),
        {norme, 12, "(403)", false, 0, "", 0, 0, std::nullopt, "[FNC1]403)", "(403) )"},
        code_seul(norme, "(402)1234567890123456", 11, 2),
        code_seul(norme, "(410)123456789012", 11, 2),
        code_seul(norme, "(414)12345678901X3", 8, 2),
        code_seul(norme, "(420)123456789012345678901", 7, 26),
        code_seul(norme, "(421)25A", 13, 2),
        code_seul(norme, "(421)25", 11, 2),
        code_seul(norme, "(422)25A", 8, 2),
        code_seul(norme, "(3100)00123", 11, 2),
        code_seul(norme, "(3370)12345A", 8, 2),
        code_seul(norme, "(3699)00000", 11, 2),
        code_seul(norme, "(8001)1234567890123", 11, 2),
        code_seul(norme, "(8002)A\x7F", 2, 8),
        code_seul(norme, "(8004)Ü", 11, 2),
        code_seul(norme, "(8003)1234567890123A", 13, 2),
        code_seul(norme, "(8003)1234567890123", 11, 2),
        code_seul(norme, "(8005)12345", 11, 2),
        code_seul(norme, "(8100)12345X", 8, 2),
        code_seul(norme, "(8006)12345678901234567", 11, 2),
        code_seul(norme, "(8018)1234567890123456A", 8, 2),
        code_seul(norme, "(8101)123456789X", 8, 2),
        code_seul(norme, "(8102)1", 11, 2),
        code_seul(norme, "(03)1", 7, 2),
        code_seul(norme, "(19)12345", 7, 2),
        code_seul(norme, "(7001)1", 7, 2),
        code_seul(norme, "(242)1", 7, 2),
        code_seul(norme, "(415)1", 7, 2),
        code_seul(norme, "(3700)1", 8, 2), // read as AI 37 with the value 00)1
        code_seul(norme, "(5", 7, 2),
        code_seul(norme, "(38)1", 7, 2),
    };
    // Two rows in this list expect code 0, "(90)" and "(403)", where the closing bracket becomes
    // the data. verifie takes its path from the expected code, so they are decoded like the
    // accepted ones.
    for (const auto& c : refuses) {
        verifie(c);
    }
}

// A date is read as year, month, day. Month 00 or 13 gives code 9, and a day the month does not
// have gives code 10: 250431 fails because April has 30 days. February 29 passes in 24 and in 00
// but not in 25, so year 00 counts as a leap year. Day 00 is accepted, as in 251200. Identifier 12
// holds only year and month, so in "(12)251231" the last two digits are read as an unknown
// identifier 31 at position 4 + 4 + 1 = 9.
TEST(Gs1_128, DatesAndCheckDigit) {
    // For 01, thirteen digits are completed and fourteen are verified. With 1234567890123, weights
    // 3 and 1 in turn give 109, so the check digit is 1: the thirteen digits come out ending in 1,
    // and fourteen ending in 2 give code 4 at position 18. For 00 the last digit is not compared
    // with the others: the same seventeen digits pass with 0 and with 9.
    const cas_transcription cas[] = {
        {exemple, 12, "(17)240229", false, 0, "", 0, 0, std::nullopt, "[FNC1]17240229", "(17) 240229"},
        {exemple, 12, "(17)000229", false, 0, "", 0, 0, std::nullopt, "[FNC1]17000229", "(17) 000229"},
        {exemple, 12, "(17)251200", false, 0, "", 0, 0, std::nullopt, "[FNC1]17251200", "(17) 251200"},
        {exemple, 12, "(17)250229", false, 0, "", 10, 2, "", "", "", "", "17\t250229\t"},
        {exemple, 12, "(17)250431", false, 0, "", 10, 2, "", "", "", "", "17\t250431\t"},
        {exemple, 12, "(17)251232", false, 0, "", 10, 2, "", "", "", "", "17\t251232\t"},
        {exemple, 12, "(17)251300", false, 0, "", 9, 2, "", "", "", "", "17\t251300\t"},
        {exemple, 12, "(17)250012", false, 0, "", 9, 2, "", "", "", "", "17\t250012\t"},
        {exemple, 12, "(12)2512", false, 0, "", 0, 0, std::nullopt, "[FNC1]122512", "(12) 2512"},
        {exemple, 12, "(12)2513", false, 0, "", 9, 2, "", "", "", "", "12\t2513\t"},
        {exemple, 12, "(12)2500", false, 0, "", 9, 2, "", "", "", "", "12\t2500\t"},
        {exemple, 12, "(12)251231", false, 0, "", 7, 9, "", "", "", "", "31\t"},
        {exemple, 12, "(15)2512", false, 0, "", 11, 2, "", "", "", "", "15\t2512\t"},
        {exemple, 12, "(01)1234567890123", false, 0, "", 0, 0, std::nullopt, "[FNC1]0112345678901231",
         "(01) 12345678901231"},
        {exemple, 12, "(01)12345678901232", false, 0, "", 4, 18, "", "", "", "", "01\t12345678901232\t"},
        {exemple, 12, "(01)1234567890123X", false, 0, "", 8, 2, "", "", "", "", "01\t1234567890123X\t"},
        {exemple, 12, "(00)12345678901234567", false, 0, "", 11, 2, "", "", "", "",
         "00\t12345678901234567\t"},
        {exemple, 12, "(00)123456789012345670", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]00123456789012345670", "(00) 123456789012345670"},
        {exemple, 12, "(00)123456789012345679", false, 0, "", 0, 0, std::nullopt,
         "[FNC1]00123456789012345679", "(00) 123456789012345679"},
        {exemple, 12, "(421)250ABC", false, 0, "", 0, 0, std::nullopt, "[FNC1]421250ABC", "(421) 250ABC"},
        {exemple, 12, "(421)25A", false, 0, "", 13, 2, "", "", "", "", "421\t25A\t"},
        {exemple, 12, "(421)25", false, 0, "", 11, 2, "", "", "", "", "421\t25\t"},
        {exemple, 12, "(421)250", false, 0, "", 0, 0, std::nullopt, "[FNC1]421250", "(421) 250"},
        {exemple, 12, "(3370)123456", false, 0, "", 0, 0, std::nullopt, "[FNC1]3370123456", "(3370) 123456"},
        {exemple, 12, "(30)12345678", false, 0, "", 0, 0, std::nullopt, "[FNC1]3012345678", "(30) 12345678"},
        {exemple, 12, "(30)123456789", false, 0, "", 7, 13, "", "", "", "", "9\t"},
        {exemple, 12, "(03)1", false, 0, "", 7, 2, "", "", "", "", "03\t"},
        {exemple, 12, "(19)12345", false, 0, "", 7, 2, "", "", "", "", "19\t"}, // the ")" after 19 ends it
        {exemple, 12, "(7001)1", false, 0, "", 7, 2, "", "", "", "", "7001\t"},
    };
    // Every failing row here gives the whole report text, unlike the table test, so a change in
    // its wording or in the digits it quotes shows up in this test.
    for (const auto& c : cas) {
        verifie(c);
    }
}
