// Code 128 subsets A, B and C and CIP 128: the worked examples, as Unicode and as Mac Roman data.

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

// Each row as Unicode and as Mac Roman data; a symbol made reads back with the Code 128 decoder.
void verifie_sous_ensemble(const cas_transcription& c) {
    // Each pass works on its own copy of the row, so the encoding set for Mac Roman does not leak
    // into the shared table. The expected outputs stay the same in both passes: the encoding of
    // the data must not change the symbol.
    for (bool mac : {false, true}) {
        cas_transcription k = c;
        if (mac) {
            k.encodage = veldarix::encodage_texte::mac_roman;
        }
        const auto s = verifie_transcription(k);
        // This asks that the symbol can be read, not that it reads back as the given data; the
        // content is covered by the expected font string of the row.
        if (c.code == 0) {
            EXPECT_TRUE(decode(s.f).has_value()) << k;
        }
    }
}

} // namespace

// Digits go in pairs after start C (â). A digit left alone needs subset B, through Ñ when the
// symbol is already in C, or by starting in B (à) when it comes first. FNC1 may be typed as "Ü" or
// as "§§1", and both must give the same symbol. The other function characters and escapes are
// refused at the character where they begin.
TEST(C128SubsetC, WorkedExamples) {
    // The check value is the start value plus each value times its place, modulo 103. "123" is
    // start C 105, 12 at place 1, the switch 100 at place 2 and the digit 3 (value 19) at place 3:
    // 105 + 12 + 200 + 57 = 374, which leaves 65. The switch back to C is expected as "êòú", the
    // three glyphs that draw value 99, as in "1Ü23".
    const cas_transcription cas[] = {
        {exemple, 11, "", false, 0, "", 0, 0, u8(glyphes("â«2»ä"))},
        {exemple, 11, "1", false, 0, "", 0, 0, u8(glyphes("àÁ«18»ä")), "1", "1"},
        {exemple, 11, "12", false, 0, "", 0, 0, u8(glyphes("â,«14»ä")), "12", "12"},
        {exemple, 11, "12", true, 0, "", 0, 0, u8(glyphes("çâ,«14»äç")), "12", "12"},
        {exemple, 11, "123", false, 0, "", 0, 0, u8(glyphes("â,ÑÈ«65»ä")), "123", "123"},
        {exemple, 11, "1234", false, 0, "", 0, 0, u8(glyphes("â,B«82»ä")), "1234", "1234"},
        {exemple, 11, "12Ü34", false, 0, "", 0, 0, u8(glyphes("â,ÜB«11»ä")), "12[FNC1]34", "12 34"},
        {exemple, 11, "12§§134", false, 0, "", 0, 0, u8(glyphes("â,ÜB«11»ä")), "12[FNC1]34", "12 34"},
        {exemple, 11, "Ü12", false, 0, "", 0, 0, u8(glyphes("âÜ,«25»ä")), "[FNC1]12", "12"},
        {exemple, 11, "12Ü", false, 0, "", 0, 0, u8(glyphes("â,Ü«12»ä")), "12[FNC1]", "12"},
        {exemple, 11, "Ü", false, 0, "", 0, 0, u8(glyphes("âÜ«1»ä")), "[FNC1]"},
        {exemple, 11, "1Ü23", false, 0, "", 0, 0, u8(glyphes("àÁêòúÜ7«99»ä")), "1[FNC1]23", "1 23"},
        {exemple, 11, "Ü1", false, 0, "", 0, 0, u8(glyphes("àêòúÜÑÁ«54»ä")), "[FNC1]1", "1"},
        {exemple, 11, "123Ü45", false, 0, "", 0, 0, u8(glyphes("â,ÑÈêòúÜM«5»ä")), "123[FNC1]45", "123 45"},
        {exemple, 11, "0795", false, 0, "", 0, 0, u8(glyphes("âèå«96»ä")), "0795", "0795"},
        {exemple, 11, "12a4", false, 0, "", 2, 3},
        {exemple, 11, "a2b4", false, 0, "", 2, 1},
        {exemple, 11, "12§§245", false, 0, "", 2, 3},
        {exemple, 11, "§§§1", false, 0, "", 2, 1},
        {exemple, 11, "12 3", false, 0, "", 2, 3},
        {exemple, 11, "1\u00A02", false, 0, "", 2, 2},
        {exemple, 11, "1Å", false, 0, "", 2, 2},
        {exemple, 11, "12§", false, 0, "", 2, 3},
        {exemple, 11, "§§7", false, 0, "", 2, 1},
    };
    for (const auto& c : cas) {
        verifie_sous_ensemble(c);
    }
}

