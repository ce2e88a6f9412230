// The printed size: the result printed at 100 % through the platform's printer (a PDF file), then
// rendered at 1200 dots per inch by poppler, holds bars as wide as the output window's millimetre
// field says, within a tenth of a millimetre.

#include "outils_sortie.hpp"
#include "tests/support/captures.hpp"

#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QProcess>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace dessin = dessin_code_barres;
namespace sf = w_sorties_fonctions;

constexpr int points_par_pouce_rendu = 1200;
constexpr double marge_mm = 10;

struct cas_impression {
    const char* nom;
    std::int64_t codage;
    const char* donnee;
    const char* police;
    double corps;
    double facteur;
    bool largeur; // the field is the width of the bars; else only the height is checked
};

// The size factors are those that the create-one pane gives these bodies: the X dimension of the
// font at that body over 13 mils. The generic width is the font's advances at the body: the ink runs
// over all of it when the string has no blank quiet zone at its ends (Code 128, MSI and GS1-128
// here; ITF-14, whose bearer frame holds its quiet zones). The ITF-14 table gives the height of the
// bearer frame.
const cas_impression impressions[] = {
    {"ean13", 1, "400638133393", "EanT36N", 36, 48.0 / 3600 * 1000 / 13 * 100, true},
    {"ean8_48", 2, "9638507", "EanT48N", 48, 48.0 / 3600 * 1000 / 13 * 100, true},
    {"code128", 8, "ABC123456def", "C128T36N", 50, 100, true},
    {"gs1_128", 12, "(01)0345312000001(17)251231", "Ean128T90N", 127, 127.0 * 100 / 90, true},
    {"msi", 15, "1234567", "MsiT36N", 50, 100, true},
    {"itf14", 13, "1234567890123", "ItfT120N", 120, 100, false},
    {"itf14_75", 13, "1234567890123", "ItfT75N", 75, 62.5, true},
};

// Drawing pixels: the result is drawn at its printed size on the screen, so many pixels a point.
double pixels_par_point() {
    return dessin::pixels_par_point(sf::dessin_police_cb);
}

// A length of the drawing in millimetres.
double mm(std::int64_t pixels) {
    return double(pixels) / pixels_par_point() * 25.4 / 72;
}

// Prints the drawn result on a page of its size plus margins; answers the page width in mm.
QString imprime(const QString& fichier) {
    QPrinter imprimante(QPrinter::HighResolution);
    imprimante.setOutputFormat(QPrinter::PdfFormat);
    imprimante.setOutputFileName(fichier);
    imprimante.setFullPage(true);
    const double largeur = mm(dessin::sortie_largeur) + 2 * marge_mm;
    const double hauteur = mm(dessin::sortie_hauteur) + 2 * marge_mm;
    imprimante.setPageSize(QPageSize(QSizeF(largeur, hauteur), QPageSize::Millimeter));
    imprimante.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter peintre(&imprimante);
    // 100 %: the drawing at the size it has on the screen, one point for one point on paper.
    const double echelle = imprimante.resolution() / 72.0 / pixels_par_point();
    peintre.scale(echelle, echelle);
    peintre.translate(marge_mm / 25.4 * 72 * pixels_par_point(), marge_mm / 25.4 * 72 * pixels_par_point());
    dessin::dessine_chaine(peintre, sf::w_sortie_type_dessin_sortie);
    peintre.end();
    return fichier;
}

// Renders a one-dot row (or column) of the printed page across the bars with poppler, and answers the
// extent in mm from its first to its last dark dot.
double encre_mm(const QString& pdf, bool ligne) {
    const double page_mm = mm(ligne ? dessin::sortie_largeur : dessin::sortie_hauteur) + 2 * marge_mm + 2;
    const int longueur = int(page_mm / 25.4 * points_par_pouce_rendu);
    const int travers =
        int((marge_mm + mm(ligne ? dessin::sortie_hauteur : dessin::sortie_largeur) * (ligne ? 0.3 : 0.5)) /
            25.4 * points_par_pouce_rendu);
    const QString bande = pdf + ".bande";
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm",
                   {"-r", QString::number(points_par_pouce_rendu), "-gray", "-singlefile", "-x",
                    QString::number(ligne ? 0 : travers), "-y", QString::number(ligne ? travers : 0), "-W",
                    QString::number(ligne ? longueur : 1), "-H", QString::number(ligne ? 1 : longueur), pdf,
                    bande});
    EXPECT_TRUE(pdftoppm.waitForFinished(60000));
    EXPECT_EQ(pdftoppm.exitCode(), 0) << pdftoppm.readAllStandardError().toStdString();
    const QImage image(bande + ".pgm");
    QFile::remove(bande + ".pgm");
    EXPECT_FALSE(image.isNull());
    int premier = -1, dernier = -1;
    for (int i = 0; i < longueur && !image.isNull(); ++i)
        if (qGray(ligne ? image.pixel(std::min(i, image.width() - 1), 0)
                        : image.pixel(0, std::min(i, image.height() - 1))) < 128) {
            if (premier < 0)
                premier = i;
            dernier = i;
        }
    return premier < 0 ? 0 : double(dernier - premier + 1) / points_par_pouce_rendu * 25.4;
}

double valeur(const QLineEdit& champ) {
    return champ.text().replace(',', '.').toDouble();
}

void PrintTo(const cas_impression& c, std::ostream* os) {
    *os << c.nom;
}

class Impression : public SortieEnPolice, public ::testing::WithParamInterface<cas_impression> {};

TEST_P(Impression, PrintedBarsAreAsWideAsTheMillimetreField) {
    const cas_impression& c = GetParam();
    dessine_en_police(c.police, c.corps, c.facteur, c.codage, c.donnee);
    ASSERT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
    const cl_cc_sortie& cc = *w_sortie_locale().cc_sortie();
    const QString base =
        QDir(veldarix::test::dossier_captures()).filePath(QString("impression_%1").arg(c.nom));
    imprime(base + ".pdf");
    if (c.largeur) {
        const double encre = encre_mm(base + ".pdf", true);
        EXPECT_NEAR(encre, valeur(*cc.tf_largeur()), 0.1) << "printed " << encre << " mm wide";
    } else {
        const double encre = encre_mm(base + ".pdf", false);
        EXPECT_NEAR(encre, valeur(*cc.tf_hauteur()), 0.1) << "printed " << encre << " mm high";
    }
}

INSTANTIATE_TEST_SUITE_P(Sortie, Impression, ::testing::ValuesIn(impressions),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
} // namespace essais_sortie
