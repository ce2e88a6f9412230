#include "ui/output/dessin_code_barres.hpp"

#include "fonts/hote_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/corps_entier.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/presse_papier_sortie.hpp"
#include "ui/output/type_dessin.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace veldarix::dessin_code_barres {

namespace {

using namespace w_sorties_fonctions;

constexpr int taille_texte = 13;

// Barcode glyphs must abut exactly as on paper: design advances, no pair adjustment, and no glyph
// borrowed from another font when one is missing.
QFont pour_dessin(QFont police, std::int64_t taille) {
    police.setPixelSize(int(std::clamp<std::int64_t>(taille, 1, 1 << 20)));
    police.setHintingPreference(QFont::PreferNoHinting);
    police.setKerning(false);
    police.setStyleStrategy(QFont::NoFontMerging);
    return police;
}

QFont police_code_barres(const QString& nom, std::int64_t taille) {
    QFont police;
    police.setFamilies({nom});
    return pour_dessin(police, taille);
}

// One line, never wrapped, at the font's design advances.
QTextOption mise_en_ligne() {
    QTextOption option;
    option.setUseDesignMetrics(true);
    option.setWrapMode(QTextOption::NoWrap);
    return option;
}

// Font engines give advances in 64ths of a pixel: at a few dozen pixels a barcode glyph comes out a
// 64th short, and a long string a fraction of a point narrower than it prints. Laid out at one pixel
// per font unit, every advance is exact; the painter then scales the string to its size.
struct police_de_trace {
    QFont police;
    double echelle = 1;
    int unites_par_em = 0; // 0: the font gives none, and is laid out at its own size
};

// The font laid out for a string drawn that many pixels high per em.
police_de_trace police_en_unites(const QFont& police, double pixels) {
    const int unites = QRawFont::fromFont(police).unitsPerEm();
    if (unites <= 0)
        return {police, pixels / police.pixelSize(), 0};
    QFont en_unites = police;
    en_unites.setPixelSize(unites);
    return {en_unites, pixels / unites, unites};
}

// The font of a type laid out for the output canvas, at its size there.
police_de_trace trace_du_type(std::int64_t type, const QFont& police) {
    return police_en_unites(police, police.pixelSize() * pixels_par_point(type));
}

QStringList lignes() {
    return chaine_cb_a_dessiner.split(u'\n');
}

// The advance of the widest line in the font of the trace, in its units.
double plus_large_ligne(const police_de_trace& trace) {
    const QFontMetricsF mesures(trace.police);
    double largeur = 0;
    for (const QString& ligne : lignes())
        largeur = std::max(largeur, mesures.horizontalAdvance(ligne, mise_en_ligne()));
    return largeur;
}

// The drawn size of the font string in that trace: its widest line, and the line height times the
// lines.
QSizeF taille_chaine(const police_de_trace& trace) {
    return {plus_large_ligne(trace) * trace.echelle,
            QFontMetricsF(trace.police).lineSpacing() * trace.echelle * double(lignes().size())};
}

// The stand-in for a missing barcode font: the interface font at the body size, or smaller (down to
// 9 points) so that the string stays inside the output window.
QFont police_de_remplacement(std::int64_t corps) {
    QFont police = pour_dessin(QGuiApplication::font(), corps);
    if (place_du_dessin.isEmpty())
        return police;
    while (police.pixelSize() > 9) {
        const QSizeF taille = taille_chaine(trace_du_type(dessin_police_absente, police));
        if (taille.width() <= place_du_dessin.width() && taille.height() <= place_du_dessin.height())
            break;
        police.setPixelSize(police.pixelSize() - 1);
    }
    return police;
}

} // namespace

QFont police_interface(int taille) {
    return pour_dessin(QGuiApplication::font(), taille);
}

QFont police_du_type(std::int64_t type) {
    if (type == dessin_police_cb)
        return police_code_barres(sortie::creer_un().police(), corps_entier(sortie::creer_un().corps_reel()));
    if (type == dessin_police_absente)
        return police_de_remplacement(corps_entier(sortie::creer_un().corps_reel()));
    return police_interface(taille_texte);
}

