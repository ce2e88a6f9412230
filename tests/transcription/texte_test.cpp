/*
 * Checks the conversions between bytes and characters that the transcription rests on. The Mac
 * Roman table is walked in both directions, then the same text is read through code() under
 * different encodings, where a character's code depends on the encoding the text carries. UTF-8
 * decoding comes last, with malformed input.
 */
#include "transcription/mac_roman.hpp"
#include "transcription/texte.hpp"

#include <gtest/gtest.h>

using namespace veldarix;

TEST(MacRoman, EveryByteRoundTripsThroughUnicode) {
    for (int octet = 0; octet < 256; ++octet) {
        const char32_t c = mac_roman::vers_unicode(static_cast<unsigned char>(octet));
        // Coming back to the same byte also proves that no two bytes share a character.
        EXPECT_EQ(mac_roman::depuis_unicode(c), octet) << octet;
    }
    EXPECT_EQ(mac_roman::depuis_unicode(U'\u0100'), -1);
    EXPECT_EQ(mac_roman::depuis_unicode(U'\U0001F600'), -1);
}

TEST(Texte, CodeFollowsTheEncodingOfTheDatum) {
    const auto unicode = texte::depuis_utf8("a\u2013\u00DC");
    EXPECT_EQ(unicode.code(1), 0x2013u);
    EXPECT_EQ(unicode.code(2), 0xDCu);
    const auto roman = texte::depuis_utf8("a\u2013\u00DC\u0100", encodage_texte::mac_roman);
    EXPECT_EQ(roman.code(0), U'a');
    EXPECT_EQ(roman.code(1), 208u);
    EXPECT_EQ(roman.code(2), 134u);
    EXPECT_EQ(roman.code(3), U'\uFFFD');
    const auto latin = texte::depuis_utf8("a\u2013\u00DC\u0100\u0081", encodage_texte::windows_latin_1);
    EXPECT_EQ(latin.code(0), U'a');
    EXPECT_EQ(latin.code(1), 150u);
    EXPECT_EQ(latin.code(2), 0xDCu);
    EXPECT_EQ(latin.code(3), U'\uFFFD');
    EXPECT_EQ(latin.code(4), 0x81u) << "an undefined byte keeps its value";
}

TEST(Texte, Utf8RoundTripAndInvalidSequences) {
    const std::string exemple = "§§1 é – \U0001F600";
    EXPECT_EQ(vers_utf8(depuis_utf8(exemple)), exemple);
    EXPECT_EQ(depuis_utf8("\xC3"), U"\uFFFD");
    // Two bytes, yet one replacement character: the malformed sequence is replaced as a whole.
    EXPECT_EQ(depuis_utf8("\xC0\x80"), U"\uFFFD");     // overlong
    EXPECT_EQ(depuis_utf8("\xED\xA0\x80"), U"\uFFFD"); // surrogate
    EXPECT_EQ(depuis_utf8("\xFFz"), U"\uFFFDz");
}
