/*
 * Checks the 2 of 5 family at two levels: the glyph functions that turn digits into font
 * characters, and the complete encoders chosen by number. The expected glyphs and check digits are
 * worked out again by small helpers here, apart from the library's own routines, so an error in
 * the library is not simply repeated in the expectation. Tables of worked examples fix the font
 * string, the texts and the error codes with their positions. Random digit strings then compare
 * the check digit of several encoders with the one found by trial.
 */
#include "cas_transcription.hpp"
#include "transcription/c25.hpp"
#include "transcription/mac_roman.hpp"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace veldarix;

using transcription_bibliotheque::c25_caractereS;
using transcription_bibliotheque::c25_entrelace;
using transcription_bibliotheque::chaine;
using namespace veldarix::transcription_test;
using enum source_cas;

namespace {

texte t(const std::string& s) {
    return texte::depuis_utf8(s);
}

// The font's chart in Mac Roman codes, as the fonts' Mac Roman character map lists it: pair v at
// ASCII 33 + v, moved past "<" and ">" that start and stop the symbol; pairs 1 and 6, which would be the
// quotation mark and the apostrophe, at 0x88 and 0x89; pairs 92 to 99 at 0x80 to 0x87.
unsigned char octet_paire(int v) {
    // These two pairs are taken out before the general rule, which would put them at 34 and 39.
    if (v == 1 || v == 6) {
        return v == 1 ? 0x88 : 0x89;
    }
    if (v >= 92) {
        return static_cast<unsigned char>(0x80 + v - 92);
    }
    int octet = 33 + v;
    // The second step must see the result of the first. Pair 27 starts at 60 and moves to 61, "=".
    // Pair 28 starts at 61, moves to 62 and so moves once more to 63, "?". Pair 91 ends at 126,
    // the last code before the range of 92 to 99 takes over.
    octet += octet >= '<' ? 1 : 0;
    octet += octet >= '>' ? 1 : 0;
    return static_cast<unsigned char>(octet);
}

// Single-digit glyphs: 0x8E to 0x97 in digit order.
unsigned char octet_simple(int chiffre) {
    return static_cast<unsigned char>(0x8E + chiffre);
}

// The 2 of 5 mod-10 check digit found by trying all ten: with it appended, the digits weighted 1, 3, 1, ...
// from the right sum to a multiple of 10.
int mod10_attendu(const std::string& chiffres) {
    // The candidate has weight 1, so the ten sums differ by less than 10 and exactly one is a
    // multiple of 10; digits never reach the -1. For "1234" the 8 fits: 8 + 3 * 4 + 3 + 3 * 2 + 1
    // = 30. An empty string gives 0.
    for (int controle = 0; controle < 10; ++controle) {
        const std::string complet = chiffres + static_cast<char>('0' + controle);
        int somme = 0;
        for (std::size_t k = 0; k < complet.size(); ++k) {
            somme += (k % 2 == 0 ? 1 : 3) * (complet[complet.size() - 1 - k] - '0');
        }
        if (somme % 10 == 0) {
            return controle;
        }
    }
    return -1;
}

} // namespace

