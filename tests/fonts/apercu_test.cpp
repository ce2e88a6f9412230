// One picture per font family at its smallest body, at 300 dots per inch, in the build tree; the same
// strings read back where a decoder knows the symbology, and set at sizes that fall between pixels
// with no light seam inside their black areas.

#include "decodage.hpp"
#include "rendu.hpp"

#include <QDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace veldarix;

namespace {

struct apercu {
    const char* police;
    std::u32string chaine;
    ZXing::BarcodeFormat format;
    const char* attendu; // what the decoder must read; empty: no decoder knows the symbology
};

// Dots per module at 300 dots per inch at the nominal body.
int points_par_module(const tables_glyphes::police& p) {
    return int(std::lround(p.module * 300.0 / 72.0 * p.corps / p.unites_em));
}

using ZXing::BarcodeFormat;

const apercu apercus[] = {
    {"C39T24L", U"<*CODE-39.$/+%*>", BarcodeFormat::Code39, "CODE-39.$/+%"},
    {"C39T12N", U"<#CODE_39R#>", BarcodeFormat::Code39, "CODE 39R"},
    {"CodT24L", U"<A1234-$:/.+B>", BarcodeFormat::Codabar, "A1234-$:/.+B"},
    {"CodT12N", U"<c40156d>", BarcodeFormat::Codabar, "C40156D"},
    {"MsiT24L", U"ç<12345674>ç", BarcodeFormat::None, ""},
    {"MsiT12N", U"ç<1234566>ç", BarcodeFormat::None, ""},
    {"S25T24L", U"ç<12348>ç", BarcodeFormat::None, ""},
    {"S25T12N", U"ç<12348>ç", BarcodeFormat::None, ""},
    {"E25T24L", U"ç<à8S>ç", BarcodeFormat::ITF, "012348"},
    {"E25T12N", U"ç<-Eñ>ç", BarcodeFormat::None, ""},
    {"ItfT75N", U"<-E[q}-B>", BarcodeFormat::ITF, "12345678901231"},
    {"EanT30L", U"4:AKGDSL=XXX^XV:>", BarcodeFormat::EAN13, "4006381333931"},
    {"EanT30R", U"(:AKGDSL=XXX^XV:", BarcodeFormat::EAN13, "4006381333931"},
    {"EanT30G", U"(:AKGDSL=XXX^XV:", BarcodeFormat::EAN13, "4006381333931"},
    {"EanT18N", U"(:AKGDSL=XXX^XV:", BarcodeFormat::EAN13, "4006381333931"},
    {"UpcT30L", U"0:LCDOPG/5?b@c;", BarcodeFormat::UPCE, "01234565 12"},
    {"C128T24A", U"áABòêúä", BarcodeFormat::Code128, "AB"},
    {"C128T24B", U"àABúêòä", BarcodeFormat::Code128, "AB"},
    {"C128T24C", U"â,BXíîòä", BarcodeFormat::Code128, "123456"},
    {"C128T12N", U"çâ,BXíîòäç", BarcodeFormat::Code128, "123456"},
    {"Ean128T56N", U"çâ,BXíîòäç", BarcodeFormat::Code128, "123456"},
};

class Apercu : public ::testing::TestWithParam<apercu> {};

TEST_P(Apercu, PictureAtTheSmallestBodyAndItsReading) {
    const auto& a = GetParam();
    const auto& p = tables_glyphes::police_nommee(a.police);
    const image_grise image = rend_chaine(p, a.chaine, points_par_module(p));
    const QString dossier = QStringLiteral(VELDARIX_APERCUS);
    QDir().mkpath(dossier);
    EXPECT_TRUE(enregistre_png(image, dossier + "/" + a.police + ".png"));
    if (a.format != BarcodeFormat::None) {
        const lecture l = decode(image, a.format);
        EXPECT_TRUE(l.valide);
        EXPECT_EQ(l.texte, a.attendu);
    }
}

// A renderer that places glyphs between pixels and lays their masks over each other shows a light
// hairline wherever two pieces of one black area meet there (the bearer frame of ITF-14 between two
// glyphs, two contours of one glyph). Odd sizes and a start between pixels put every join off the grid.
TEST_P(Apercu, NoSeamInBlackAreasBetweenPixels) {
    const auto& a = GetParam();
    const auto& p = tables_glyphes::police_nommee(a.police);
    constexpr int fin = 8, marge = 4;
    for (const double pixels_par_module : {1.37, 2.5, 4.8}) {
        const image_grise image = rend_chaine_fine(p, a.chaine, pixels_par_module, 0.3, marge, true);
        const image_grise reference =
            rend_chaine_fine(p, a.chaine, pixels_par_module * fin, 0.3 * fin, marge * fin, false);
        const auto clairs = pixels_clairs_dans_le_noir(image, reference, fin);
        EXPECT_TRUE(clairs.empty()) << clairs.size() << " light pixels at " << pixels_par_module
                                    << " pixels a module, the first at (" << clairs.front().x << ", "
                                    << clairs.front().y << "), grey " << clairs.front().gris;
    }
}

INSTANTIATE_TEST_SUITE_P(Familles, Apercu, ::testing::ValuesIn(apercus),
                         [](const auto& info) { return std::string(info.param.police); });

} // namespace
