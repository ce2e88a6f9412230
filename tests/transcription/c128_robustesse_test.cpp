// Bad and oversized input for Code 128, GS1-128 and CIP 128: the documented code, never a crash.

#include "c128_decodeur.hpp"
#include "c128_outils.hpp"

#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <random>
#include <set>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::c128_test;

namespace {

// Calls the dispatcher with the quiet-zone flag on and a count of 1. The outputs in sorties start
// as "old" and -1, so an output that the call leaves untouched shows up in the checks of the tests
// below. The data goes in as a local copy, which lets a caller pass the same text to several
// encoders in turn.
sorties appelle(std::int64_t numero, const veldarix::texte& texte) {
    auto d = texte;
    sorties s;
    s.code = VeldarixBasic(numero, d, true, 1, s.s, s.f, s.r, s.l, s.c, s.p);
    return s;
}

// The motif is UTF-8 and is converted once at the end, so a length counts characters and not
// bytes: "123Ü" repeated 2500 times is 10000 characters.
veldarix::texte repete(const std::string& motif, std::size_t fois) {
    std::string t;
    for (std::size_t i = 0; i < fois; ++i) {
        t += motif;
    }
    return donnee(t);
}

} // namespace

TEST(C128Robustness, TenThousandCharacters) {
    struct cas {
        std::int64_t numero;
        veldarix::texte donnee;
        std::int64_t code;
        std::int64_t position;
    };
    // Positions count characters from 1, so a bad character after 9999 good ones is reported at
    // 10000. In the last row "(10)" takes 4 characters and its field may hold 20, so the first one
    // too many is at 25. The "AB\x01" literal is split because the hex escape would otherwise
    // swallow the C and D that follow.
    const cas tous[] = {
        {8, repete("Ab12§011234567\u00A0ÜxY", 500), 0, 0},
        {9,
         repete("AB\x01"
                "CD",
                2000),
         0, 0},
        {10, repete("abcde", 2000), 0, 0},
        {11, repete("1234567890", 1000), 0, 0},
        {11, repete("123Ü", 2500), 0, 0},
        {12, repete("(00)123456789012345678", 455), 0, 0},
        {12, repete("(10)ABCD", 1250), 0, 0},
        {23, repete("1", 10000), 1, 0},
        {8, repete("a", 9999 + 0), 0, 0},
        {10, donnee(std::string(9999, 'a') + "é"), 2, 10000},
        {9, donnee(std::string(9999, 'A') + "§"), 2, 10000},
        {12, donnee("(10)" + std::string(9996, 'A')), 6, 25},
    };
    for (const auto& c : tous) {
        const auto s = appelle(c.numero, c.donnee);
        EXPECT_EQ(s.code, c.code) << c.numero;
        EXPECT_EQ(s.p, c.position) << c.numero;
        // Refused rows have no symbol to read back.
        if (c.code == 0) {
            EXPECT_TRUE(decode(s.f).has_value()) << c.numero;
        }
    }
}

TEST(C128Robustness, LoneAndCutShortEscapes) {
    // The position is that of the "§" that opens the broken escape, not of the place where the
    // escape stops making sense: "A§§" and "A§4" both give 2.
    const std::pair<const char*, std::int64_t> donnees[] = {
        {"§", 1}, {"A§", 2}, {"A§0", 2}, {"A§§", 2}, {"§§", 1}, {"§0", 1}, {"A§4", 2},
    };
    for (auto [texte, position] : donnees) {
        for (std::int64_t numero : {8, 9, 10, 11}) {
            const auto s = appelle(numero, donnee(texte));
            EXPECT_EQ(s.code, 2) << numero << " " << texte;
            // Subset C refuses the "A" before it reaches the "§".
            EXPECT_EQ(s.p, numero == 11 ? 1 : position) << numero << " " << texte;
        }
        // GS1-128 reports this data with code 6 instead of 2; the position is left unchecked here.
        const auto gs1 = appelle(12, donnee(texte));
        EXPECT_EQ(gs1.code, 6) << texte;
    }
}

// Random data made of the characters that matter to these encoders, through the dispatcher: every
// result is one of the documented codes with empty outputs, or a font string that decodes.
TEST(C128Robustness, RandomDataThroughTheDispatcher) {
    const std::u32string alphabet = U"0123456789AZaz ()§ÜÅÄÑ\u00A0\t\x01\x7F~é€\uFFFD\U0001F600";
    // One set per encoder, in the order of the loop over 8, 9, 10, 11 and 12 below. The index k
    // moves with that loop, so both lists must change together.
    const std::set<std::int64_t> codes_permis[] = {
        {0, 2}, {0, 2}, {0, 2}, {0, 2}, {0, 2, 4, 6, 7, 8, 9, 10, 11, 13},
    };
    // The fixed seed repeats the same generator sequence on each run, so a failure can be
    // reproduced.
    std::mt19937 alea(7);
    for (int essai = 0; essai < 4000; ++essai) {
        veldarix::texte t;
        const int longueur = std::uniform_int_distribution<int>(0, 40)(alea);
        for (int i = 0; i < longueur; ++i) {
            t.car += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(alea)];
        }
        if (essai % 2 == 1) {
            t.encodage = veldarix::encodage_texte::mac_roman;
        }
        int k = 0;
        for (std::int64_t numero : {8, 9, 10, 11, 12}) {
            const auto s = appelle(numero, t);
            ASSERT_TRUE(codes_permis[k++].count(s.code)) << numero << " " << u8(t.car) << " -> " << s.code;
            // Positions start at 1 and 0 means none, so the length itself is still a legal
            // position and empty data can give nothing but 0.
            ASSERT_TRUE(s.p >= 0 && s.p <= longueur) << numero << " " << u8(t.car);
            if (s.code == 0) {
                ASSERT_EQ(s.p, 0);
                // Empty data may give code 0 from GS1-128 without a font string that decodes, so
                // that one case is exempt.
                if (numero != 12 || longueur > 0) {
                    ASSERT_TRUE(decode(s.f).has_value()) << numero << " " << u8(t.car);
                }
            } else {
                ASSERT_TRUE(s.f.empty() && s.r.empty() && s.l.empty() && s.c.empty()) << numero;
            }
        }
        const auto cip = appelle(23, t);
        ASSERT_TRUE(cip.code == 0 || cip.code == 1 || cip.code == 2 || cip.code == 4) << u8(t.car);
    }
}
