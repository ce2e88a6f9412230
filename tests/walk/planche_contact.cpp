/*
 * Paints the photos onto one grey sheet, left to right and then down, at pixel positions computed
 * from the cell constants. The index in the vector gives both the cell and the number in front of
 * the caption. colonnes is a divisor, so it must be at least 1.
 */
#include "planche_contact.hpp"

#include <QFont>
#include <QPainter>

namespace veldarix::promenade {
namespace {

constexpr int largeur_case = 480;
constexpr int hauteur_image = 330;
constexpr int hauteur_legende = 44;
constexpr int marge = 12;

} // namespace

QImage planche_contact(const std::vector<photo>& photos, int colonnes) {
    const int n = static_cast<int>(photos.size());
    // Rounds up: 5 photos in 4 columns give (5 + 3) / 4 = 2 rows. An empty list gives 0, and the
    // sheet below still keeps the height of one row.
    const int lignes = (n + colonnes - 1) / colonnes;
    const int pas_x = largeur_case + marge;
    const int pas_y = hauteur_image + hauteur_legende + marge;
    QImage planche(marge + colonnes * pas_x, marge + std::max(lignes, 1) * pas_y, QImage::Format_RGB32);
    planche.fill(QColor(0x60, 0x60, 0x60));
    QPainter p(&planche);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont police(QStringLiteral("DejaVu Sans"));
    police.setPixelSize(13);
    p.setFont(police);
    for (int i = 0; i < n; ++i) {
        const QRect zone(marge + (i % colonnes) * pas_x, marge + (i / colonnes) * pas_y, largeur_case,
                         hauteur_image + hauteur_legende);
        p.fillRect(zone, QColor(0xF4, 0xF4, 0xF4));
        const QImage& image = photos[static_cast<std::size_t>(i)].image;
        // boundedTo returns the size unchanged when both sides fit, and the picture then keeps it;
        // 960 x 660 becomes 480 x 330.
        const QSize taille = image.size().boundedTo(QSize(largeur_case, hauteur_image)) == image.size()
                                 ? image.size()
                                 : image.size().scaled(largeur_case, hauteur_image, Qt::KeepAspectRatio);
        const QRect cadre(zone.x() + (largeur_case - taille.width()) / 2,
                          zone.y() + (hauteur_image - taille.height()) / 2, taille.width(), taille.height());
        p.drawImage(cadre, image);
        p.setPen(QColor(0xB0, 0xB0, 0xB0));
        // Starting one pixel further left and up puts the line around the picture, not over its
        // edge.
        p.drawRect(cadre.adjusted(-1, -1, 0, 0));
        p.setPen(Qt::black);
        p.drawText(QRect(zone.x() + 6, zone.y() + hauteur_image + 2, largeur_case - 12, hauteur_legende - 4),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                   QString::number(i + 1) + QStringLiteral(". ") +
                       photos[static_cast<std::size_t>(i)].legende);
    }
    return planche;
}

} // namespace veldarix::promenade
