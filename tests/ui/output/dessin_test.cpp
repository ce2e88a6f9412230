// The barcode drawn at true size, one symbology of each font family: the drawing type, the measured
// size against the font's own advances, the millimetre fields, the canvas picture (highlight exactly
// over the measured extent, ink from the left edge), and the drawn bars read back by zxing-cpp or
// compared with the standard's module pattern.

#include "decodage.hpp"
#include "motifs.hpp"
#include "outils_sortie.hpp"
#include "rendu.hpp"
#include "tables_glyphes.hpp"

#include "transcription/transcription_partage.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <cmath>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace dessin = dessin_code_barres;
namespace sf = w_sorties_fonctions;
using ZXing::BarcodeFormat;

const QColor fond(0xF1, 0xF1, 0xF1);

struct cas_famille {
    const char* famille;
    std::int64_t codage;
    const char* donnee;
    std::int64_t n;
    const char* s;
    const char* police;
    double corps;
    BarcodeFormat format; // None: compared with the module pattern
    const char* lu;       // what the decoder reads
    std::string (*motif)(const std::u32string& reelle);
    const char* hauteur_mm;
};

const cas_famille familles[] = {
    {"Ean", 1, "400638133393", 0, "", "EanT36N", 36, BarcodeFormat::EAN13, "4006381333931", nullptr, "12,7"},
    {"Upc", 4, "03600029145", 0, "", "UpcT36L", 36, BarcodeFormat::UPCA, "036000291452", nullptr, "12,7"},
    {"C39", 3, "ABC-1234", 0, "*", "C39T36N", 36, BarcodeFormat::Code39, "ABC-1234", nullptr, "12,7"},
    {"Cod", 14, "40156", 0, "AB", "CodT36N", 36, BarcodeFormat::Codabar, "A40156B", nullptr, "12,7"},
    {"E25", 7, "123456", 0, "", "E25T36N", 36, BarcodeFormat::ITF, "123456", nullptr, "12,7"},
    {"Itf", 13, "1234567890123", 0, "", "ItfT120N", 120, BarcodeFormat::ITF, "12345678901231", nullptr,
     "41,4"},
    {"S25", 6, "1234", 1, "", "S25T36N", 36, BarcodeFormat::None, nullptr, deux_sur_cinq_industriel, "12,7"},
    {"Msi", 15, "1234567", 1, "", "MsiT36N", 36, BarcodeFormat::None, nullptr, msi, "12,7"},
    {"C128", 8, "ABC123456def", 0, "", "C128T36N", 36, BarcodeFormat::Code128, "ABC123456def", nullptr,
     "12,7"},
    {"Ean128", 12, "(01)0345312000001(17)251231(10)AB12", 0, "", "Ean128T90N", 90, BarcodeFormat::Code128,
     "01034531200000111725123110AB12", nullptr, "31,8"},
};

void PrintTo(const cas_famille& c, std::ostream* os) {
    *os << c.famille;
}

// The width of the font string from the font's own advances, in points.
double largeur_avances(const QString& nom, const QString& chaine, double corps) {
    const tables_glyphes::police& p = tables_glyphes::police_nommee(nom);
    long unites = 0;
    for (const char32_t c : chaine.toStdU32String()) {
        const tables_glyphes::glyphe* g = tables_glyphes::trouve(p, c);
        EXPECT_NE(g, nullptr);
        if (g)
            unites += long(g->modules(p.legende != "N")) * p.module;
    }
    return double(unites) * corps / p.unites_em;
}

// A module pattern as element widths in modules.
std::vector<int> largeurs_modules(const std::string& motif) {
    std::vector<int> largeurs;
    for (const char e : motif)
        largeurs.push_back(e == 'W' ? 3 : 1);
    return largeurs;
}

