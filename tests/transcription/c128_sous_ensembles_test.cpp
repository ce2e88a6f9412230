// Code 128 subsets A, B and C and CIP 128: the worked examples, as Unicode and as Mac Roman data.

#include "c128_decodeur.hpp"
#include "c128_outils.hpp"

#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::c128_test;

namespace {

using encodeur = std::int64_t (*)(const veldarix::texte&, bool, chaine&, chaine&, chaine&, std::int64_t&);

struct cas_c128 {
    const char* donnee;
    bool reserves;
    std::int64_t code;
    const char* glyphes; // "«n»": check glyphs of n
    const char* reel;
    const char* legende;
    std::int64_t position;
};

void verifie(encodeur e, const cas_c128& c) {
    for (bool mac : {false, true}) {
        auto d = donnee(c.donnee, mac);
        const auto avant = d;
        sorties s;
        s.code = e(d, c.reserves, s.f, s.r, s.l, s.p);
        const std::string nom = std::string(c.donnee) + (mac ? " (Mac Roman)" : "");
        EXPECT_EQ(s.code, c.code) << nom;
        EXPECT_EQ(u8(s.f), u8(glyphes(c.glyphes))) << nom;
        EXPECT_EQ(u8(s.r), c.reel) << nom;
        EXPECT_EQ(u8(s.l), c.legende) << nom;
        EXPECT_EQ(s.p, c.position) << nom;
        EXPECT_EQ(d, avant) << nom;
        if (c.code == 0) {
            EXPECT_TRUE(decode(s.f).has_value()) << nom;
        }
    }
}

} // namespace

TEST(C128SubsetC, WorkedExamples) {
    const cas_c128 cas[] = {
        {"", false, 0, "â«2»ä", "", "", 0},
        {"1", false, 0, "àÁ«18»ä", "1", "1", 0},
        {"12", false, 0, "â,«14»ä", "12", "12", 0},
        {"12", true, 0, "çâ,«14»äç", "12", "12", 0},
        {"123", false, 0, "â,ÑÈ«65»ä", "123", "123", 0},
        {"1234", false, 0, "â,B«82»ä", "1234", "1234", 0},
        {"12Ü34", false, 0, "â,ÜB«11»ä", "12[FNC1]34", "12 34", 0},
        {"12§§134", false, 0, "â,ÜB«11»ä", "12[FNC1]34", "12 34", 0},
        {"Ü12", false, 0, "âÜ,«25»ä", "[FNC1]12", "12", 0},
        {"12Ü", false, 0, "â,Ü«12»ä", "12[FNC1]", "12", 0},
        {"Ü", false, 0, "âÜ«1»ä", "[FNC1]", "", 0},
        {"1Ü23", false, 0, "àÁêòúÜ7«99»ä", "1[FNC1]23", "1 23", 0},
        {"Ü1", false, 0, "àêòúÜÑÁ«54»ä", "[FNC1]1", "1", 0},
        {"123Ü45", false, 0, "â,ÑÈêòúÜM«5»ä", "123[FNC1]45", "123 45", 0},
        {"0795", false, 0, "âèå«96»ä", "0795", "0795", 0},
        {"12a4", false, 2, "", "", "", 3},
        {"a2b4", false, 2, "", "", "", 1},
        {"12§§245", false, 2, "", "", "", 3},
        {"§§§1", false, 2, "", "", "", 1},
        {"12 3", false, 2, "", "", "", 3},
        {"1\u00A02", false, 2, "", "", "", 2},
        {"1Å", false, 2, "", "", "", 2},
        {"12§", false, 2, "", "", "", 3},
        {"§§7", false, 2, "", "", "", 1},
    };
    for (const auto& c : cas) {
        verifie(c128_c_code, c);
    }
}

TEST(C128SubsetB, WorkedExamples) {
    const cas_c128 cas[] = {
        {"AB", false, 0, "àAB«102»ä", "AB", "AB", 0},
        {"AB", true, 0, "çàAB«102»äç", "AB", "AB", 0},
        {"", false, 0, "à«1»ä", "", "", 0},
        {" a ", false, 0, "àãaã«28»ä", " a ", " a ", 0},
        {"A\u00A0B", false, 0, "àAãB«33»ä", "A\u00A0B", "A\u00A0B", 0},
        {"\"'", false, 0, "àéè«17»ä", "\"'", "\"'", 0},
        {"§§1", false, 0, "àÜ«0»ä", "[FNC1]", "", 0},
        {"A§§1B", false, 0, "àAÜB«31»ä", "A[FNC1]B", "A B", 0},
        {"§§7", false, 0, "àå«96»ä", "[ASC_127]", "", 0},
        {"§§4", false, 0, "àÑ«101»ä", "[FNC4]", "", 0},
        {"A§§2§§3B", false, 0, "àAÅÄB«34»ä", "A[FNC2][FNC3]B", "A  B", 0},
        {"AÜB", false, 0, "àAÜB«31»ä", "A[FNC1]B", "A B", 0},
        {"ÜA", false, 0, "àÜA«66»ä", "[FNC1]A", "A", 0},
        {"AÑ", false, 0, "àAÑ«28»ä", "A[FNC4]", "A", 0},
        {"`{|}~", false, 0, "à`{|}~«26»ä", "`{|}~", "`{|}~", 0},
        {"\x01", false, 2, "", "", "", 1},
        {"ab\x7F", false, 2, "", "", "", 3},
        {"é", false, 2, "", "", "", 1},
        {"§", false, 2, "", "", "", 1},
        {"a§b", false, 2, "", "", "", 2},
        {"ab\x01é", false, 2, "", "", "", 3},
        {"§§5", false, 2, "", "", "", 1},
        {"§§§1", false, 2, "", "", "", 1},
        {"x§31", false, 2, "", "", "", 2},
        {"x§§", false, 2, "", "", "", 2},
    };
    for (const auto& c : cas) {
        verifie(c128_b_code, c);
    }
}

