// Reads font strings of the interleaved 2 of 5 family back to digits as a scanner would: each glyph becomes
// the bars and spaces that the font draws for it, and the bars and spaces are decoded with the public
// 2 of 5 digit patterns. This checks the glyph chart, the digit order within pairs, and the single-digit
// glyph end of Code S and CIP HR against the data really encoded.

#include "transcription/mac_roman.hpp"
#include "transcription/table_codages.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <random>
#include <string>

using veldarix::texte;
using veldarix::transcription_bibliotheque::chaine;

namespace {

// Public 2 of 5 digit patterns, narrow (n) and wide (w) elements, two wide out of five.
const std::string motifs[10] = {"nnwwn", "wnnnw", "nwnnw", "wwnnn", "nnwnw",
                                "wnwnn", "nwwnn", "nnnww", "wnnwn", "nwnwn"};

// Bars from one pattern interleaved with spaces from the other: bar, space, bar, space, ...
std::string entrelace(const std::string& barres, const std::string& espaces) {
    std::string elements;
    for (std::size_t i = 0; i < 5; ++i) {
        elements += barres[i];
        elements += espaces[i];
    }
    return elements;
}

// What the font draws for each glyph, keyed by its character. The chart is given by Mac Roman codes
// (pairs 0 to 99 and single digits 0 to 9), as the fonts' Mac Roman character map lists it.
std::map<char32_t, std::string> dessins_des_glyphes() {
    const std::u32string codes_paires =
        U"!\u0088#$%&\u0089()*+,-./0123456789:;=?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        U"abcdefghijklmnopqrstuvwxyz{|}~\u0080\u0081\u0082\u0083\u0084\u0085\u0086\u0087";
    std::map<char32_t, std::string> dessins;
    for (int v = 0; v < 100; ++v) {
        const auto glyphe = veldarix::mac_roman::vers_unicode(static_cast<unsigned char>(codes_paires.at(v)));
        dessins[glyphe] = entrelace(motifs[v / 10], motifs[v % 10]);
    }
    // A single digit is drawn in the bars, with five narrow spaces.
    for (int chiffre = 0; chiffre < 10; ++chiffre) {
        const auto glyphe = veldarix::mac_roman::vers_unicode(static_cast<unsigned char>(0x8E + chiffre));
        dessins[glyphe] = entrelace(motifs[chiffre], "nnnnn");
    }
    return dessins;
}

std::optional<char> chiffre_du_motif(const std::string& motif) {
    for (int chiffre = 0; chiffre < 10; ++chiffre) {
        if (motifs[chiffre] == motif) {
            return static_cast<char>('0' + chiffre);
        }
    }
    return std::nullopt;
}

// The digits of a font string, or nothing when it is no well-formed symbol.
std::optional<std::string> decode(chaine f) {
    static const auto dessins = dessins_des_glyphes();
    if (f.size() >= 2 && f.front() == U'\u00E7' && f.back() == U'\u00E7') {
        f = f.substr(1, f.size() - 2);
    }
    if (f.size() < 2 || f.front() != U'<' || f.back() != U'>') {
        return std::nullopt;
    }
    std::string chiffres;
    for (std::size_t i = 1; i + 1 < f.size(); ++i) {
        const auto dessin = dessins.find(f[i]);
        if (dessin == dessins.end()) {
            return std::nullopt;
        }
        std::string barres, espaces;
        for (std::size_t k = 0; k < 10; k += 2) {
            barres += dessin->second[k];
            espaces += dessin->second[k + 1];
        }
        const auto premier = chiffre_du_motif(barres);
        if (!premier) {
            return std::nullopt;
        }
        chiffres += *premier;
        if (espaces == "nnnnn") {
            if (i + 2 != f.size()) {
                return std::nullopt; // a single digit ends the symbol
            }
        } else if (const auto second = chiffre_du_motif(espaces)) {
            chiffres += *second;
        } else {
            return std::nullopt;
        }
    }
    return chiffres;
}

} // namespace

TEST(C25Decodage, FontStringsReadBackToTheDataReallyEncoded) {
    std::mt19937 alea(2005);
    for (int essai = 0; essai < 300; ++essai) {
        std::string chiffres;
        const auto longueur = alea() % 24;
        for (std::size_t i = 0; i < longueur; ++i) {
            chiffres.push_back(static_cast<char>('0' + alea() % 10));
        }
        const bool q = alea() % 2 == 0;
        const auto n = static_cast<std::int64_t>(alea() % 2);
        // 2 of 5 interleaved, Code S, ITF-14 and CIP HR.
        for (const auto& [numero, donnee] :
             {std::pair{std::int64_t{7}, chiffres}, std::pair{std::int64_t{16}, chiffres},
              std::pair{std::int64_t{13}, chiffres.substr(0, 13)},
              std::pair{std::int64_t{18}, chiffres.substr(0, 6)}}) {
            auto d = texte::depuis_utf8(donnee);
            chaine s, f, r, l, c;
            std::int64_t p = 0;
            if (veldarix::transcription_bibliotheque::cherche_codage(numero)->encode(d, q, n, s, f, r, l, c,
                                                                                     p) != 0) {
                continue; // too short for ITF-14 or CIP HR, or a CIP 7 special case
            }
            EXPECT_EQ(decode(f), veldarix::vers_utf8(r)) << numero << " " << donnee;
        }
    }
}

TEST(C25Decodage, TheDecoderRefusesWhatIsNoSymbol) {
    EXPECT_EQ(decode(U"<-E>"), "1234");
    EXPECT_EQ(decode(U"<-\u00ECE>"), std::nullopt); // a single digit in the middle
    EXPECT_EQ(decode(U"<-\">"), std::nullopt);      // the quotation mark is no glyph
    EXPECT_EQ(decode(U"-E>"), std::nullopt);
}