// Several bad characters in one text give the position of the first, as in "ab\x01é". The value
// 127 is reached through "§§7", while the raw character \x7F is refused. The two-digit escapes for
// control characters belong to subset A, so "x§31" fails here at the "§".
TEST(C128SubsetB, WorkedExamples) {
    // "AB" gives 104 + 33 + 2 * 34 = 205, which leaves 102. A sum that is an exact multiple of 103
    // leaves 0, as for "§§1": 104 + 102 = 206. Function characters become spaces in the last text,
    // so FNC2 and FNC3 side by side leave two, but one at the very start or end leaves none.
    const cas_transcription cas[] = {
        {exemple, 10, "AB", false, 0, "", 0, 0, u8(glyphes("àAB«102»ä")), "AB", "AB"},
        {exemple, 10, "AB", true, 0, "", 0, 0, u8(glyphes("çàAB«102»äç")), "AB", "AB"},
        {exemple, 10, "", false, 0, "", 0, 0, u8(glyphes("à«1»ä"))},
        {exemple, 10, " a ", false, 0, "", 0, 0, u8(glyphes("àãaã«28»ä")), " a ", " a "},
        {exemple, 10, "A\u00A0B", false, 0, "", 0, 0, u8(glyphes("àAãB«33»ä")), "A\u00A0B", "A\u00A0B"},
        {exemple, 10, "\"'", false, 0, "", 0, 0, u8(glyphes("àéè«17»ä")), "\"'", "\"'"},
        {exemple, 10, "§§1", false, 0, "", 0, 0, u8(glyphes("àÜ«0»ä")), "[FNC1]"},
        {exemple, 10, "A§§1B", false, 0, "", 0, 0, u8(glyphes("àAÜB«31»ä")), "A[FNC1]B", "A B"},
        {exemple, 10, "§§7", false, 0, "", 0, 0, u8(glyphes("àå«96»ä")), "[ASC_127]"},
        {exemple, 10, "§§4", false, 0, "", 0, 0, u8(glyphes("àÑ«101»ä")), "[FNC4]"},
        {exemple, 10, "A§§2§§3B", false, 0, "", 0, 0, u8(glyphes("àAÅÄB«34»ä")), "A[FNC2][FNC3]B", "A  B"},
        {exemple, 10, "AÜB", false, 0, "", 0, 0, u8(glyphes("àAÜB«31»ä")), "A[FNC1]B", "A B"},
        {exemple, 10, "ÜA", false, 0, "", 0, 0, u8(glyphes("àÜA«66»ä")), "[FNC1]A", "A"},
        {exemple, 10, "AÑ", false, 0, "", 0, 0, u8(glyphes("àAÑ«28»ä")), "A[FNC4]", "A"},
        {exemple, 10, "`{|}~", false, 0, "", 0, 0, u8(glyphes("à`{|}~«26»ä")), "`{|}~", "`{|}~"},
        {exemple, 10, "\x01", false, 0, "", 2, 1},
        {exemple, 10, "ab\x7F", false, 0, "", 2, 3},
        {exemple, 10, "é", false, 0, "", 2, 1},
        {exemple, 10, "§", false, 0, "", 2, 1},
        {exemple, 10, "a§b", false, 0, "", 2, 2},
        {exemple, 10, "ab\x01é", false, 0, "", 2, 3},
        {exemple, 10, "§§5", false, 0, "", 2, 1},
        {exemple, 10, "§§§1", false, 0, "", 2, 1},
        {exemple, 10, "x§31", false, 0, "", 2, 2},
        {exemple, 10, "x§§", false, 0, "", 2, 2},
    };
    for (const auto& c : cas) {
        verifie_sous_ensemble(c);
    }
}

