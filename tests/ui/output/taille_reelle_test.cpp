// The barcode on the screen at its printed size: the bars drawn on the output canvas, measured in device
// pixels and converted at the screen's resolution (its logical dots per inch times its device pixel
// ratio, as Qt sets a font given in points), are as wide as the output window's millimetre field says.
// Run at 96 dpi with the other output tests, and in test entries of their own on a screen of 192 logical
// dpi and on one of device pixel ratio 2 (VELDARIX_DPI_ATTENDU says which resolution the entry set).

#include "outils_sortie.hpp"

#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QLineEdit>

#include <algorithm>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace dessin = dessin_code_barres;
namespace sf = w_sorties_fonctions;

struct cas_taille {
    const char* nom;
    std::int64_t codage;
    const char* donnee;
    const char* police;
    double corps;
    double facteur;
};

// Strings whose ink runs over the whole advance of the font string (no blank quiet zone at their ends),
// so that the ink's extent is the width the field gives; the size factors are the create-one pane's.
const cas_taille tailles[] = {
    {"ean13", 1, "400638133393", "EanT36N", 36, 48.0 / 3600 * 1000 / 13 * 100},
    {"code128", 8, "ABC123456def", "C128T36N", 50, 100},
    {"msi", 15, "1234567", "MsiT36N", 36, 100},
    {"gs1_128", 12, "(01)0345312000001(17)251231", "Ean128T90N", 90, 100},
};

void PrintTo(const cas_taille& c, std::ostream* os) {
    *os << c.nom;
}

double valeur(const QLineEdit& champ) {
    return champ.text().replace(',', '.').toDouble();
}

class TailleReelle : public SortieEnPolice, public ::testing::WithParamInterface<cas_taille> {};

TEST_P(TailleReelle, DrawnBarsMeasureTheMillimetreField) {
    const cas_taille& c = GetParam();
    dessine_en_police(c.police, c.corps, c.facteur, c.codage, c.donnee);
    cl_w_sortie& w = w_sortie_locale();
    ASSERT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
    // Room for the whole drawing.
    w.resize(std::max<int>(cl_w_sortie::largeur_dessin, int(dessin::sortie_largeur) + 40),
             std::max<int>(cl_w_sortie::hauteur_dessin, int(dessin::sortie_hauteur) + 200));
    w.show();
    canvas_sortie& canvas = *w.canvas_cb();
    const QImage image = canvas.grab().toImage();
    const double ratio = image.devicePixelRatio();
    const double dpi = canvas.logicalDpiY() * ratio;
    if (const QByteArray attendu = qgetenv("VELDARIX_DPI_ATTENDU"); !attendu.isEmpty()) {
        ASSERT_EQ(dpi, attendu.toDouble()) << "the screen this entry asked for";
    }

    // The ink along a row through the middle of the bars.
    const int y = int(double(dessin::sortie_hauteur) / 2 * ratio);
    int premier = -1, dernier = -1;
    for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 128) {
            if (premier < 0)
                premier = x;
            dernier = x;
        }
    ASSERT_GE(premier, 0) << "no ink";
    ASSERT_LT(dernier, image.width() - 1) << "the drawing runs past the canvas";
    const double encre_mm = double(dernier - premier + 1) / dpi * 25.4;
    const double champ_mm = valeur(*w.cc_sortie()->tf_largeur());
    RecordProperty("encre_mm", QString::number(encre_mm, 'f', 2).toStdString());
    RecordProperty("champ_mm", QString::number(champ_mm, 'f', 1).toStdString());
    // A device pixel at each end, and the field's rounding to a tenth.
    EXPECT_NEAR(encre_mm, champ_mm, 2 * 25.4 / dpi + 0.05)
        << "drawn " << encre_mm << " mm wide (" << dernier - premier + 1 << " device pixels at " << dpi
        << " dpi), " << encre_mm / champ_mm * 100 << " % of the field";
    enregistre_capture(image, QString("taille_reelle_%1_%2dpi").arg(c.nom).arg(dpi));
}

INSTANTIATE_TEST_SUITE_P(Sortie, TailleReelle, ::testing::ValuesIn(tailles),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace essais_sortie
