// The subset optimiser decision by decision, and the automatic encoder that feeds it.

#include "c128_decodeur.hpp"
#include "c128_outils.hpp"

#include "transcription/c128_optimise.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::c128_test;

namespace {

std::u32string optimise(std::span<const caractere_c128> t, bool reserves) {
    std::u32string f;
    c128_optimise(t, reserves, f);
    return f;
}

// Characters written as a comma-separated list: "a", "1", "ctl1", "FNC1" to "FNC4".
std::vector<caractere_c128> caracteres(const std::string& liste, bool drapeaux_de_sous_ensemble = true) {
    std::vector<caractere_c128> t;
    std::istringstream flux(liste);
    std::string mot;
    while (std::getline(flux, mot, ',')) {
        std::int32_t code = 0;
        // "ctl1" becomes code 1. The prefix is tested first; otherwise the word would be taken for
        // its first letter, 'c'.
        if (mot.rfind("ctl", 0) == 0) {
            code = std::stoi(mot.substr(3));
        } else if (mot.rfind("FNC", 0) == 0) {
            const std::int32_t fonctions[] = {c128::code_fnc1, c128::code_fnc2, c128::code_fnc3,
                                              c128::code_fnc4};
            // "FNC1" has '1' at index 3, so it picks index 0.
            code = fonctions[mot[3] - '1'];
        } else {
            code = static_cast<unsigned char>(mot[0]);
        }
        // Relies on the four function codes lying above 127. Without this test they would pass the
        // >= 96 test below and be marked as needing subset B.
        const bool fonction = code > 127;
        // The three flags are: needs subset A (below 32), needs subset B (96 and up), is a digit.
        // Codes 32 to 95 exist in both A and B and need neither.
        t.push_back({code, drapeaux_de_sous_ensemble && code < 32,
                     drapeaux_de_sous_ensemble && !fonction && code >= 96, code >= '0' && code <= '9'});
    }
    return t;
}

// Maps the encoder's function codes to the decoder's negative numbers, so that input and decoded
// output can be compared as plain vectors.
std::vector<int> sans_fonction(const std::vector<caractere_c128>& t) {
    std::vector<int> r;
    for (const auto& c : t) {
        switch (c.code) {
        case c128::code_fnc1:
            r.push_back(fnc(1));
            break;
        case c128::code_fnc2:
            r.push_back(fnc(2));
            break;
        case c128::code_fnc3:
            r.push_back(fnc(3));
            break;
        case c128::code_fnc4:
            r.push_back(fnc(4));
            break;
        default:
            r.push_back(c.code);
        }
    }
    return r;
}

struct cas_optimise {
    const char* caracteres;
    int depart;
    // Every value between start and check, switches and shifts included; this pins the choices
    // made, not just the text.
    std::vector<int> valeurs;
    int controle; // -1: not given, checked against the independent computation only
};

// Looks at the symbol from two sides. The expected values fix which switches were chosen, and
// decode_valeurs then proves that those values really say the input. A refused decoding is
// nullopt, which never equals a vector, so it fails too.
void verifie(const cas_optimise& c, bool drapeaux = true) {
    const auto t = caracteres(c.caracteres, drapeaux);
    const auto f = optimise(t, false);
    const auto s = lit_glyphes(f);
    ASSERT_TRUE(s.has_value()) << c.caracteres;
    EXPECT_FALSE(s->reserves);
    EXPECT_EQ(s->depart, c.depart) << c.caracteres;
    EXPECT_EQ(s->valeurs, c.valeurs) << c.caracteres;
    EXPECT_EQ(s->controle, controle_attendu(s->depart, s->valeurs)) << c.caracteres;
    if (c.controle >= 0) {
        EXPECT_EQ(s->controle, c.controle) << c.caracteres;
    }
    EXPECT_EQ(decode_valeurs(s->depart, s->valeurs), sans_fonction(t)) << c.caracteres;
}

// Start values of the three subsets, named so that the rows below read as subsets.
constexpr int A = 103, B = 104, C = 105;

} // namespace

TEST(C128Optimise, WorkedExamples) {
    // The rows can be checked by hand. Empty input starts in B, and its check is 104 mod 103 = 1.
    // "1,2,3" stays in B: 104 + 17 + 2 * 18 + 3 * 19 = 214, and 214 - 206 = 8. With "1,2,3,4,5"
    // the last digit has no partner, so 100 switches from C to B and '5' is written as 53 - 32 =
    // 21.
    const cas_optimise cas[] = {
        {"", B, {}, 1},
        {"1,2", C, {12}, 14},
        {"1,2,3", B, {17, 18, 19}, 8},
        {"1,2,3,4", C, {12, 34}, 82},
        {"1,2,3,4,5", C, {12, 34, 100, 21}, 54},
        {"A,B,1,2,c,d", B, {33, 34, 17, 18, 67, 68}, 41},
        {"a,1,2,3,4,5", B, {65, 17, 99, 23, 45}, 96},
        {"a,b,1,2,3,4,C,D", B, {65, 66, 99, 12, 34, 100, 35, 36}, 95},
        {"a,ctl1", B, {65, 98, 65}, 45},
        {"a,ctl1,ctl2", B, {65, 101, 65, 66}, 6},
        {"ctl1,a", A, {65, 100, 65}, 48},
        {"FNC1,1,2,FNC1,3,4", C, {102, 12, 102, 34}, 55},
        {"a,1,2,FNC1,3,4", B, {65, 99, 12, 102, 34}, 54},
        {"1,2,FNC1", C, {12, 102}, 12},
        {"1,FNC1,2", B, {17, 102, 18}, 70},
        {"ctl1,FNC4,a,FNC4", A, {65, 101, 100, 65, 100}, 91},
        {"1,2,3,4,ctl1", C, {12, 34, 101, 65}, 27},
    };
    for (const auto& c : cas) {
        verifie(c);
    }
}