// The canvas as drawn at that pixel ratio, on white with a margin of whole pixels around it.
QImage rendu_canvas(canvas_sortie& canvas, qreal ratio, int marge) {
    QImage dessin((QSizeF(canvas.size()) * ratio).toSize(), QImage::Format_RGB32);
    dessin.setDevicePixelRatio(ratio);
    canvas.render(&dessin);
    dessin.setDevicePixelRatio(1);
    QImage image(dessin.size() + QSize(2 * marge, 2 * marge), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(marge, marge, dessin);
    return image;
}

image_grise en_gris(const QImage& image) {
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    image_grise r;
    r.largeur = gris.width();
    r.hauteur = gris.height();
    for (int y = 0; y < gris.height(); ++y)
        r.pixels.insert(r.pixels.end(), gris.constScanLine(y), gris.constScanLine(y) + gris.width());
    return r;
}

bool encre(QRgb p) {
    return qGray(p) < 128;
}

class DessinFamille : public Sortie, public ::testing::WithParamInterface<cas_famille> {
  protected:
    void SetUp() override {
        Sortie::SetUp();
        const cas_famille& c = GetParam();
        enregistre_police(c.police);
        hote.pane.nom_police = c.police;
        hote.pane.corps = c.corps;
        hote.pane.legende = QString(c.police).endsWith('L') ? 1 : 0;
        t = transcrit(c.codage, c.donnee, false, c.n, c.s);
        transcription_partage::numero_codage_appli = c.codage;
        dessin::chaine_cb_a_dessiner = t.chaine;
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
        sf::w_sortie_dimensionne_dessine_sortie();
    }
    void TearDown() override {
        transcription_partage::numero_codage_appli = 1;
        Sortie::TearDown();
    }
    transcription t;
};

TEST_P(DessinFamille, SizeFollowsAdvancesFieldsTheRules) {
    const cas_famille& c = GetParam();
    ASSERT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
    EXPECT_EQ(dessin::sortie_nb_lignes, 1);
    // On the screen a point is 96 / 72 logical pixels.
    const double pixels_par_point = dessin::pixels_par_point(sf::dessin_police_cb);
    EXPECT_EQ(pixels_par_point, w_sortie_locale().canvas_cb()->logicalDpiY() / 72.0);
    EXPECT_EQ(dessin::sortie_hauteur, std::int64_t(c.corps * pixels_par_point)) << "one body per line";
    const double avances = largeur_avances(c.police, t.chaine, c.corps);
    EXPECT_NEAR(double(dessin::sortie_largeur), avances * pixels_par_point, 1.0);
    cl_cc_sortie& cc = *w_sortie_locale().cc_sortie();
    const QString largeur = cc.tf_largeur()->text();
    // The font's advances, not the drawing cut to whole points.
    EXPECT_NEAR(dessin::calcule_largeur_cb(), avances * 25.4 / 72, 1e-9);
    EXPECT_NEAR(QString(largeur).replace(',', '.').toDouble(), avances * 25.4 / 72, 0.05 + 1e-9);
    EXPECT_EQ(cc.tf_hauteur()->text(), c.hauteur_mm);
    EXPECT_TRUE(cc.tf_largeur()->isEnabled());
    EXPECT_EQ(w_sortie_globale().cc_sortie()->tf_largeur()->text(), largeur);
}

TEST_P(DessinFamille, HighlightIsTheMeasureInkFromTheLeft) {
    const cas_famille& c = GetParam();
    cl_w_sortie& w = w_sortie_locale();
    w.resize(std::max<int>(cl_w_sortie::largeur_dessin, int(dessin::sortie_largeur) + 20),
             std::max<int>(cl_w_sortie::hauteur_dessin, int(dessin::sortie_hauteur) + 150));
    w.show();
    dessin::cb_selectionne = true;
    const QImage image = w.canvas_cb()->grab().toImage();
    ASSERT_EQ(image.size(), w.canvas_cb()->size());
    const QRect mesure(0, 0, int(dessin::sortie_largeur), int(dessin::sortie_hauteur));
    // The measured size is cut to whole points: the last fraction of a point of ink may show just
    // beyond it, never further.
    const QRect avec_fraction = mesure.adjusted(0, 0, 1, 1);
    int hors = 0, blancs = 0, premiere_encre = image.width();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (!avec_fraction.contains(x, y))
                hors += QColor(p) != fond;
            else if (mesure.contains(x, y))
                blancs += QColor(p) == fond;
            if (encre(p))
                premiere_encre = std::min(premiere_encre, x);
        }
    EXPECT_EQ(hors, 0) << "nothing drawn beyond the measured extent";
    EXPECT_EQ(blancs, 0) << "the highlight covers the whole measured extent";
    EXPECT_LE(premiere_encre, 1);
    enregistre_capture(image, QString("dessin_%1").arg(c.famille));
}

