// The catalogue's example pictures are real symbols: each picture of the program's resources, at 1x and
// at 2x, is cut into its symbols, and each symbol is read back with zxing-cpp, or, for the symbologies
// that it does not know, its bars and spaces are compared with the module pattern of the standard.
#include "decodage.hpp"
#include "motifs.hpp"

#include "tests/support/impression_qt.hpp"
#include "transcription/classe_objet_transcripteur.hpp"
#include "ui/artwork/dessins/exemples_codages.hpp"
#include "ui/artwork/images.hpp"
#include "ui/symbologies/catalogue_codages.hpp"

#include <gtest/gtest.h>

#include <QSet>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace veldarix;
using ZXing::BarcodeFormat;

namespace {

// What a symbol must read as: a zxing format and text, or a module pattern of the data really encoded.
struct lecture_attendue {
    // A filled motif takes precedence over format and texte. With a format and a null texte, the
    // expected text is the string the transcriber says it really encodes.
    BarcodeFormat format = BarcodeFormat::None;
    const char* texte = nullptr;
    std::function<std::string(const std::u32string&)> motif;
};

// motif is left empty, which sends the symbol to the zxing-cpp reader.
lecture_attendue zxing(BarcodeFormat format, const char* texte) {
    return {format, texte, {}};
}

lecture_attendue motif(std::string (*f)(const std::u32string&)) {
    return {BarcodeFormat::None, nullptr, f};
}

// Keyed by image name, with one entry per symbol from top to bottom, the order in which the
// picture is cut: ean_14 has an ITF symbol above a Code 128 one.
const std::map<std::string, std::vector<lecture_attendue>> attendus{
    {"ean_13", {zxing(BarcodeFormat::EAN13, "4006381333931")}},
    {"ean_isbn", {zxing(BarcodeFormat::EAN13, "9782070368228")}},
    {"ean_8", {zxing(BarcodeFormat::EAN8, "96385074")}},
    {"ean_14",
     {zxing(BarcodeFormat::ITF, "15400141288763"), zxing(BarcodeFormat::Code128, "0115400141288763")}},
    {"c39", {zxing(BarcodeFormat::Code39, "ABC-39")}},
    {"c39_cip", {zxing(BarcodeFormat::Code39, "3400935"), zxing(BarcodeFormat::Code39, "3400930000014")}},
    {"c39_pzn", {zxing(BarcodeFormat::Code39, "-1234562"), zxing(BarcodeFormat::Code39, "-12345678")}},
    {"c39_ital", {zxing(BarcodeFormat::Code39, "0CSSBD")}},
    {"upc_a", {zxing(BarcodeFormat::UPCA, "036000291452")}},
    {"upc_e", {zxing(BarcodeFormat::UPCE, "01234565")}},
    {"c25ne", {motif(deux_sur_cinq_industriel)}},
    {"c25e", {zxing(BarcodeFormat::ITF, "123456")}},
    {"c25e_itf", {zxing(BarcodeFormat::ITF, "15400141288763")}},
    {"cs", {zxing(BarcodeFormat::ITF, "123456")}},
    {"cs_ciphr", {motif(entrelace)}},
    {"c128_o", {zxing(BarcodeFormat::Code128, "ABc1234")}},
    {"c128_a", {zxing(BarcodeFormat::Code128, "CODE A")}},
    {"c128_b", {zxing(BarcodeFormat::Code128, "Code B")}},
    {"c128_c", {zxing(BarcodeFormat::Code128, "12345678")}},
    {"c128_ean_GS1", {zxing(BarcodeFormat::Code128, "0115400141288763")}},
    {"c128_cip", {zxing(BarcodeFormat::Code128, nullptr), zxing(BarcodeFormat::Code128, nullptr)}},
    {"codabar", {zxing(BarcodeFormat::Codabar, "A40156B")}},
    {"msi", {motif(msi)}},
    {"msi_apb", {motif(msi)}},
};

// Transcribes the sample with the picture's own settings and returns the string really encoded,
// which can differ from the data typed. The check is an EXPECT because ASSERT cannot be used in a
// function that returns a value.
std::u32string reelle(const images::symbole_exemple& s) {
    classe_objet_transcripteur t;
    t.init_numero_codage = s.numero_codage;
    t.init_demande_reserves = s.reserves;
    t.init_nb_car_controle = s.controle;
    t.chaine_speciale = depuis_utf8(s.speciale);
    EXPECT_TRUE(t.transcrit(texte::depuis_utf8(s.donnee))) << s.donnee;
    return t.retour_chaine_reelle;
}

image_grise en_gris(const QImage& image) {
    const QImage gris = image.convertToFormat(QImage::Format_Grayscale8);
    image_grise g;
    g.largeur = gris.width();
    g.hauteur = gris.height();
    for (int y = 0; y < gris.height(); ++y) {
        // Copied row by row, because QImage may pad its lines to a multiple of four bytes. Only
        // the width is taken, so pixel (x, y) lies at y * largeur + x, as the functions below
        // assume.
        const uchar* ligne = gris.constScanLine(y);
        g.pixels.insert(g.pixels.end(), ligne, ligne + gris.width());
    }
    return g;
}

// Grey 128 counts as paper and 127 as ink; suites applies the same threshold.
bool rangee_blanche(const image_grise& g, int y) {
    const auto debut = g.pixels.begin() + static_cast<std::ptrdiff_t>(y) * g.largeur;
    return std::all_of(debut, debut + g.largeur, [](std::uint8_t p) { return p >= 128; });
}

// The picture cut at its widest white gaps between ink, one band per symbol, white margins kept.
std::vector<image_grise> symboles(const image_grise& g, int nombre) {
    // debut is the first white row and fin the first ink row after it, so the height is fin -
    // debut.
    struct trou {
        int debut, fin;
    };
    std::vector<trou> trous;
    int premiere_encre = -1, derniere_encre = -1;
    for (int y = 0; y < g.hauteur; ++y) {
        if (rangee_blanche(g, y))
            continue;
        // A gap is recorded when ink resumes, which leaves out the margins above the first ink and
        // below the last. Ink at row 10 and next at row 15 gives {11, 15}, four rows high.
        if (derniere_encre >= 0 && y > derniere_encre + 1)
            trous.push_back({derniere_encre + 1, y});
        if (premiere_encre < 0)
            premiere_encre = y;
        derniere_encre = y;
    }
    std::sort(trous.begin(), trous.end(), [](trou a, trou b) { return a.fin - a.debut > b.fin - b.debut; });
    // nombre symbols need nombre - 1 cuts, so a single symbol keeps the whole picture. nombre must
    // be at least 1 and the picture must hold that many gaps, since resize would fill up with {0,
    // 0}.
    trous.resize(static_cast<std::size_t>(nombre - 1));
    // Back to top-to-bottom order after the sort by height, so that the bands line up with the
    // expected readings. A gap {11, 15} is then cut in its middle, at row 13.
    std::sort(trous.begin(), trous.end(), [](trou a, trou b) { return a.debut < b.debut; });
    std::vector<int> coupes{0};
    for (const trou& t : trous)
        coupes.push_back((t.debut + t.fin) / 2);
    coupes.push_back(g.hauteur);
    std::vector<image_grise> bandes;
    for (std::size_t i = 0; i + 1 < coupes.size(); ++i) {
        image_grise b;
        b.largeur = g.largeur;
        b.hauteur = coupes[i + 1] - coupes[i];
        const auto debut = g.pixels.begin() + static_cast<std::ptrdiff_t>(coupes[i]) * g.largeur;
        b.pixels.assign(debut, debut + static_cast<std::ptrdiff_t>(b.hauteur) * g.largeur);
        bandes.push_back(std::move(b));
    }
    return bandes;
}

// The lengths of the ink and paper runs along a row, from its first ink to its last.
std::vector<int> suites(const image_grise& b, int y) {
    // Works on one row: paper, ink, ink, paper, ink gives {2, 1, 1}. Ink and paper alternate,
    // starting and ending with ink, and a row without ink gives an empty list.
    const auto encre = [&](int x) { return b.pixels[static_cast<std::size_t>(y * b.largeur + x)] < 128; };
    std::vector<int> longueurs;
    int debut = -1, fin = -1;
    for (int x = 0; x < b.largeur; ++x)
        if (encre(x)) {
            debut = debut < 0 ? x : debut;
            fin = x;
        }
    for (int x = debut; debut >= 0 && x <= fin; ++x) {
        // The test on debut comes first, so that the first run opens without looking at the pixel
        // before it, which does not exist when x is 0.
        if (x == debut || encre(x) != encre(x - 1))
            longueurs.push_back(0);
        ++longueurs.back();
    }
    return longueurs;
}

// The runs along the row through the bars: the one with the most runs.
std::vector<int> suites_a_travers_les_barres(const image_grise& b) {
    std::vector<int> meilleures;
    for (int y = 0; y < b.hauteur; ++y) {
        auto s = suites(b, y);
        // Strictly more runs are needed to replace the best row, so the topmost of equal rows is
        // kept.
        if (s.size() > meilleures.size())
            meilleures = std::move(s);
    }
    return meilleures;
}

std::string motif_lu(const std::vector<int>& suites) {
    // The narrowest run sets the module, so the list must not be empty and must hold at least one
    // narrow element. Taking it from the symbol itself lets the same code serve both scales.
    const int module = *std::min_element(suites.begin(), suites.end());
    std::string m;
    for (int s : suites) {
        // Widths must match exactly, with no tolerance: {2, 6, 2, 4} reads NWN?, and the question
        // mark shows which element is neither one nor three modules wide.
        if (s == module)
            m += 'N';
        else if (s == 3 * module)
            m += 'W';
        else
            m += '?';
    }
    return m;
}

} // namespace