TEST(C128Optimise, WithoutSubsetFlagsOnlyBAndCAreUsed) {
    // Clearing the flags removes what tells the optimiser that 'a' needs B, yet it must still
    // leave C for B when the digits run out. Eight digits make four pairs; with seven in the next
    // row, '6' is left over and follows a switch as value 22.
    verifie({"FNC1,0,1,2,3,4,5,6,7,a,b", C, {102, 1, 23, 45, 67, 100, 65, 66}, 7}, false);
    verifie({"FNC1,0,1,2,3,4,5,6", C, {102, 1, 23, 45, 100, 22}, 60}, false);
}

TEST(C128Optimise, StartChoice) {
    // The start value is the point of each row; -1 leaves the check to controle_attendu, so no sum
    // has to be worked out by hand.
    const cas_optimise cas[] = {
        {"1,2,FNC1,FNC1", C, {12, 102, 102}, -1},       // one pair and nothing but FNC1
        {"1,2,a", B, {17, 18, 65}, -1},                 // one pair then more: not C
        {"1,FNC1,2,3,4", B, {17, 102, 18, 19, 20}, -1}, // an FNC1 inside the first pair parts it
        {"1,2,3,4,5,6", C, {12, 34, 56}, -1},
        {"FNC1,ctl1,A", A, {102, 65, 33}, -1}, // leading FNC1 stand before any start
        {"A,B,ctl1", A, {33, 34, 65}, -1},     // first character needing a subset decides
        {"A,B,c", B, {33, 34, 67}, -1},
        {"FNC1,FNC1", B, {102, 102}, -1},
    };
    for (const auto& c : cas) {
        verifie(c);
    }
}

TEST(C128Optimise, ShiftOrSwitch) {
    // A shift (98) serves one character only, a switch (100 or 101) holds until the next one. FNC4
    // shows which subset is in force afterwards, since its value differs: 100 in B and 101 in A.
    const cas_optimise cas[] = {
        {"a,ctl1,b", B, {65, 98, 65, 66}, -1},     // B, one A character, B again: shift
        {"a,ctl1,ctl2", B, {65, 101, 65, 66}, -1}, // A characters follow: switch
        {"ctl1,a,ctl2", A, {65, 98, 65, 66}, -1},  // A, one B character, A again: shift
        {"ctl1,a,b", A, {65, 100, 65, 66}, -1},    // B characters follow: switch
        {"ctl1,a", A, {65, 100, 65}, -1},          // nothing follows: switch to B
        {"a,ctl1,FNC4", B, {65, 98, 65, 100}, -1}, // FNC4 after a shift is back in B
        {"ctl1,a,FNC4,ctl2", A, {65, 98, 65, 101, 66}, -1},
    };
    for (const auto& c : cas) {
        verifie(c);
    }
}

TEST(C128Optimise, DigitRuns) {
    // Going to C costs one symbol and saves one for every two digits, so a run inside the text
    // must have at least four. FNC1 exists in C and does not break a run: in "A,1,2,FNC1,3,4,5"
    // the pairs on both sides count together. An odd run without FNC1 leaves its first digit in B,
    // so that the rest pairs up.
    const cas_optimise cas[] = {
        {"a,1,2,3", B, {65, 17, 18, 19}, -1},                 // three digits stay
        {"a,1,2,3,4", B, {65, 99, 12, 34}, -1},               // four go to C
        {"a,1,2,3,4,5,6,7", B, {65, 17, 99, 23, 45, 67}, -1}, // odd run: C after its first digit
        {"a,1,2,FNC1,3", B, {65, 17, 18, 102, 19}, -1},       // two digits, FNC1, one digit: stay
        {"A,1,2,FNC1,3,4,5", B, {33, 99, 12, 102, 34, 100, 21}, -1},
        {"1,2,3,4,X", C, {12, 34, 100, 56}, -1},          // in C, a last non-digit goes to B
        {"1,2,3,4,X,ctl1", C, {12, 34, 101, 56, 65}, -1}, // ... or to A when A is needed next
        {"1,2,3,4,X,a", C, {12, 34, 100, 56, 65}, -1},
        {"1,2,3,4,5,ctl1", C, {12, 34, 101, 21, 65}, -1}, // a lone digit in C goes to A too
        {"1,2,3,4,FNC1,5,6", C, {12, 34, 102, 56}, -1},   // FNC1 stays in C
    };
    for (const auto& c : cas) {
        verifie(c);
    }
}