TEST_P(DessinFamille, DrawnBarsReadBack) {
    const cas_famille& c = GetParam();
    cl_w_sortie& w = w_sortie_locale();
    w.resize(int(dessin::sortie_largeur) + 20, int(dessin::sortie_hauteur) + 150);
    w.show(); // a hidden window lays out its canvas when it is shown
    // Six pixels a module, as a printer at a usual resolution would give.
    const tables_glyphes::police& p = tables_glyphes::police_nommee(c.police);
    const double pixels_module =
        double(p.module) * c.corps / p.unites_em * dessin::pixels_par_point(sf::dessin_police_cb);
    const qreal ratio = 6 / pixels_module;
    const int marge = 60;
    const image_grise image = en_gris(rendu_canvas(*w.canvas_cb(), ratio, marge));
    if (c.format != BarcodeFormat::None) {
        const lecture l = decode(image, c.format);
        EXPECT_TRUE(l.valide);
        EXPECT_EQ(l.texte, c.lu);
        return;
    }
    const int ligne = marge + int(double(dessin::sortie_hauteur) / 4 * ratio);
    std::vector<int> modules;
    for (const int suite : suites_ligne(image, ligne))
        modules.push_back(int(std::lround(suite / 6.0)));
    EXPECT_EQ(modules, largeurs_modules(c.motif(t.reelle)));
}

INSTANTIATE_TEST_SUITE_P(Familles, DessinFamille, ::testing::ValuesIn(familles),
                         [](const auto& info) { return std::string(info.param.famille); });

// Run with QT_SCALE_FACTOR=2 (its own test entry): the same drawing, twice as many pixels.
class DessinRatio2 : public Sortie {
  protected:
    void SetUp() override {
        if (QGuiApplication::primaryScreen()->devicePixelRatio() != 2)
            GTEST_SKIP() << "needs a device pixel ratio of 2";
        Sortie::SetUp();
    }
};

TEST_F(DessinRatio2, TheCanvasPictureAndTheDragPictureDouble) {
    enregistre_police("C128T36N");
    hote.pane.nom_police = "C128T36N";
    dessin::chaine_cb_a_dessiner = transcrit(8, "ABC123456def").chaine;
    w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
    sf::w_sortie_dimensionne_dessine_sortie();
    sf::w_sortie_montrer(2);
    dessin::cb_selectionne = true;
    canvas_sortie& canvas = *w_sortie_locale().canvas_cb();
    const QImage image = canvas.grab().toImage();
    EXPECT_EQ(image.size(), canvas.size() * 2);
    const int largeur = int(dessin::sortie_largeur) * 2;
    // The highlight ends with the measured width, in device pixels.
    EXPECT_NE(image.pixelColor(largeur - 1, 1), fond);
    EXPECT_EQ(image.pixelColor(largeur + 2, 1), fond);
    EXPECT_EQ(image.pixelColor(largeur + 2, int(dessin::sortie_hauteur) * 2 - 2), fond);
    EXPECT_EQ(dessin::dessin_a_draguer.size(), QSize(largeur, int(dessin::sortie_hauteur) * 2));
    EXPECT_EQ(dessin::dessin_a_draguer.devicePixelRatio(), 2);
    enregistre_capture(image, "dessin_ratio_2");
}

} // namespace
} // namespace essais_sortie
