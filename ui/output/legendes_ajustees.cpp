/*
 * Fits a label's text into its row by widening the label first, and shrinks the font only when the
 * width allowed is still too small.
 */
#include "ui/output/legendes_ajustees.hpp"

#include <QFontMetrics>
#include <QLabel>

#include <algorithm>

namespace veldarix {

namespace {

int largeur_texte(const QLabel& label, const QFont& police) {
    // A little room for the label's own margin.
    return QFontMetrics(police).horizontalAdvance(label.text()) + 2;
}

} // namespace

void ajuste_legende(QLabel& label, int largeur_max, int gauche_min) {
    QFont police = label.font();
    // Starts again from the design size, so that a call after a text change does not inherit an
    // earlier reduction.
    police.setPixelSize(13);
    label.setFont(police);
    const int voulue = largeur_texte(label, label.font());
    if (voulue > label.width()) {
        if (label.alignment() & Qt::AlignRight) {
            // The right edge is the fixed point: at x 100 and width 50, a text needing 80 moves
            // the left edge to 70.
            const int droite = label.x() + label.width();
            const int gauche = std::max(gauche_min, droite - voulue);
            label.setGeometry(gauche, label.y(), droite - gauche, label.height());
        } else {
            label.resize(std::min(largeur_max, voulue), label.height());
        }
    }
    while (largeur_texte(label, police) > label.width() && police.pixelSize() > 9)
        police.setPixelSize(police.pixelSize() - 1);
    label.setFont(police);
}

} // namespace veldarix