TEST(C25Glyphes, PairAndSingleGlyphsFollowTheMacRomanChart) {
    for (int v = 0; v < 100; ++v) {
        // Both digits are written out, so pair 5 is "05"; a lone digit would give no glyph.
        const std::string paire = {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
        EXPECT_EQ(c25_entrelace(t(paire)), chaine(1, veldarix::mac_roman::vers_unicode(octet_paire(v)))) << v;
    }
    for (int chiffre = 0; chiffre < 10; ++chiffre) {
        EXPECT_EQ(c25_caractereS(chaine(1, U'0' + static_cast<char32_t>(chiffre))),
                  chaine(1, veldarix::mac_roman::vers_unicode(octet_simple(chiffre))))
            << chiffre;
    }
}

TEST(C25Glyphes, WorkedExamples) {
    // Pair 12 is at 33 + 12 = 45, "-". Pair 34 starts at 67 and passes both "<" and ">", so it
    // lands on 69, "E". A digit without a partner is dropped, as the next lines show; adding a
    // zero in front is left to the encoder.
    EXPECT_EQ(c25_entrelace(t("1234")), U"-E");
    EXPECT_EQ(c25_entrelace(t("123")), U"-");
    EXPECT_EQ(c25_entrelace(t("1")), U"");
    EXPECT_EQ(c25_entrelace(t("")), U"");
    EXPECT_EQ(c25_entrelace(t("0001062728919299")), U"!àâ=?~Äá");
    EXPECT_EQ(c25_caractereS(U"7"), U"ï");
    EXPECT_EQ(c25_caractereS(U"0"), U"é");
    EXPECT_EQ(c25_caractereS(U"x"), U"");
    EXPECT_EQ(c25_caractereS(U""), U"");
    // Only digits have glyphs: a pair with anything else gives nothing rather than a wrong glyph.
    EXPECT_EQ(c25_entrelace(t("12:45")), U"-");
}

// Number 7 needs an even count of digits, check digit included, and puts a zero in front
// otherwise: "1234" with its 8 becomes "012348", while "123" with its 6 stays as it is. Code S,
// number 16, draws the odd last digit with a single-digit glyph instead. Counts of -1 and 2 give
// the same single check digit as 1.
TEST(C25, WorkedExamples) {
    // ITF-14 looks at the length first, so the 12 characters of "12345678901A" give code 1 and not
    // 2. CIP HR weights its six digits 2 to 7 modulo 11: 123456 sums to 112 and leaves 2, but
    // 500000 leaves 10, which no single digit can show, hence code 5.
    const cas_transcription cas[] = {
        {exemple, 6, "1234", false, 0, "", 0, 0, "<1234>", "1234", "1234"},
        {exemple, 6, "1234", true, 1, "", 0, 0, "ç<12348>ç", "12348", "12348", "8"},
        {exemple, 6, "12A4", false, 1, "", 2, 3},
        {exemple, 6, "12 4", false, 1, "", 2, 3},
        {exemple, 6, "", false, 0, "", 0, 0, "<>"},
        {exemple, 6, "", false, 1, "", 0, 0, "<0>", "0", "0", "0"},
        {exemple, 6, "1234", false, -1, "", 0, 0, "<12348>", "12348", "12348", "8"},
        {exemple, 7, "1234", false, 0, "", 0, 0, "<-E>", "1234", "1234"},
        {exemple, 7, "123", false, 0, "", 0, 0, "<à8>", "0123", "0123"},
        {exemple, 7, "1234", false, 1, "", 0, 0, "<à8S>", "012348", "012348", "8"},
        {exemple, 7, "123", true, 1, "", 0, 0, "ç<-G>ç", "1236", "1236", "6"},
        {exemple, 7, "", false, 0, "", 0, 0, "<>"},
        {exemple, 7, "", false, 1, "", 0, 0, "<!>", "00", "00", "0"},
        {exemple, 7, "1234", false, 2, "", 0, 0, "<à8S>", "012348", "012348", "8"},
        {exemple, 7, "1A", false, 1, "", 2, 2},
        {exemple, 13, "1234567890123", false, 0, "", 0, 0, "<-E[q}-B>", "12345678901231", "1 234567 890123 1",
         "1"},
        {exemple, 13, "12345678901231", false, 0, "", 0, 0, "<-E[q}-B>", "12345678901231",
         "1 234567 890123 1", "1"},
        // ITF-14 receives no quiet-zone flag and no count.
        {exemple, 13, "1234567890123", true, 0, "", 0, 0, "<-E[q}-B>", "12345678901231", "1 234567 890123 1",
         "1"},
        {exemple, 13, "12345678901234", false, 0, "", 4, 14},
        {exemple, 13, "1234567890123X", false, 0, "", 2, 14},
        {exemple, 13, "12345678901A", false, 0, "", 1},
        {exemple, 13, "123456789012345", false, 0, "", 1},
        {exemple, 13, "", false, 0, "", 1},
        {exemple, 16, "1234", false, 0, "", 0, 0, "<-E>", "1234", "1234"},
        {exemple, 16, "12345", false, 0, "", 0, 0, "<-Eì>", "12345", "12345"},
        {exemple, 16, "1234", false, 1, "", 0, 0, "<-Eñ>", "12348", "12348", "8"},
        {exemple, 16, "1234", true, 1, "", 0, 0, "ç<-Eñ>ç", "12348", "12348", "8"},
        {exemple, 16, "123", false, 1, "", 0, 0, "<-G>", "1236", "1236", "6"},
        {exemple, 16, "", false, 0, "", 0, 0, "<>"},
        {exemple, 16, "", false, 1, "", 0, 0, "<é>", "0", "0", "0"},
        {exemple, 16, "7", false, 0, "", 0, 0, "<ï>", "7", "7"},
        {exemple, 16, "12a", false, 1, "", 2, 3},
        {exemple, 18, "123456", false, 0, "", 0, 0, "<-E[ê>", "1234562", "1234562", "2"},
        {exemple, 18, "1234562", true, 0, "", 0, 0, "ç<-E[ê>ç", "1234562", "1234562", "2"},
        {exemple, 18, "1234567", false, 0, "", 4, 7},
        {exemple, 18, "500000", false, 0, "", 5},
        {exemple, 18, "12345", false, 0, "", 1},
        {exemple, 18, "12345678", false, 0, "", 1},
        {exemple, 18, "12A456", false, 0, "", 2, 3},
    };
    for (const auto& c : cas) {
        verifie_transcription(c);
    }
}

TEST(C25, MacRomanDigitsEncodeAsUnicodeDigits) {
    // One row needs the added zero and the other has the quiet zones, so both paths run with Mac
    // Roman data.
    verifie_transcription(cas_transcription{exemple, 7, "1234", false, 1, "", 0, 0, "<à8S>", "012348",
                                            "012348", "8", "", veldarix::encodage_texte::mac_roman});
    verifie_transcription(cas_transcription{exemple, 18, "123456", true, 0, "", 0, 0, "ç<-E[ê>ç", "1234562",
                                            "1234562", "2", "", veldarix::encodage_texte::mac_roman});
}

TEST(C25, CheckDigitsAgreeWithAnIndependentMod10) {
    std::mt19937 alea(25);
    for (int essai = 0; essai < 300; ++essai) {
        std::string chiffres;
        // The first 100 trials have the thirteen digits that ITF-14 needs; the others range from 0
        // to 19 digits, so empty data can occur too.
        const auto longueur = essai < 100 ? 13 : alea() % 20;
        for (std::size_t i = 0; i < longueur; ++i) {
            chiffres.push_back(static_cast<char>('0' + alea() % 10));
        }
        const std::string attendu = std::to_string(mod10_attendu(chiffres));
        // 2 of 5 non-interleaved, interleaved, Code S, and ITF-14 for thirteen digits.
        std::vector<std::int64_t> numeros = {6, 7, 16};
        // ITF-14 adds its check digit to thirteen digits and refuses other lengths except
        // fourteen, where it verifies the last digit instead.
        if (longueur == 13) {
            numeros.push_back(13);
        }
        for (const std::int64_t numero : numeros) {
            // Data and outputs are made anew for each encoder, so nothing carries over from the
            // one before.
            auto donnee = t(chiffres);
            chaine s, f, r, l, c;
            std::int64_t p = 0;
            ASSERT_EQ(transcription_bibliotheque::cherche_codage(numero)->encode(donnee, false, 1, s, f, r, l,
                                                                                 c, p),
                      0)
                << chiffres;
            // The zero that interleaved 2 of 5 may put in front does not disturb this comparison,
            // since the weights count from the right and a zero adds nothing to the sum.
            EXPECT_EQ(veldarix::vers_utf8(c), attendu) << chiffres;
        }
    }
}