TEST(C128SubsetA, WorkedExamples) {
    const cas_c128 cas[] = {
        {"AB", false, 0, "áAB«101»ä", "AB", "AB", 0},
        {"AB", true, 0, "çáAB«101»äç", "AB", "AB", 0},
        {"", false, 0, "á«0»ä", "", "", 0},
        {" A B ", false, 0, "áãAãBã«99»ä", " A B ", "A B", 0},
        {"A\u00A0B", false, 0, "áAãB«32»ä", "A\u00A0B", "A B", 0},
        {"A\x01"
         "B",
         false, 0, "áAaB«59»ä", "A[ASCII_01]B", "A B", 0},
        {"A\tB\r\n", false, 0, "áAiBmj«32»ä", "A[ASCII_09]B[ASCII_13][ASCII_10]", "A B ", 0},
        {"§01", false, 0, "áa«65»ä", "[ASCII_01]", "", 0},
        {"§31", false, 0, "áå«95»ä", "[ASCII_31]", "", 0},
        {"A§00B", false, 0, "áA`B«57»ä", "A[ASCII_00]B", "A B", 0},
        {"Ñ", false, 0, "áÖ«101»ä", "[FNC4]", "", 0},
        {"§§4", false, 0, "áÖ«101»ä", "[FNC4]", "", 0},
        {"A§§1\"'_", false, 0, "áAÜéè_«71»ä", "A[FNC1]\"'_", "A \"'_", 0},
        {"a", false, 2, "", "", "", 1},
        {"AbC", false, 2, "", "", "", 2},
        {"§§7", false, 2, "", "", "", 1},
        {"§32", false, 2, "", "", "", 1},
        {"AB§", false, 2, "", "", "", 3},
        {"A§1", false, 2, "", "", "", 2},
        {"§51", false, 2, "", "", "", 1},
        {"§3a", false, 2, "", "", "", 1},
        {"§31a", false, 2, "", "", "", 4},
        {"a§", false, 2, "", "", "", 1},
        {"`", false, 2, "", "", "", 1},
        {"~", false, 2, "", "", "", 1},
        {"\x7F", false, 2, "", "", "", 1},
        {"É", false, 2, "", "", "", 1},
    };
    for (const auto& c : cas) {
        verifie(c128_a_code, c);
    }
}

TEST(C128Cip, WorkedExamples) {
    struct cas_cip {
        const char* donnee;
        bool reserves;
        std::int64_t code;
        const char* glyphes;
        const char* chiffres; // data really encoded and legend
        const char* controle;
        std::int64_t position;
    };
    const cas_cip cas[] = {
        {"123456789012", false, 0, "â,BXnz,ÑÓ«19»ä", "1234567890128", "8", 0},
        {"1234567890128", false, 0, "â,BXnz,ÑÓ«19»ä", "1234567890128", "8", 0},
        {"123456789012", true, 0, "çâ,BXnz,ÑÓ«19»äç", "1234567890128", "8", 0},
        {"1234567890120", false, 4, "", "", "", 13},
        {"123456789012A", false, 4, "", "", "", 13},
        {"12345678901A3", false, 2, "", "", "", 12},
        {"A23456789012", false, 2, "", "", "", 1},
        {"12345678901", false, 1, "", "", "", 0},
        {"12345678901234", false, 1, "", "", "", 0},
        {"", false, 1, "", "", "", 0},
        {"12345678901Ü", false, 2, "", "", "", 12},
    };
    for (const auto& c : cas) {
        for (bool mac : {false, true}) {
            auto d = donnee(c.donnee, mac);
            sorties s;
            s.code = c128_cip_code(d, c.reserves, s.f, s.r, s.l, s.c, s.p);
            EXPECT_EQ(s.code, c.code) << c.donnee;
            EXPECT_EQ(u8(s.f), u8(glyphes(c.glyphes))) << c.donnee;
            EXPECT_EQ(u8(s.r), c.chiffres) << c.donnee;
            EXPECT_EQ(u8(s.l), c.chiffres) << c.donnee;
            EXPECT_EQ(u8(s.c), c.controle) << c.donnee;
            EXPECT_EQ(s.p, c.position) << c.donnee;
        }
    }
}
