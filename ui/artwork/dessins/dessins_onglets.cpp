// The 34 pictures of the drawn tab strip: tab ends with their outlines and shape masks, backgrounds,
// separators and the two small buttons (close box, more-tabs arrow), each button with its artwork and
// one mask per look. A mask is grey: black shows the picture it belongs to, white hides it.
//
// Sizes (logical pixels): every tab is 24 thick (the backgrounds' height); the separator band is 3
// thick, so that the strip is 27; both ends are 10 long, which is also the overlap of two tabs; the
// buttons are 14 square. The south variants are the north ones mirrored top to bottom; the east and
// west variants are turned a quarter turn clockwise and anticlockwise (a tab of those strips is built
// lying down and then turned the same way).
#include "ui/artwork/dessins/dessin.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace veldarix::images {
namespace {

constexpr int epaisseur = 24;     // thickness of a tab
constexpr int longueur_bout = 10; // length of each end, and overlap of two tabs
constexpr int bande = 3;          // thickness of the separator band
constexpr int bouton = 14;

const QColor gris_bord(0x8C, 0x8C, 0x8C);
const QColor fond_page(0xF1, 0xF1, 0xF1);
const QColor cramoisi(0x8C, 0x07, 0x36);
const QColor cramoisi_sombre(0x5A, 0x04, 0x23);

using trace = std::function<void(QPainter&)>;

// The left edge of a north tab in its 10 × 24 box: it flares at the foot and rounds into the top.
QPainterPath bord_gauche() {
    QPainterPath bord(QPointF(0, epaisseur));
    bord.cubicTo(3.5, epaisseur, 4.5, 21, 5, 17);
    bord.lineTo(6, 6);
    bord.quadTo(6.6, 0.5, longueur_bout, 0.5);
    return bord;
}

QPainterPath bord_droit() {
    return QTransform(-1, 0, 0, 1, longueur_bout, 0).map(bord_gauche());
}

// The inside of the tab at that end, closed along the far side and the foot.
QPainterPath interieur(const QPainterPath& bord, double cote_interieur) {
    QPainterPath forme = bord;
    forme.lineTo(cote_interieur, 0);
    forme.lineTo(cote_interieur, epaisseur);
    forme.closeSubpath();
    return forme;
}

void prepare(QPainter& peintre) {
    peintre.setRenderHint(QPainter::Antialiasing);
}

void masque_blanc(QPainter& peintre, QSize taille) {
    peintre.fillRect(QRect(QPoint(0, 0), taille), Qt::white);
}

trace forme(QPainterPath (*bord)(), double cote_interieur) {
    return [bord, cote_interieur](QPainter& peintre) {
        masque_blanc(peintre, QSize(longueur_bout, epaisseur));
        prepare(peintre);
        peintre.fillPath(interieur(bord(), cote_interieur), Qt::black);
    };
}

trace contour(QPainterPath (*bord)(), const QColor& couleur, bool masque) {
    return [bord, couleur, masque](QPainter& peintre) {
        if (masque) {
            masque_blanc(peintre, QSize(longueur_bout, epaisseur));
        }
        prepare(peintre);
        peintre.setPen(QPen(couleur, 1.2));
        peintre.drawPath(bord());
    };
}

void fond(QPainter& peintre) {
    QLinearGradient degrade(0, 1, 0, epaisseur);
    degrade.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    degrade.setColorAt(1, fond_page);
    peintre.fillRect(QRectF(0, 0, 8, epaisseur), degrade);
    peintre.fillRect(QRectF(0, 0, 8, 1), gris_bord);
}

void separateur(QPainter& peintre) {
    peintre.fillRect(QRectF(0, 0, 8, bande), fond_page);
    peintre.fillRect(QRectF(0, 0, 8, 1), gris_bord);
}

void separateur_avant(QPainter& peintre) {
    peintre.fillRect(QRectF(0, 0, 8, bande), fond_page);
}

QPainterPath croix() {
    QPainterPath x;
    x.moveTo(4.6, 4.6);
    x.lineTo(9.4, 9.4);
    x.moveTo(9.4, 4.6);
    x.lineTo(4.6, 9.4);
    return x;
}

QPainterPath chevrons() {
    QPainterPath c;
    c.moveTo(3.8, 3.8);
    c.lineTo(6.8, 7);
    c.lineTo(3.8, 10.2);
    c.moveTo(7.6, 3.8);
    c.lineTo(10.6, 7);
    c.lineTo(7.6, 10.2);
    return c;
}

void disque(QPainter& peintre, double rayon, const QColor& couleur) {
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur);
    peintre.drawEllipse(QPointF(bouton / 2.0, bouton / 2.0), rayon, rayon);
}

