// The proof of the fonts: a datum is transcribed, its font string is set in every font of the family
// that serves the symbology, and the picture is read back. Where no decoder here knows the
// symbology, the bar and space widths are compared with the module pattern of the public standard.

#include "decodage.hpp"
#include "motifs.hpp"
#include "nom_de_cas.hpp"
#include "rendu.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <ostream>

using namespace veldarix;

namespace {

using tables_glyphes::police;
using ZXing::BarcodeFormat;

// Scale shared by the rendering and the measuring: a narrow element is drawn 3 pixels wide and a
// wide one 9, so dividing a measured run by the same constant gives back whole modules.
constexpr int pixels_par_module = 3;

// What a transcription hands to the tests: chaine is the string set in the fonts, reelle the datum
// as the transcription states it. The code starts at -1 so that a result never filled in cannot
// pass for the 0 that the tests require.
struct transcription {
    std::int64_t code = -1;
    std::u32string chaine, reelle;
};

// The variables l, c and p only fill the last parameters of the call; the tests do not look at
// them. Neither donnee nor s may be null, hence the "" that the width test passes for s.
transcription transcrit(int symbologie, const char* donnee, bool q, int n, const char* s) {
    veldarix::texte d = veldarix::texte::depuis_utf8(donnee);
    std::u32string speciale = veldarix::depuis_utf8(s), l, c;
    transcription t;
    std::int64_t p = 0;
    t.code =
        transcription_bibliotheque::VeldarixBasic(symbologie, d, q, n, speciale, t.chaine, t.reelle, l, c, p);
    return t;
}

// The fonts that serve a symbology: every size of every legend letter that it offers.
std::vector<police> polices_de(int symbologie) {
    struct rangee {
        std::vector<int> symbologies;
        QString prefixe, lettres;
    };
    // A symbology may stand in several rows, and their fonts add up: 12 takes letter N of both
    // C128T and Ean128T, 9 takes letters N and A of C128T. Rows that share a symbology differ in
    // prefix or in letter, so no row repeats a font that another has added.
    static const rangee rangees[] = {
        {{1, 2, 20}, "EanT", "NLRG"},
        {{4, 5}, "UpcT", "L"},
        {{3}, "C39T", "NL"},
        {{17}, "C39T", "L"},
        {{19, 21}, "C39T", "N"},
        {{6}, "S25T", "NL"},
        {{7, 16}, "E25T", "NL"},
        {{18}, "E25T", "L"},
        {{13}, "ItfT", "N"},
        {{14}, "CodT", "NL"},
        {{15}, "MsiT", "NL"},
        {{22}, "MsiT", "N"},
        {{8, 9, 10, 11, 12, 23}, "C128T", "N"},
        {{12}, "Ean128T", "N"},
        {{9}, "C128T", "A"},
        {{10}, "C128T", "B"},
        {{11, 23}, "C128T", "C"},
    };
    std::vector<police> r;
    // The search goes on after a matching row, since a later one may add fonts. A number found in
    // no row gives an empty list.
    for (const auto& rg : rangees)
        if (std::find(rg.symbologies.begin(), rg.symbologies.end(), symbologie) != rg.symbologies.end())
            for (const police& p : tables_glyphes::toutes_les_polices())
                if (p.prefixe == rg.prefixe && rg.lettres.contains(p.legende))
                    r.push_back(p);
    return r;
}

// One datum to read back: donnee, q, n and s go to the transcription unchanged, format is the one
// asked of the decoder, and a null attendu means that the reading is compared with reelle.
struct cas_lecture {
    int symbologie;
    const char* donnee;
    bool q;
    int n;
    const char* s;
    BarcodeFormat format;
    const char* attendu;
};

// Expected texts are written out where they can be worked out apart from the transcription. For
// "CODE 39" with n at 1, the values 12, 24, 13, 14, 38, 3 and 9 add up to 113, which leaves 27
// modulo 43, the letter R. For symbology 21, 12345676 in base 32 has the digits 11, 24, 24, 10 and
// 12, written CSSBD after a leading 0. The literal holding \x1D is split because the digits after
// it would otherwise be taken into the escape.
const cas_lecture lectures[] = {
    {1, "400638133393", false, 0, "", BarcodeFormat::EAN13, "4006381333931"},
    {1, "400638133393", true, 0, "", BarcodeFormat::EAN13, "4006381333931"},
    {1, "590123412345712", false, 0, "", BarcodeFormat::EAN13, "5901234123457 12"},
    {1, "590123412345712345", true, 0, "", BarcodeFormat::EAN13, "5901234123457 12345"},
    {2, "9638507", false, 0, "", BarcodeFormat::EAN8, "96385074"},
    {2, "9638507", true, 0, "", BarcodeFormat::EAN8, "96385074"},
    {2, "9638507412", true, 0, "", BarcodeFormat::EAN8, "96385074 12"},
    {2, "9638507454321", false, 0, "", BarcodeFormat::EAN8, "96385074 54321"},
    {4, "03600029145", false, 0, "", BarcodeFormat::UPCA, "036000291452"},
    {4, "03600029145212", true, 0, "", BarcodeFormat::UPCA, "036000291452 12"},
    {4, "03600029145290000", false, 0, "", BarcodeFormat::UPCA, "036000291452 90000"},
    {5, "123456", false, 0, "", BarcodeFormat::UPCE, "01234565"},
    {5, "12345612", true, 0, "", BarcodeFormat::UPCE, "01234565 12"},
    {5, "12345652495", false, 0, "", BarcodeFormat::UPCE, "01234565 52495"},
    {20, "ISBN 2-07-036822-X", false, 0, "978", BarcodeFormat::EAN13, "9782070368228"},
    {20, "978-2-07-036822-8", true, 0, "978", BarcodeFormat::EAN13, "9782070368228"},
    {3, "CODE 39", false, 1, "#", BarcodeFormat::Code39, "CODE 39R"},
    {3, "ABC-1234/$+%.", true, 0, "*", BarcodeFormat::Code39, "ABC-1234/$+%."},
    {3, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%", false, 1, "*", BarcodeFormat::Code39, nullptr},
    {17, "123456", true, 0, "", BarcodeFormat::Code39, "1234562"},
    {19, "PZN-1234567", false, 0, "8", BarcodeFormat::Code39, "-12345678"},
    {21, "012345676", true, 0, "", BarcodeFormat::Code39, "0CSSBD"},
    {14, "40156", false, 0, "AB", BarcodeFormat::Codabar, "A40156B"},
    {14, "1234-$:/.+5", true, 1, "cd", BarcodeFormat::Codabar, nullptr},
    {7, "1234567", false, 1, "", BarcodeFormat::ITF, "12345670"},
    {7, "123456", true, 0, "", BarcodeFormat::ITF, "123456"},
    {13, "1234567890123", false, 0, "", BarcodeFormat::ITF, "12345678901231"},
    {13, "08712345678906", false, 0, "", BarcodeFormat::ITF, "08712345678906"},
    {8, "ABC123456def", false, 0, "", BarcodeFormat::Code128, "ABC123456def"},
    {8, "9876543210x9", true, 0, "", BarcodeFormat::Code128, "9876543210x9"},
    {9, "HELLO 123", true, 0, "", BarcodeFormat::Code128, "HELLO 123"},
    {9, "AB§09CD", false, 0, "", BarcodeFormat::Code128, "AB\tCD"},
    {10, "Hello, World! {~}", false, 0, "", BarcodeFormat::Code128, "Hello, World! {~}"},
    {11, "12345678", true, 0, "", BarcodeFormat::Code128, "12345678"},
    {11, "1234567", false, 0, "", BarcodeFormat::Code128, "1234567"},
    {11, "0", false, 0, "", BarcodeFormat::Code128, "0"},
    {23, "340093000001", false, 0, "", BarcodeFormat::Code128, nullptr},
    {12, "(01)0345312000001(17)251231(10)AB12", false, 0, "", BarcodeFormat::Code128,
     "01034531200000111725123110AB12"},
    {12, "(10)AB12(17)251231", true, 0, "", BarcodeFormat::Code128,
     "10AB12\x1D"
     "17251231"},
    {12, "(00)123456789012345675", false, 0, "", BarcodeFormat::Code128, "00123456789012345675"},
};

// Stable, readable test names: the symbology number and the datum.
void PrintTo(const cas_lecture& cas, std::ostream* os) {
    *os << cas.symbologie << " " << cas.donnee << (cas.q ? " q" : "") << " n" << cas.n;
}

class Lecture : public ::testing::TestWithParam<cas_lecture> {};

TEST_P(Lecture, EveryFontReadsTheDataBack) {
    const auto& cas = GetParam();
    const transcription t = transcrit(cas.symbologie, cas.donnee, cas.q, cas.n, cas.s);
    // Stops here on a failure: the strings of a refused datum would prove nothing about the fonts.
    ASSERT_EQ(t.code, 0);
    // With no text written in the table, the reading must match reelle, which proves that the
    // fonts agree with the transcription but not that the transcription is right.
    const std::string attendu = cas.attendu ? cas.attendu : veldarix::vers_utf8(t.reelle);
    const auto polices = polices_de(cas.symbologie);
    // Without this, a symbology missing from the table of fonts would pass with nothing read.
    ASSERT_FALSE(polices.empty());
    for (const police& p : polices) {
        // Names the font and its string in each failure, as one case goes through many fonts.
        SCOPED_TRACE(p.nom.toStdString() + " " + veldarix::vers_utf8(t.chaine));
        const lecture l = decode(rend_chaine(p, t.chaine, pixels_par_module), cas.format);
        EXPECT_TRUE(l.valide);
        EXPECT_EQ(l.texte, attendu);
        // Plain Code 128 would give the same characters under another identifier, so the text
        // alone cannot show that the leading FNC1 was drawn.
        if (cas.symbologie == 12) {
            EXPECT_EQ(l.symbole, "]C1"); // read as GS1, FNC1 first
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Symbologies, Lecture, ::testing::ValuesIn(lectures), veldarix::nom_de_cas{});

// One datum to measure: motif builds the expected bars and spaces, one letter for each, from
// reelle and not from donnee, so that digits added or signs dropped by the transcription are
// counted.
struct cas_motif {
    int symbologie;
    const char* donnee;
    bool q;
    int n;
    std::string (*motif)(const std::u32string& reelle);
};

const cas_motif motifs[] = {
    {15, "1234567", false, 1, msi},
    {15, "80523", true, 0, msi},
    {15, "9876543210", false, 0, msi},
    {22, "123-456", true, 0, msi},
    {22, "1234566", false, 0, msi},
    {6, "1234", false, 1, deux_sur_cinq_industriel},
    {6, "9876543210", true, 0, deux_sur_cinq_industriel},
    {16, "1234", false, 1, entrelace},
    {16, "12345", true, 0, entrelace},
    {16, "7", false, 0, entrelace},
    {18, "123456", false, 0, entrelace},
    {18, "1234562", true, 0, entrelace},
};

// Found by GoogleTest through the argument's type; it must stay in the namespace of cas_motif.
void PrintTo(const cas_motif& cas, std::ostream* os) {
    *os << cas.symbologie << " " << cas.donnee << (cas.q ? " q" : "") << " n" << cas.n;
}

class Motif : public ::testing::TestWithParam<cas_motif> {};

TEST_P(Motif, RenderedWidthsFollowTheStandardModulePattern) {
    const auto& cas = GetParam();
    const transcription t = transcrit(cas.symbologie, cas.donnee, cas.q, cas.n, "");
    ASSERT_EQ(t.code, 0);
    std::vector<int> attendu;
    // W is a wide element of 3 modules, any other letter a narrow one of 1.
    for (char e : cas.motif(t.reelle))
        attendu.push_back(e == 'W' ? 3 : 1);
    for (const police& p : polices_de(cas.symbologie)) {
        SCOPED_TRACE(p.nom.toStdString() + " " + veldarix::vers_utf8(t.chaine));
        const image_grise image = rend_chaine(p, t.chaine, pixels_par_module);
        std::vector<int> modules;
        // The runs are measured along a single pixel row, the one that the rendering gives as
        // crossing the bars.
        for (int suite : suites_ligne(image, image.ligne_barres)) {
            // The division below rounds down: a run of 10 pixels would count as 3 modules like one
            // of 9, and only this remainder of 1 shows the error.
            EXPECT_EQ(suite % pixels_par_module, 0);
            modules.push_back(suite / pixels_par_module);
        }
        // Whole lists are compared, so a missing, extra or misplaced element fails as well as a
        // wrong width.
        EXPECT_EQ(modules, attendu);
    }
}

// The prefix can be the same as for the readings, because the suite name Motif keeps the full test
// names apart.
INSTANTIATE_TEST_SUITE_P(Symbologies, Motif, ::testing::ValuesIn(motifs), veldarix::nom_de_cas{});

} // namespace
