/*
 * Fetches the icon drawn for the requested size, or scales down the 256 one when there is none.
 */
#include "ui/common/icone_produit.hpp"

#include "ui/artwork/images.hpp"

#include <QGuiApplication>

namespace veldarix {

QImage icone_produit(int taille) {
    const qreal ratio = qApp != nullptr ? qApp->devicePixelRatio() : 1;
    const QImage icone = images::image(QStringLiteral("icone_%1").arg(taille), ratio);
    if (!icone.isNull()) {
        return icone;
    }
    QImage mise_a_taille =
        images::image(QStringLiteral("icone_256"), 2)
            .scaled(QSize(taille, taille) * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // At size 64 and ratio 1.5 the image has 96 pixels a side; the ratio makes it display as 64.
    mise_a_taille.setDevicePixelRatio(ratio);
    return mise_a_taille;
}

} // namespace veldarix