// Control characters can be given raw or as "§" with two digits from 00 to 31, and both ways lead
// to value 64 plus the code. "§32" is out of range and fails at the "§", but in "§31a" the escape
// is complete and the lowercase letter at 4 is the error. Unlike subset B, a no-break space
// becomes a plain space in the last text, and " A B " loses its outer spaces there.
TEST(C128SubsetA, WorkedExamples) {
    // "A\x01B" has the values 33, 65 and 34, so the sum is 103 + 33 + 130 + 102 = 368, which
    // leaves 59. FNC4 is value 101 in this subset and 100 in subset B, so the same "Ñ" in the data
    // is expected as the glyph Ö here.
    const cas_transcription cas[] = {
        {exemple, 9, "AB", false, 0, "", 0, 0, u8(glyphes("áAB«101»ä")), "AB", "AB"},
        {exemple, 9, "AB", true, 0, "", 0, 0, u8(glyphes("çáAB«101»äç")), "AB", "AB"},
        {exemple, 9, "", false, 0, "", 0, 0, u8(glyphes("á«0»ä"))},
        {exemple, 9, " A B ", false, 0, "", 0, 0, u8(glyphes("áãAãBã«99»ä")), " A B ", "A B"},
        {exemple, 9, "A\u00A0B", false, 0, "", 0, 0, u8(glyphes("áAãB«32»ä")), "A\u00A0B", "A B"},
        {exemple, 9,
         "A\x01"
         "B",
         false, 0, "", 0, 0, u8(glyphes("áAaB«59»ä")), "A[ASCII_01]B", "A B"},
        {exemple, 9, "A\tB\r\n", false, 0, "", 0, 0, u8(glyphes("áAiBmj«32»ä")),
         "A[ASCII_09]B[ASCII_13][ASCII_10]", "A B "},
        {exemple, 9, "§01", false, 0, "", 0, 0, u8(glyphes("áa«65»ä")), "[ASCII_01]"},
        {exemple, 9, "§31", false, 0, "", 0, 0, u8(glyphes("áå«95»ä")), "[ASCII_31]"},
        {exemple, 9, "A§00B", false, 0, "", 0, 0, u8(glyphes("áA`B«57»ä")), "A[ASCII_00]B", "A B"},
        {exemple, 9, "Ñ", false, 0, "", 0, 0, u8(glyphes("áÖ«101»ä")), "[FNC4]"},
        {exemple, 9, "§§4", false, 0, "", 0, 0, u8(glyphes("áÖ«101»ä")), "[FNC4]"},
        {exemple, 9, "A§§1\"'_", false, 0, "", 0, 0, u8(glyphes("áAÜéè_«71»ä")), "A[FNC1]\"'_", "A \"'_"},
        {exemple, 9, "a", false, 0, "", 2, 1},
        {exemple, 9, "AbC", false, 0, "", 2, 2},
        {exemple, 9, "§§7", false, 0, "", 2, 1},
        {exemple, 9, "§32", false, 0, "", 2, 1},
        {exemple, 9, "AB§", false, 0, "", 2, 3},
        {exemple, 9, "A§1", false, 0, "", 2, 2},
        {exemple, 9, "§51", false, 0, "", 2, 1},
        {exemple, 9, "§3a", false, 0, "", 2, 1},
        {exemple, 9, "§31a", false, 0, "", 2, 4},
        {exemple, 9, "a§", false, 0, "", 2, 1},
        {exemple, 9, "`", false, 0, "", 2, 1},
        {exemple, 9, "~", false, 0, "", 2, 1},
        {exemple, 9, "\x7F", false, 0, "", 2, 1},
        {exemple, 9, "É", false, 0, "", 2, 1},
    };
    for (const auto& c : cas) {
        verifie_sous_ensemble(c);
    }
}

// Twelve digits get their check digit, and thirteen must already end in the right one. Whatever is
// wrong at place 13, even a letter, counts as a wrong check digit (code 4), while a non-digit
// earlier gives code 2 with its place. Other lengths give code 1.
TEST(C128Cip, WorkedExamples) {
    // For 123456789012 the weights 1 and 3 alternate from the left and sum to 92, so the check
    // digit is 8. Six pairs in subset C then leave that digit alone, hence the switch Ñ before its
    // glyph Ó.
    const cas_transcription cas[] = {
        {exemple, 23, "123456789012", false, 0, "", 0, 0, u8(glyphes("â,BXnz,ÑÓ«19»ä")), "1234567890128",
         "1234567890128", "8"},
        {exemple, 23, "1234567890128", false, 0, "", 0, 0, u8(glyphes("â,BXnz,ÑÓ«19»ä")), "1234567890128",
         "1234567890128", "8"},
        {exemple, 23, "123456789012", true, 0, "", 0, 0, u8(glyphes("çâ,BXnz,ÑÓ«19»äç")), "1234567890128",
         "1234567890128", "8"},
        {exemple, 23, "1234567890120", false, 0, "", 4, 13},
        {exemple, 23, "123456789012A", false, 0, "", 4, 13},
        {exemple, 23, "12345678901A3", false, 0, "", 2, 12},
        {exemple, 23, "A23456789012", false, 0, "", 2, 1},
        {exemple, 23, "12345678901", false, 0, "", 1},
        {exemple, 23, "12345678901234", false, 0, "", 1},
        {exemple, 23, "", false, 0, "", 1},
        {exemple, 23, "12345678901Ü", false, 0, "", 2, 12},
    };
    for (const auto& c : cas) {
        verifie_sous_ensemble(c);
    }
}
