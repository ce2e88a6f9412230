// The picture of the about pane, which is also the start-up splash: a dark ground for the light grey
// texts that the pane paints at run time (name, version, date, processor, start-up word) from x = 100,
// the application icon beside the name, a crimson rule under it, a faint barcode on the right, and a
// light band at the bottom where the navy web link lies.
#include "ui/artwork/dessins/dessin.hpp"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace veldarix::images {
namespace {

const QColor cramoisi(0x8C, 0x07, 0x36);
constexpr int largeur = 640;
constexpr int hauteur = 430;
// The top of the light band that carries the web link (the link lies at 380 to 410).
constexpr int haut_bandeau = 352;

// Bars and spaces of the faint barcode, in modules, starting with a bar.
constexpr std::array<int, 25> modules{2, 1, 1, 2, 3, 1, 1, 1, 2, 2, 1, 3, 1,
                                      1, 2, 1, 1, 2, 3, 2, 1, 1, 1, 3, 2};

void dessine_apropos(QPainter& peintre) {
    peintre.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fond(0, 0, 0, haut_bandeau);
    fond.setColorAt(0, QColor(0x2A, 0x2C, 0x36));
    fond.setColorAt(1, QColor(0x15, 0x16, 0x1C));
    peintre.fillRect(QRectF(0, 0, largeur, haut_bandeau), fond);

    peintre.save();
    peintre.translate(24, 84);
    dessine_icone(peintre, 56);
    peintre.restore();
    peintre.fillRect(QRectF(100, 146, 300, 3), cramoisi);
    dessine_barres(peintre, modules, QRectF(532, 76, 76, 184), QColor(255, 255, 255, 34));

    peintre.fillRect(QRectF(0, haut_bandeau, largeur, hauteur - haut_bandeau), QColor(0xEC, 0xEC, 0xF0));
    peintre.fillRect(QRectF(0, haut_bandeau, largeur, 3), cramoisi);
}

} // namespace

std::vector<dessin> dessins_apropos() {
    return {{QStringLiteral("apropos"), QSize(largeur, hauteur), dessine_apropos}};
}

} // namespace veldarix::images