TEST(C128Optimise, QuietZonesChangeNothingElse) {
    const auto t = caracteres("a,1,2,3,4,ctl1");
    const auto sans = optimise(t, false);
    // The values and the check must be the same with and without quiet zones; only the two ç may
    // differ.
    EXPECT_EQ(optimise(t, true), U"ç" + sans + U"ç");
}

TEST(C128Automatic, WorkedExamples) {
    struct cas_o {
        const char* donnee;
        int depart;
        std::vector<int> valeurs;
        const char* reel;
        const char* legende;
    };
    // Typed forms: § and two digits give a control character, §§7 gives code 127, and Ü, Å, Ä and
    // Ñ give FNC1 to FNC4, as §§2 and §§4 do for theirs. The encoded text names controls in
    // brackets, but a raw 127 stays as it is. In the legend a control or function between
    // characters becomes a space, and one at either end leaves nothing: "AÅÄÑ§§2" has four
    // functions after A but only three spaces. Typed spaces are kept.
    const cas_o cas[] = {
        {"a§01b", B, {65, 98, 65, 66}, "a[ASCII_01]b", "a b"},
        {"A§01b", A, {33, 65, 100, 66}, "A[ASCII_01]b", "A b"},
        {"§§7", B, {95}, "[ASCII_127]", ""},
        {"A\x7F"
         "B",
         B,
         {33, 95, 34},
         "A\x7F"
         "B",
         "A B"},
        {"\x7F"
         "A",
         B,
         {95, 33},
         "\x7F"
         "A",
         "A"},
        {"ÜAÜ", B, {102, 33, 102}, "[FNC1]A[FNC1]", "A"},
        {"Ü12Ü34", C, {102, 12, 102, 34}, "[FNC1]12[FNC1]34", "12 34"},
        {"A\u00A0B", B, {33, 0, 34}, "A\u00A0B", "A B"},
        {" A ", B, {0, 33, 0}, " A ", " A "},
        {"ab§§4c", B, {65, 66, 100, 67}, "ab[FNC4]c", "ab c"},
        {"AÅÄÑ§§2", B, {33, 97, 96, 100, 97}, "A[FNC2][FNC3][FNC4][FNC2]", "A   "},
        {"\x01"
         "A\t",
         A,
         {65, 33, 73},
         "[ASCII_01]A[ASCII_09]",
         "A"},
        {"", B, {}, "", ""},
    };
    for (const auto& c : cas) {
        for (bool mac : {false, true}) {
            auto d = donnee(c.donnee, mac);
            // New outputs for each pass, so nothing left by the Unicode run can satisfy the Mac
            // Roman one.
            sorties s;
            s.code = c128_o_code(d, false, s.f, s.r, s.l, s.p);
            EXPECT_EQ(s.code, 0) << c.donnee;
            EXPECT_EQ(s.p, 0);
            const auto lu = lit_glyphes(s.f);
            ASSERT_TRUE(lu.has_value()) << c.donnee;
            EXPECT_EQ(lu->depart, c.depart) << c.donnee;
            EXPECT_EQ(lu->valeurs, c.valeurs) << c.donnee;
            EXPECT_EQ(lu->controle, controle_attendu(lu->depart, lu->valeurs)) << c.donnee;
            EXPECT_EQ(u8(s.r), c.reel) << c.donnee;
            EXPECT_EQ(u8(s.l), c.legende) << c.donnee;
        }
    }
    auto vide = donnee("");
    sorties s;
    c128_o_code(vide, true, s.f, s.r, s.l, s.p);
    // Empty data is not an error: it makes a symbol with start B, check 1 and stop, here between
    // quiet zones.
    EXPECT_EQ(u8(s.f), u8(glyphes("çà«1»äç")));
}

TEST(C128Automatic, InvalidCharacters) {
    // The position is that of the § which opens a bad sequence, not of the digit after it: "ab§§5"
    // gives 3. A control needs two digits from 00 to 31, so "§5" and "§32" both fail. In "§01§"
    // the first sequence is good and the second § is the fourth character.
    const std::pair<const char*, std::int64_t> cas[] = {
        {"x§99", 2}, {"§3", 1}, {"é", 1},        {"ab§", 3},  {"ab§§5", 3}, {"§§", 1},
        {"§32", 1},  {"§5", 1}, {"a\u20ACb", 2}, {"§01§", 4}, {"€", 1},
    };
    for (auto [texte, position] : cas) {
        for (bool mac : {false, true}) {
            auto d = donnee(texte, mac);
            sorties s;
            // Quiet zones are asked for, yet the font string must come back empty: a failure may
            // not leave a ç behind.
            s.code = c128_o_code(d, true, s.f, s.r, s.l, s.p);
            EXPECT_EQ(s.code, 2) << texte;
            EXPECT_EQ(s.p, position) << texte;
            EXPECT_EQ(s.f, U"");
            EXPECT_EQ(s.r, U"");
            EXPECT_EQ(s.l, U"");
        }
    }
}
