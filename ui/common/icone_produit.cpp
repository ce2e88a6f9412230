#include "ui/common/icone_produit.hpp"

#include <QPainter>
#include <QPainterPath>
#include <array>

namespace veldarix {

QImage icone_produit(int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.scale(taille / 64.0, taille / 64.0);

    // A white label with a crimson rim, as a barcode label would stand on a parcel.
    const QColor cramoisi(0x8C, 0x07, 0x36);
    QPainterPath etiquette;
    etiquette.addRoundedRect(QRectF(3, 3, 58, 58), 10, 10);
    peintre.fillPath(etiquette, Qt::white);
    peintre.setPen(QPen(cramoisi, 3));
    peintre.drawPath(etiquette);

    // Bars of one, two and three modules: the program's business in one glance.
    constexpr std::array<int, 17> modules{1, 1, 2, 1, 3, 1, 1, 2, 2, 1, 1, 3, 1, 1, 2, 1, 1};
    double x = 12;
    const double module = 40.0 / 27.0;
    bool barre = true;
    for (int largeur : modules) {
        if (barre)
            peintre.fillRect(QRectF(x, 12, largeur * module, 30), Qt::black);
        x += largeur * module;
        barre = !barre;
    }

    // A crimson band under the bars with the product's initial.
    peintre.fillRect(QRectF(12, 45, 40, 9), cramoisi);
    QFont police = peintre.font();
    police.setPixelSize(8);
    police.setBold(true);
    peintre.setFont(police);
    peintre.setPen(Qt::white);
    peintre.drawText(QRectF(12, 45, 40, 9), Qt::AlignCenter, QStringLiteral("V"));
    return image;
}

} // namespace veldarix
