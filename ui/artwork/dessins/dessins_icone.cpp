// The application icon: a white label with a crimson rim, barcode bars on it and a crimson band with
// the product's initial. Small sizes keep fewer, wider bars so that the label still reads as one,
// and drop the initial below 48 pixels.
#include "ui/artwork/dessins/dessin.hpp"

#include <QPainter>
#include <QPainterPath>

#include <array>

namespace veldarix::images {
namespace {

const QColor cramoisi(0x8C, 0x07, 0x36);

// Widths of bars and spaces in modules, starting with a bar.
constexpr std::array<int, 17> modules_detailles{1, 1, 2, 1, 3, 1, 1, 2, 2, 1, 1, 3, 1, 1, 2, 1, 1};
constexpr std::array<int, 9> modules_simples{1, 1, 2, 1, 1, 2, 2, 1, 1};

} // namespace

void dessine_barres(QPainter& peintre, std::span<const int> modules, const QRectF& zone,
                    const QColor& couleur) {
    int total = 0;
    for (int largeur : modules) {
        total += largeur;
    }
    const double module = zone.width() / total;
    double x = zone.left();
    bool barre = true;
    for (int largeur : modules) {
        if (barre) {
            peintre.fillRect(QRectF(x, zone.top(), largeur * module, zone.height()), couleur);
        }
        x += largeur * module;
        barre = !barre;
    }
}

void dessine_icone(QPainter& peintre, int cote) {
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.scale(cote / 64.0, cote / 64.0);
    const bool petite = cote <= 24;

    QPainterPath etiquette;
    etiquette.addRoundedRect(QRectF(3, 3, 58, 58), 10, 10);
    peintre.fillPath(etiquette, Qt::white);
    peintre.setPen(QPen(cramoisi, petite ? 6 : 3));
    peintre.drawPath(etiquette);

    if (petite) {
        dessine_barres(peintre, modules_simples, QRectF(14, 13, 36, 27), Qt::black);
        peintre.fillRect(QRectF(14, 44, 36, 8), cramoisi);
    } else {
        dessine_barres(peintre, modules_detailles, QRectF(12, 12, 40, 30), Qt::black);
        peintre.fillRect(QRectF(12, 45, 40, 9), cramoisi);
    }
    // The initial only where it can be read.
    if (cote >= 48) {
        QFont police = peintre.font();
        police.setPixelSize(8);
        police.setBold(true);
        peintre.setFont(police);
        peintre.setPen(Qt::white);
        peintre.drawText(QRectF(12, 45, 40, 9), Qt::AlignCenter, QStringLiteral("V"));
    }
    peintre.restore();
}

std::vector<dessin> dessins_icone() {
    std::vector<dessin> dessins;
    // "icone_64" is the logo of the dialogs; the other sizes make the window and desktop icon.
    for (int cote : {16, 22, 24, 32, 48, 64, 128, 256}) {
        dessins.push_back({QStringLiteral("icone_%1").arg(cote), QSize(cote, cote),
                           [cote](QPainter& peintre) { dessine_icone(peintre, cote); }});
    }
    return dessins;
}

} // namespace veldarix::images
