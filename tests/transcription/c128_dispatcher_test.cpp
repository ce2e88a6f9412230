// Code 128, GS1-128 and CIP 128 through the dispatcher and the transcriber object.

#include "c128_decodeur.hpp"
#include "c128_outils.hpp"

#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::c128_test;

namespace {

sorties appelle(std::int64_t numero, const std::string& texte, bool q = false) {
    auto d = donnee(texte);
    sorties s;
    // The outputs go in with whatever sorties starts with; the special parameter starts as "old",
    // which lets the tests tell an untouched output from an emptied one.
    s.code = VeldarixBasic(numero, d, q, 1, s.s, s.f, s.r, s.l, s.c, s.p);
    return s;
}

} // namespace

TEST(C128Dispatcher, EachNumberReachesItsEncoder) {
    struct cas {
        std::int64_t numero;
        const char* donnee;
        // Start value expected in the font string: 103, 104 or 105 for subset A, B or C. A wrong
        // route shows here even when the text comes back right.
        int depart;
        const char* reel;
    };
    const cas tous[] = {
        {8, "ab1234", 104, "ab1234"},
        {9, "AB", 103, "AB"},
        {10, "ab", 104, "ab"},
        {11, "1234", 105, "1234"},
        {12, "(10)AB", 104, "[FNC1]10AB"},
        {23, "123456789012", 105, "1234567890128"},
    };
    for (const auto& c : tous) {
        const auto s = appelle(c.numero, c.donnee, true);
        EXPECT_EQ(s.code, 0) << c.numero;
        EXPECT_EQ(s.p, 0) << c.numero;
        const auto lu = lit_glyphes(s.f);
        ASSERT_TRUE(lu.has_value()) << c.numero;
        // Quiet zones were asked for by the true passed to appelle, so ç must stand at both ends
        // whichever encoder was reached.
        EXPECT_TRUE(lu->reserves) << c.numero;
        EXPECT_EQ(lu->depart, c.depart) << c.numero;
        EXPECT_EQ(u8(s.r), c.reel) << c.numero;
        // Only CIP 128 reports a check character; the Code 128 check lies inside the font string.
        EXPECT_EQ(u8(s.c), c.numero == 23 ? "8" : "") << c.numero;
        EXPECT_EQ(u8(s.s), c.numero == 12 ? "" : "old") << c.numero;
    }
}

TEST(C128Dispatcher, FailuresEmptyTheOutputsAndKeepTheReport) {
    const auto gs1 = appelle(12, "(17)251331(10)AB");
    EXPECT_EQ(gs1.code, 9);
    // Position 2 is the first digit of the identifier 17, not the month 13 that is refused. The
    // "..." in the report below stands for the data after the refused field.
    EXPECT_EQ(gs1.p, 2);
    EXPECT_EQ(u8(gs1.s), "17\t251331\t...");
    EXPECT_TRUE(gs1.f.empty() && gs1.r.empty() && gs1.l.empty() && gs1.c.empty());

    for (std::int64_t numero : {8, 9, 10, 11, 23}) {
        // é is the third character, and position 3 counts it as one although it takes two bytes in
        // UTF-8.
        const auto s = appelle(numero, "12é4567890123");
        EXPECT_EQ(s.code, 2) << numero;
        EXPECT_EQ(s.p, 3) << numero;
        EXPECT_EQ(u8(s.s), "old") << numero;
        EXPECT_TRUE(s.f.empty() && s.r.empty() && s.l.empty() && s.c.empty()) << numero;
    }
}

TEST(C128Dispatcher, GS1MessageNamesTheIdentifierAndItsData) {
    veldarix::classe_objet_transcripteur t;
    t.init_numero_codage = 12;
    // Filled beforehand so that the next check proves the report replaces the caller's text
    // instead of being added to it.
    t.chaine_speciale = U"left by the caller";
    EXPECT_FALSE(t.transcrit(donnee("(17)251331(10)AB")));
    EXPECT_EQ(u8(t.chaine_speciale), "17\t251331\t...");
    const std::string message = u8(t.retour_chaine_resultat);
    EXPECT_NE(message.find("AAMM"), std::string::npos) << message;
    EXPECT_NE(message.find("17"), std::string::npos) << message;
    EXPECT_NE(message.find("251331"), std::string::npos) << message;
    EXPECT_NE(message.find("Vérifiez à partir du 2ème caractère !"), std::string::npos) << message;

    // The same object is used again after a failure, so this also shows that the old report is
    // cleared. The 13 digits after 01 gain their check digit 1: the weighted sum is 39, and 40 is
    // the next multiple of ten. That digit appears in the legend, while the checksum output stays
    // empty.
    EXPECT_TRUE(t.transcrit(donnee("(01)0345312000001(17)251231(10)AB12")));
    EXPECT_EQ(t.chaine_speciale, U"");
    EXPECT_EQ(u8(t.retour_chaine_legende), "(01) 03453120000011  (17) 251231  (10) AB12");
    EXPECT_EQ(t.retour_chaine_checksum, U"");
}
