// The encoders' own statements of the character maps against the glyph tables the fonts are made
// from: a glyph moved on one side only fails here.

#include "tables_glyphes.hpp"
#include "transcription/c128_symbole.hpp"
#include "transcription/c128_table.hpp"
#include "transcription/c25.hpp"
#include "transcription/ean_upc_glyphes.hpp"
#include "transcription/mac_roman.hpp"

#include <gtest/gtest.h>

using namespace veldarix;

namespace {

using tables_glyphes::glyphe;
using tables_glyphes::jeu;
using tables_glyphes::trouve;

// Turns a pattern written as digits into element widths: "212222" gives {2, 1, 2, 2, 2, 2}. Each
// width must be a single digit, and an empty text gives an empty list.
std::vector<int> largeurs(const char* texte) {
    std::vector<int> r;
    for (; *texte; ++texte)
        r.push_back(*texte - '0');
    return r;
}

// Code point in hexadecimal for the failure messages, without padding: U'0' gives "U+30".
std::string nom(char32_t car) {
    return "U+" + QString::number(unsigned(car), 16).toStdString();
}

TEST(CoherenceCode128, ValueSingleDigitPairAndQuietZoneGlyphs) {
    namespace c128 = transcription_bibliotheque::c128;
    // The encoder's arrays are compared with the glyph table entry by entry, the character being
    // the link: each one the encoder can write must exist in the font and draw the widths the
    // encoder expects.
    const auto& glyphes = jeu("code128");
    // Values 0 to 102 are data, 103 to 105 the three starts and 106 the stop, whose pattern has
    // one element more than the others; comparing whole lists covers that length too.
    for (int v = 0; v < 107; ++v) {
        SCOPED_TRACE(v);
        const glyphe* g = trouve(glyphes, c128::symboles[v].glyphe);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->valeur, v);
        EXPECT_EQ(g->elements, largeurs(c128::symboles[v].largeurs));
        // The glyph's character, converted to Mac Roman, must give the byte the encoder holds for
        // the same symbol, so both outputs name one glyph.
        EXPECT_EQ(veldarix::mac_roman::depuis_unicode(g->car), c128::symboles[v].mac_roman);
    }
    for (int d = 0; d < 10; ++d) {
        const glyphe* g = trouve(glyphes, c128::glyphes_chiffre_seul[d]);
        ASSERT_NE(g, nullptr) << d;
        // In code set B the digit 0 has the value 16, so digit 5 must carry the value 21 and the
        // widths of symbol 21.
        EXPECT_EQ(g->valeur, 16 + d);
        EXPECT_EQ(g->elements, largeurs(c128::symboles[16 + d].largeurs));
    }
    // Counts the pairs the encoder knows. A zero in the 4 by 4 array means that no glyph exists
    // for those widths; widths 2 and 3 are found at [1][2] and must draw {2, 3}.
    int paires = 0;
    for (int b = 1; b <= 4; ++b)
        for (int s = 1; s <= 4; ++s)
            if (const char32_t car = c128::glyphes_paire[b - 1][s - 1]) {
                const glyphe* g = trouve(glyphes, car);
                ASSERT_NE(g, nullptr) << b << s;
                EXPECT_EQ(g->elements, (std::vector<int>{b, s}));
                ++paires;
            }
    // The reverse check: a pair glyph present in the font but absent from the encoder's array
    // makes the two counts differ.
    EXPECT_EQ(
        std::count_if(glyphes.begin(), glyphes.end(), [](const glyphe& g) { return g.role == "paire"; }),
        paires);
    ASSERT_NE(trouve(glyphes, c128::glyphe_reserve), nullptr);
    EXPECT_EQ(trouve(glyphes, c128::glyphe_reserve)->role, "reserve");
}

TEST(CoherenceCode128, CheckGlyphsDrawTheValuePattern) {
    const auto& glyphes = jeu("code128");
    // The check value is a remainder modulo 103, hence 0 to 102; the starts and the stop cannot
    // occur here.
    for (int v = 0; v <= 102; ++v) {
        // The check symbol may be written with several glyphs, so their widths are joined before
        // comparing: {2, 1}, {2, 2} and {2, 2} side by side draw the same bars as one glyph of
        // 212222.
        std::vector<int> dessin;
        for (char32_t car : transcription_bibliotheque::c128_chaine_controle(v)) {
            const glyphe* g = trouve(glyphes, car);
            ASSERT_NE(g, nullptr) << v;
            dessin.insert(dessin.end(), g->elements.begin(), g->elements.end());
        }
        EXPECT_EQ(dessin, largeurs(transcription_bibliotheque::c128::symboles[v].largeurs)) << v;
    }
}

