// What "veldarix -s U8 10 <parameter> <data>..." prints, set in the barcode font of its symbology
// and read back by a decoder, gives the data again.

#include "../fonts/decodage.hpp"
#include "../fonts/rendu.hpp"
#include "processus_veldarix.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace veldarix;

namespace {

// Runs the program once per table row, renders each line it prints in that row's barcode font, and
// decodes the image in the expected symbology. A string passes only if the decoder accepts it and
// reads the expected text.
class aller_retour_polices : public processus_veldarix {};

using ZXing::BarcodeFormat;

struct cas {
    const char* parametre;
    QStringList donnees;
    const char* police;
    BarcodeFormat format;
    QStringList lus; // what the decoder reads for each datum
};

// Pixels per module at 300 dpi, rounded to a whole number: a module of 100 units in a 1000-unit em
// at 24 points gives 10.
int points_par_module(const tables_glyphes::police& p) {
    return int(std::lround(p.module * 300.0 / 72.0 * p.corps / p.unites_em));
}

TEST_F(aller_retour_polices, chaines_de_la_ligne_de_commande_relues) {
    // The text read can differ from the datum: "A§32B" comes back with a space (character 32), and
    // EAN-13 and ITF gain a check digit, so 400638133393 reads as 4006381333931.
    const cas table[] = {
        {"P0300*", {"CODE-39", "A§32B"}, "C39T24L", BarcodeFormat::Code39, {"CODE-39", "A B"}},
        {"P1400AB", {"1234", "40156"}, "CodT24L", BarcodeFormat::Codabar, {"A1234B", "A40156B"}},
        {"P0110",
         {"400638133393", "978020137962"},
         "EanT30L",
         BarcodeFormat::EAN13,
         {"4006381333931", "9780201379624"}},
        {"P0800", {"AB123456", "Veldarix-6"}, "C128T12N", BarcodeFormat::Code128, {"AB123456", "Veldarix-6"}},
        {"P1310", {"1234567890123"}, "ItfT75N", BarcodeFormat::ITF, {"12345678901231"}},
    };
    for (const cas& c : table) {
        const issue_processus issue =
            lance(QStringList{QStringLiteral("-s"), QStringLiteral("U8"), QStringLiteral("10"),
                              QString::fromLatin1(c.parametre)} +
                  c.donnees);
        ASSERT_EQ(issue.code, 0) << c.parametre;
        const QStringList chaines = QString::fromUtf8(issue.sortie).split(u'\n');
        // Output must not end with a newline, since split would then add an empty string. Equal
        // sizes also keep c.lus[i] within bounds below.
        ASSERT_EQ(chaines.size(), c.lus.size()) << c.parametre;
        const auto& police = tables_glyphes::police_nommee(QString::fromLatin1(c.police));
        for (qsizetype i = 0; i < chaines.size(); ++i) {
            const image_grise image =
                rend_chaine(police, chaines[i].toStdU32String(), points_par_module(police));
            const lecture l = decode(image, c.format);
            EXPECT_TRUE(l.valide) << c.parametre << " " << chaines[i].toStdString();
            EXPECT_EQ(l.texte, c.lus[i].toStdString()) << c.parametre << " " << chaines[i].toStdString();
        }
    }
}

} // namespace
