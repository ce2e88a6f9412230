// The Code 128 font contract: glyph positions, patterns and check glyphs.

#include "transcription/c128_symbole.hpp"
#include "transcription/c128_table.hpp"
#include "transcription/mac_roman.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace veldarix::transcription_bibliotheque;
using veldarix::mac_roman::depuis_unicode;

TEST(C128Table, ValueGlyphsFollowTheFontLayout) {
    // The exceptions to the plain rule that value v sits at character 32 + v. By that rule 0, 2
    // and 7 would fall on the space, the quotation mark and the apostrophe, and from 95 on the
    // rule leaves printable ASCII.
    const std::pair<int, char32_t> hors_ascii[] = {
        {0, U'ã'},   {2, U'é'},   {7, U'è'},   {95, U'å'},  {96, U'Ä'},  {97, U'Å'},  {98, U'Ç'},  {99, U'É'},
        {100, U'Ñ'}, {101, U'Ö'}, {102, U'Ü'}, {103, U'á'}, {104, U'à'}, {105, U'â'}, {106, U'ä'},
    };
    std::set<char32_t> vus;
    for (int v = 0; v < 107; ++v) {
        const auto& s = c128::symboles[static_cast<std::size_t>(v)];
        char32_t attendu = static_cast<char32_t>(32 + v);
        for (auto [valeur, glyphe] : hors_ascii) {
            if (valeur == v) {
                attendu = glyphe;
            }
        }
        EXPECT_EQ(s.glyphe, attendu) << v;
        EXPECT_EQ(depuis_unicode(s.glyphe), s.mac_roman) << v;
        // The insertion fails on a repeated glyph, so no two values can share one.
        EXPECT_TRUE(vus.insert(s.glyphe).second) << v;
        EXPECT_NE(s.glyphe, U' ');
        EXPECT_NE(s.glyphe, U'"');
        EXPECT_NE(s.glyphe, U'\'');
    }
    // The values 96 to 106 lie on the consecutive Mac Roman codes 128 to 138.
    for (int v = 96; v <= 106; ++v) {
        EXPECT_EQ(c128::symboles[static_cast<std::size_t>(v)].mac_roman, 128 + v - 96) << v;
    }
    EXPECT_EQ(depuis_unicode(c128::glyphe_reserve), 141);
    for (int d = 0; d < 10; ++d) {
        EXPECT_EQ(depuis_unicode(c128::glyphes_chiffre_seul[static_cast<std::size_t>(d)]), 230 + d) << d;
    }
}

TEST(C128Table, PatternsAreThoseOfCode128) {
    std::set<std::string> motifs;
    for (int v = 0; v < 107; ++v) {
        const std::string m = c128::symboles[static_cast<std::size_t>(v)].largeurs;
        // The stop, value 106, has a final bar more than the others: seven elements and 13 modules
        // instead of six and 11.
        ASSERT_EQ(m.size(), v == 106 ? 7u : 6u) << v;
        int modules = 0;
        int barres = 0;
        for (std::size_t k = 0; k < m.size(); ++k) {
            const int largeur = m[k] - '0';
            EXPECT_GE(largeur, 1);
            EXPECT_LE(largeur, 4);
            modules += largeur;
            // Elements alternate from a bar, so even places are bars. For value 0, "212222", the
            // bars take 2 + 2 + 2 = 6 modules and the spaces 5.
            barres += k % 2 == 0 ? largeur : 0;
        }
        EXPECT_EQ(modules, v == 106 ? 13 : 11) << v;
        if (v < 106) {
            EXPECT_EQ(barres % 2, 0) << v; // the parity every Code 128 character keeps
        }
        EXPECT_TRUE(motifs.insert(m).second) << v;
    }
    EXPECT_STREQ(c128::symboles[0].largeurs, "212222");
    EXPECT_STREQ(c128::symboles[64].largeurs, "111422");
    EXPECT_STREQ(c128::symboles[104].largeurs, "211214");
}

TEST(C128Table, PairGlyphsLieOnTheirMacRomanCodes) {
    for (int b = 1; b <= 4; ++b) {
        for (int s = 1; s <= 4; ++s) {
            const char32_t g =
                c128::glyphes_paire[static_cast<std::size_t>(b - 1)][static_cast<std::size_t>(s - 1)];
            // No character needs these two pairs. A bar of 3 with a space of 4 leaves 4 modules
            // for four elements, so the bars would sum to 3 + 1 + 1 = 5, which is odd; 4 with 4
            // leaves too few modules for the rest.
            if (b >= 3 && s == 4) {
                EXPECT_EQ(g, 0u);
            } else {
                // The bar width picks a row of four codes and the space width a place in it: bar 2
                // with space 3 is 144 + 4 + 2 = 150.
                EXPECT_EQ(depuis_unicode(g), 144 + 4 * (b - 1) + (s - 1)) << b << s;
            }
        }
    }
}

TEST(C128Table, CheckGlyphsDrawTheValuePattern) {
    EXPECT_EQ(c128_chaine_controle(0), U"îïï");
    EXPECT_EQ(c128_chaine_controle(1), U"ïîï");
    EXPECT_EQ(c128_chaine_controle(64), U"êìï");
    EXPECT_EQ(c128_chaine_controle(99), U"êòú");
    EXPECT_EQ(c128_chaine_controle(101), U"òêú");
    EXPECT_EQ(c128_chaine_controle(102), U"úêò");
    for (int v = 0; v < 103; ++v) {
        const auto paires = c128_chaine_controle(v);
        ASSERT_EQ(paires.size(), 3u) << v;
        std::string largeurs;
        for (char32_t g : paires) {
            // Undoes the code formula of the pair glyphs. An offset of 5 gives 5 / 4 = 1 and 5 % 4
            // = 1, so bar 2 and space 2. The widths rebuilt from three glyphs must equal the
            // table's pattern.
            const int k = depuis_unicode(g) - 144;
            ASSERT_GE(k, 0) << v;
            largeurs += static_cast<char>('1' + k / 4);
            largeurs += static_cast<char>('1' + k % 4);
        }
        EXPECT_EQ(largeurs, c128::symboles[static_cast<std::size_t>(v)].largeurs) << v;
    }
    // A remainder modulo 103 lies in 0 to 102; anything outside gives an empty string.
    EXPECT_EQ(c128_chaine_controle(-1), U"");
    EXPECT_EQ(c128_chaine_controle(103), U"");
}