void traits(QPainter& peintre, const QPainterPath& chemin, const QColor& couleur) {
    peintre.setBrush(Qt::NoBrush);
    peintre.setPen(QPen(couleur, 1.7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    peintre.drawPath(chemin);
}

// A button mask: white, then what the look shows.
trace masque_bouton(std::function<void(QPainter&)> montre) {
    return [montre](QPainter& peintre) {
        masque_blanc(peintre, QSize(bouton, bouton));
        prepare(peintre);
        montre(peintre);
    };
}

// The same drawing seen through a transformation of its box (mirror or quarter turn).
enum class variante { miroir_vertical, quart_horaire, quart_antihoraire };

dessin transforme(const QString& nom, QSize taille_base, variante v, trace base) {
    const int l = taille_base.width();
    const int h = taille_base.height();
    QTransform t;
    QSize taille = taille_base;
    switch (v) {
    case variante::miroir_vertical:
        t = QTransform(1, 0, 0, -1, 0, h);
        break;
    case variante::quart_horaire: // (x, y) -> (h - y, x)
        t = QTransform(0, 1, -1, 0, h, 0);
        taille = QSize(h, l);
        break;
    case variante::quart_antihoraire: // (x, y) -> (y, l - x)
        t = QTransform(0, -1, 1, 0, 0, l);
        taille = QSize(h, l);
        break;
    }
    return {nom, taille, [t, base](QPainter& peintre) {
                peintre.setTransform(t, true);
                base(peintre);
            }};
}

} // namespace

std::vector<dessin> dessins_onglets() {
    const QSize bout(longueur_bout, epaisseur);
    const QSize carre(bouton, bouton);
    const trace forme_gauche = forme(bord_gauche, longueur_bout);
    const trace forme_droite = forme(bord_droit, 0);
    const trace contour_gauche = contour(bord_gauche, gris_bord, false);
    const trace contour_droit = contour(bord_droit, gris_bord, false);
    const trace masque_contour_gauche = contour(bord_gauche, Qt::black, true);
    const trace masque_contour_droit = contour(bord_droit, Qt::black, true);
    const QSize bande_horizontale(8, bande);
    using enum variante;

    return {
        {"closeBoxData", carre,
         [](QPainter& p) {
             prepare(p);
             disque(p, 7, cramoisi_sombre);
             disque(p, 6, cramoisi);
             traits(p, croix(), Qt::white);
         }},
        {"closeBoxMask", carre, masque_bouton([](QPainter& p) { disque(p, 6, QColor(0x9A, 0x9A, 0x9A)); })},
        {"closeBoxMaskOver", carre, masque_bouton([](QPainter& p) { disque(p, 6, Qt::black); })},
        {"closeBoxMaskClicked", carre, masque_bouton([](QPainter& p) { disque(p, 7, Qt::black); })},

        {"moreTabsData", carre,
         [](QPainter& p) {
             prepare(p);
             disque(p, 7, QColor(0xC4, 0xC4, 0xC4));
             traits(p, chevrons(), cramoisi);
         }},
        {"moreTabsMask", carre,
         masque_bouton([](QPainter& p) { traits(p, chevrons(), QColor(0x70, 0x70, 0x70)); })},
        {"moreTabsMaskOver", carre, masque_bouton([](QPainter& p) { traits(p, chevrons(), Qt::black); })},
        {"moreTabsMaskClicked", carre, masque_bouton([](QPainter& p) {
             disque(p, 7, Qt::black);
             traits(p, chevrons(), Qt::black);
         })},

        {"leftTabOutline", bout, contour_gauche},
        {"leftTabOutlineMask", bout, masque_contour_gauche},
        transforme("leftTabOutlineS", bout, miroir_vertical, contour_gauche),
        transforme("leftTabOutlineMaskS", bout, miroir_vertical, masque_contour_gauche),
        {"rightTabOutline", bout, contour_droit},
        {"rightTabOutlineMask", bout, masque_contour_droit},
        transforme("rightTabOutlineS", bout, miroir_vertical, contour_droit),
        transforme("rightTabOutlineMaskS", bout, miroir_vertical, masque_contour_droit),

        {"leftTabMask", bout, forme_gauche},
        transforme("leftTabMaskS", bout, miroir_vertical, forme_gauche),
        transforme("leftTabMaskE", bout, quart_horaire, forme_gauche),
        transforme("leftTabMaskW", bout, quart_antihoraire, forme_gauche),
        {"rightTabMask", bout, forme_droite},
        transforme("rightTabMaskS", bout, miroir_vertical, forme_droite),
        transforme("rightTabMaskE", bout, quart_horaire, forme_droite),
        transforme("rightTabMaskW", bout, quart_antihoraire, forme_droite),

        {"tabBackground", QSize(8, epaisseur), fond},
        transforme("tabBackgroundS", QSize(8, epaisseur), miroir_vertical, fond),

        {"tabSeparator", bande_horizontale, separateur},
        transforme("tabSeparatorS", bande_horizontale, miroir_vertical, separateur),
        transforme("tabSeparatorE", bande_horizontale, quart_horaire, separateur),
        transforme("tabSeparatorW", bande_horizontale, quart_antihoraire, separateur),
        {"tabTopMostSeparator", bande_horizontale, separateur_avant},
        transforme("tabTopMostSeparatorS", bande_horizontale, miroir_vertical, separateur_avant),
        transforme("tabTopMostSeparatorE", bande_horizontale, quart_horaire, separateur_avant),
        transforme("tabTopMostSeparatorW", bande_horizontale, quart_antihoraire, separateur_avant),
    };
}

} // namespace veldarix::images
