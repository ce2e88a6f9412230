// The example pictures of the symbology catalogue (300 x 150): real symbols, each datum transcribed by
// the program and set in its own barcode font, black on white. Two pictures hold two symbols ("ean_14":
// an ITF-14 above a GS1-128, the two ways of writing an EAN-14 number) and three hold two examples of
// one symbology. Each symbol is drawn at a whole number of pixels per module, as large as its share of
// the picture allows, so that it scans at 1x and at 2x. The build registers the generated fonts with
// the generator before drawing; a font that is missing stops the build.
#include "ui/artwork/dessins/dessin.hpp"
#include "ui/artwork/dessins/exemples_codages.hpp"

#include "transcription/classe_objet_transcripteur.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <cmath>
#include <vector>

namespace veldarix::images {
namespace {

constexpr QSize taille_image(300, 150);
constexpr int marge = 10; // white around the symbols: at least the quiet zone of 10 modules at 1x
constexpr int ecart = 8;  // between two symbols

QString chaine_police(const symbole_exemple& s) {
    classe_objet_transcripteur t;
    t.init_numero_codage = s.numero_codage;
    t.init_demande_reserves = s.reserves;
    t.init_nb_car_controle = s.controle;
    t.chaine_speciale = depuis_utf8(s.speciale);
    if (!t.transcrit(texte::depuis_utf8(s.donnee))) {
        qFatal("example %s of symbology %lld: %s", s.donnee, static_cast<long long>(s.numero_codage),
               vers_utf8(t.retour_chaine_resultat).c_str());
    }
    return QString::fromStdU32String(t.retour_chaine_resultat);
}

struct symbole_mesure {
    QFont police; // at one pixel per font unit
    QString chaine;
    double largeur = 0; // in font units
    double ascente = 0; // in font units
    double hauteur = 0; // one em, in font units
    double module = 0;  // in font units
};

// The module is the narrowest bar or space along a row through the bars, halfway up the ascent.
double module_en_unites(const QFont& police, const QString& chaine, double largeur, double ascente) {
    QImage rangee(static_cast<int>(std::ceil(largeur)) + 2, 1, QImage::Format_Grayscale8);
    rangee.fill(Qt::white);
    {
        QPainter peintre(&rangee);
        peintre.setRenderHint(QPainter::Antialiasing, false);
        peintre.setRenderHint(QPainter::TextAntialiasing, false);
        peintre.setFont(police);
        peintre.setPen(Qt::black);
        peintre.drawText(QPointF(0, ascente - std::floor(ascente / 2)), chaine);
    }
    const uchar* pixels = rangee.constScanLine(0);
    int plus_etroite = rangee.width();
    int debut = -1;
    for (int x = 1; x < rangee.width(); ++x) {
        if ((pixels[x] < 128) != (pixels[x - 1] < 128)) {
            if (debut >= 0) {
                plus_etroite = std::min(plus_etroite, x - debut);
            }
            debut = x;
        }
    }
    if (plus_etroite == rangee.width()) {
        qFatal("no bars drawn by %s", qPrintable(police.family()));
    }
    return plus_etroite;
}

symbole_mesure mesure(const symbole_exemple& s) {
    symbole_mesure m;
    m.chaine = chaine_police(s);
    QFont police(QString::fromUtf8(s.police));
    police.setStyleStrategy(QFont::NoFontMerging);
    police.setHintingPreference(QFont::PreferNoHinting);
    police.setKerning(false);
    if (QFontInfo(police).family() != police.family()) {
        qFatal("barcode font %s is not registered", s.police);
    }
    // At a pixel size of one em in font units, one pixel is one unit: bars and spaces measure whole.
    const int unites_em = static_cast<int>(std::lround(QRawFont::fromFont(police).unitsPerEm()));
    police.setPixelSize(unites_em);
    const QFontMetricsF mesures(police);
    m.police = police;
    m.largeur = mesures.horizontalAdvance(m.chaine);
    m.ascente = mesures.ascent();
    m.hauteur = unites_em;
    m.module = module_en_unites(police, m.chaine, m.largeur, m.ascente);
    return m;
}

void dessine_exemple(QPainter& peintre, const exemple_codage& e) {
    peintre.fillRect(QRect(QPoint(0, 0), taille_image), Qt::white);
    std::vector<symbole_mesure> mesures;
    for (const symbole_exemple& s : e.symboles) {
        mesures.push_back(mesure(s));
    }
    const int n = static_cast<int>(mesures.size());
    const double hauteur_part =
        (taille_image.height() - 2 * marge - (n - 1) * ecart) / static_cast<double>(n);
    const double largeur_utile = taille_image.width() - 2 * marge;
    // Pixels per module of each symbol, then the stack's height for centring.
    std::vector<int> pixels_module;
    double hauteur_totale = (n - 1) * ecart;
    for (const auto& m : mesures) {
        const double modules_large = m.largeur / m.module;
        const double modules_haut = m.hauteur / m.module;
        const int p = std::max(
            1, static_cast<int>(std::min(largeur_utile / modules_large, hauteur_part / modules_haut)));
        pixels_module.push_back(p);
        hauteur_totale += p * modules_haut;
    }
    double y = std::round((taille_image.height() - hauteur_totale) / 2);
    for (int i = 0; i < n; ++i) {
        const auto& m = mesures[static_cast<std::size_t>(i)];
        const double echelle = pixels_module[static_cast<std::size_t>(i)] / m.module;
        const double x = std::round((taille_image.width() - m.largeur * echelle) / 2);
        peintre.save();
        peintre.translate(x, y);
        peintre.scale(echelle, echelle);
        peintre.setFont(m.police);
        peintre.setPen(Qt::black);
        peintre.drawText(QPointF(0, m.ascente), m.chaine);
        peintre.restore();
        y += std::round(m.hauteur * echelle) + ecart;
    }
}

} // namespace

std::vector<dessin> dessins_codages() {
    std::vector<dessin> liste;
    for (const exemple_codage& e : exemples_codages()) {
        liste.push_back({QString::fromUtf8(e.image), taille_image,
                         [&e](QPainter& peintre) { dessine_exemple(peintre, e); }});
    }
    return liste;
}

} // namespace veldarix::images