TEST(CoherenceDeuxParmiCinq, PairAndSingleDigitGlyphsCarryTheirDigits) {
    // Both fonts are checked against the same encoder function, so a pair must sit at the same
    // character in the two glyph sets.
    for (const QString nom_jeu : {"entrelace", "itf"}) {
        for (int v = 0; v < 100; ++v) {
            // Padded to two digits, since interleaved symbols code digits by pairs: 7 becomes
            // "07", which must give one character and not two.
            const QString chiffres = QString("%1").arg(v, 2, 10, QChar('0'));
            const auto car = transcription_bibliotheque::c25_entrelace(
                veldarix::texte::depuis_utf8(chiffres.toStdString()));
            ASSERT_EQ(car.size(), 1u);
            const glyphe* g = trouve(jeu(nom_jeu), car[0]);
            ASSERT_NE(g, nullptr) << nom_jeu.toStdString() << " " << v;
            EXPECT_EQ(g->role, "paire");
            // The legend is the text printed with the bars; checking it catches a glyph whose
            // place is right but whose digits are those of another pair.
            EXPECT_EQ(g->legendes.at("*"), chiffres);
        }
    }
    for (char32_t d = U'0'; d <= U'9'; ++d) {
        // A digit on its own has its own glyph, looked up in the "entrelace" set alone and told
        // from a pair by its role.
        const auto car = transcription_bibliotheque::c25_caractereS(std::u32string(1, d));
        ASSERT_EQ(car.size(), 1u);
        const glyphe* g = trouve(jeu("entrelace"), car[0]);
        ASSERT_NE(g, nullptr) << nom(d);
        EXPECT_EQ(g->role, "chiffre_seul");
        EXPECT_EQ(g->legendes.at("*"), QString(QChar(d)));
    }
}

TEST(CoherenceEanUpc, EveryDigitFamilyAndLiteralHasItsRoleInBothFonts) {
    namespace eu = transcription_bibliotheque::ean_upc;
    using f = eu::famille;
    // One family can play different roles in the two fonts: the same character for a digit of
    // f::chiffre is "tete_avec_reserve" here and "chiffre_lisible" in the UPC font. That is why
    // each font has its own list.
    const std::pair<f, const char*> ean[] = {{f::chiffre, "tete_avec_reserve"},
                                             {f::jeu_a, "jeu_A"},
                                             {f::jeu_b, "jeu_B"},
                                             {f::jeu_c, "jeu_C"},
                                             {f::tete, "tete_sans_reserve"},
                                             {f::extension_a, "complement_A"},
                                             {f::extension_b, "complement_B"}};
    const std::pair<f, const char*> upc[] = {{f::chiffre, "chiffre_lisible"},
                                             {f::jeu_a, "jeu_A"},
                                             {f::jeu_b, "jeu_B"},
                                             {f::jeu_c, "jeu_C"},
                                             {f::tete, "premier_caractere"},
                                             {f::controle_upc, "dernier_caractere"},
                                             {f::extension_a, "complement_A"},
                                             {f::extension_b, "complement_B"}};
    // The list is taken by reference so that it stays an array: passed by value it would decay to
    // a pointer and the loop could not find its end. Ten digits per family make 70 lookups for EAN
    // and 80 for UPC.
    const auto verifie = [](const QString& nom_jeu, const auto& familles) {
        for (const auto& [famille, role] : familles)
            for (char32_t d = U'0'; d <= U'9'; ++d) {
                const glyphe* g = trouve(jeu(nom_jeu), eu::glyphe(d, famille));
                ASSERT_NE(g, nullptr) << nom_jeu.toStdString() << " " << role << " " << nom(d);
                EXPECT_EQ(g->role, role) << nom_jeu.toStdString() << " " << nom(d);
            }
    };
    verifie("ean", ean);
    verifie("upc", upc);
    // Unlike the digits, these characters must have the same role in both fonts.
    const std::pair<char32_t, const char*> communs[] = {{eu::garde_normale, "garde_normale"},
                                                        {eu::garde_centrale, "garde_centrale"},
                                                        {eu::debut_extension, "complement_depart"},
                                                        {eu::separateur_extension, "complement_delimiteur"},
                                                        {eu::zone_calme_extension, "complement_reserve"}};
    for (const auto& [car, role] : communs)
        for (const QString nom_jeu : {"ean", "upc"}) {
            const glyphe* g = trouve(jeu(nom_jeu), car);
            ASSERT_NE(g, nullptr) << nom(car);
            EXPECT_EQ(g->role, role);
        }
    for (const auto& [car, role] :
         {std::pair{eu::zone_calme_gauche, "reserve"}, {eu::zone_calme_droite, "reserve"}})
        EXPECT_EQ(trouve(jeu("ean"), car)->role, role);
    // UPC-A and UPC-E end with different guard bars, so each has its own character, checked in the
    // UPC font alone.
    EXPECT_EQ(trouve(jeu("upc"), eu::garde_fin_upc_a)->role, "garde_fin_upc_a");
    EXPECT_EQ(trouve(jeu("upc"), eu::garde_fin_upc_e)->role, "garde_fin_upc_e");
}

} // namespace