double pixels_par_point(std::int64_t type) {
    if (type != dessin_police_cb && type != dessin_police_absente)
        return 1;
    return w_sortie_dpi_logique() / 72.0;
}

bool police_disponible(const QString& nom) {
    if (nom.isEmpty())
        return false;
    const auto exacte = [&nom] { return QFontInfo(police_code_barres(nom, taille_texte)).family() == nom; };
    if (exacte())
        return true;
    // Qt reads the system's fonts once, at start: a font installed since then by another program is
    // added to the application's own fonts from the file that fontconfig names.
    const QString fichier = polices_fonctions::fichier_de_police(nom);
    if (fichier.isEmpty())
        return false;
    polices_fonctions::hote().ajoute_police_application(fichier);
    return exacte();
}

void dimensionne_sortie(std::int64_t type, std::int64_t& hauteur, std::int64_t& largeur) {
    const QSizeF taille = taille_chaine(trace_du_type(type, police_du_type(type)));
    largeur = std::int64_t(std::floor(taille.width()));
    sortie_nb_lignes = lignes().size();
    hauteur = std::int64_t(std::floor(taille.height()));
}

void dessine_chaine(QPainter& peintre, std::int64_t type) {
    const police_de_trace trace = trace_du_type(type, police_du_type(type));
    peintre.save();
    peintre.setPen(Qt::black);
    peintre.scale(trace.echelle, trace.echelle);
    const QFontMetricsF mesures(trace.police);
    // Each line on its own, one line height below the last: the string is never wrapped.
    double haut = 0;
    for (const QString& ligne : lignes()) {
        QTextLayout mise(ligne, trace.police);
        mise.setTextOption(mise_en_ligne());
        mise.beginLayout();
        mise.createLine();
        mise.endLayout();
        mise.draw(&peintre, QPointF(0, haut));
        haut += mesures.lineSpacing();
    }
    peintre.restore();
}

QImage dessine_dragpict(std::int64_t type, qreal ratio_pixels) {
    std::int64_t hauteur = 0;
    std::int64_t largeur = 0;
    dimensionne_sortie(type, hauteur, largeur);
    QImage image(
        QSize(int(std::ceil(double(largeur) * ratio_pixels)), int(std::ceil(double(hauteur) * ratio_pixels))),
        QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(ratio_pixels);
    image.fill(QGuiApplication::palette().color(QPalette::Highlight));
    QPainter peintre(&image);
    dessine_chaine(peintre, type);
    return image;
}

void prepare_picture() {
    type_contenu = sortie::creer_un().alimente_comment();
    const bool police_cb =
        type_contenu.compare(presse_papier_sortie::mot_graphique, Qt::CaseInsensitive) != 0 &&
        w_sortie_type_dessin_sortie == dessin_police_cb;
    dessin_a_draguer =
        dessine_dragpict(police_cb ? dessin_police_cb : dessin_texte, qApp->devicePixelRatio());
}

grandeurs_sortie grandeurs() {
    const interface_creer_un& pane = sortie::creer_un();
    grandeurs_sortie g;
    g.numero_codage = transcription_partage::numero_codage_appli;
    g.corps_reel = pane.corps_reel();
    g.facteur_taille = pane.facteur_taille();
    g.nb_lignes = sortie_nb_lignes;
    const QFont police = police_du_type(dessin_police_cb);
    const police_de_trace trace = police_en_unites(police, police.pixelSize());
    if (trace.unites_par_em > 0) {
        g.largeur_unites = plus_large_ligne(trace);
        g.unites_par_em = trace.unites_par_em;
    }
    g.polices_gs1_128 = pane.police().startsWith(QLatin1String("Ean128T"), Qt::CaseInsensitive);
    return g;
}

double calcule_hauteur_cb() {
    return calcule_hauteur_cb(grandeurs());
}

double calcule_largeur_cb() {
    return calcule_largeur_cb(grandeurs());
}

} // namespace veldarix::dessin_code_barres