TEST(ImagesCodages, UneImageParLigneDuCatalogue) {
    QSet<QString> noms;
    for (const auto& e : images::exemples_codages())
        noms.insert(QString::fromUtf8(e.image));
    // The set merges repeated names, so 24 counts distinct pictures.
    ASSERT_EQ(noms.size(), 24);
    for (const auto& ligne : objectif::catalogue()) {
        EXPECT_TRUE(noms.contains(ligne.image)) << ligne.image.toStdString();
        const QImage image = images::image(ligne.image);
        EXPECT_EQ(image.size(), QSize(300, 150)) << ligne.image.toStdString();
        // The second argument is the scale: at 2 the picture must have twice the pixels in each
        // direction.
        EXPECT_EQ(images::image(ligne.image, 2).size(), QSize(600, 300)) << ligne.image.toStdString();
    }
}

TEST(ImagesCodages, ChaqueSymboleSeLitAUnEtDeuxPixelsParPoint) {
    for (const auto& e : images::exemples_codages()) {
        // at() throws for a picture with no expected reading, so a new picture needs its entry in
        // attendus.
        const auto& lectures = attendus.at(e.image);
        // An ASSERT, because lectures is indexed below by the number of the band.
        ASSERT_EQ(lectures.size(), e.symboles.size()) << e.image;
        for (const qreal ratio : {1.0, 2.0}) {
            SCOPED_TRACE(std::string(e.image) + (ratio > 1 ? " @2x" : " @1x"));
            const QImage image = images::image(QString::fromUtf8(e.image), ratio);
            ASSERT_FALSE(image.isNull());
            const auto bandes = symboles(en_gris(image), static_cast<int>(e.symboles.size()));
            for (std::size_t i = 0; i < bandes.size(); ++i) {
                const lecture_attendue& a = lectures[i];
                // Computed for both kinds of check: the module pattern is built from it, and it
                // replaces the expected text when that is null.
                const std::u32string r = reelle(e.symboles[i]);
                if (a.motif) {
                    EXPECT_EQ(motif_lu(suites_a_travers_les_barres(bandes[i])), a.motif(r)) << i;
                } else {
                    const lecture l = decode(bandes[i], a.format);
                    EXPECT_TRUE(l.valide) << i;
                    EXPECT_EQ(l.texte, a.texte ? std::string(a.texte) : vers_utf8(r)) << i;
                }
            }
        }
    }
}
