/*
 * Draws a wheel of spokes and turns it with a timer that runs only between the show and hide
 * events, so a hidden wheel costs no repaints. Each tick moves rayon_ on by one, and painting
 * derives every spoke's opacity from it.
 */
#include "ui/common/roue_progression.hpp"

#include <QPainter>

namespace veldarix {

namespace {
constexpr int nb_rayons = 12;
}

roue_progression::roue_progression(QWidget* parent) : QWidget(parent) {
    resize(16, 16);
    setAccessibleName(QStringLiteral("Opération en cours"));
    // Twelve steps of 80 ms make a full turn in about a second.
    minuterie_.setInterval(80);
    connect(&minuterie_, &QTimer::timeout, this, [this] {
        rayon_ = (rayon_ + 1) % nb_rayons;
        update();
    });
}

void roue_progression::showEvent(QShowEvent* event) {
    minuterie_.start();
    QWidget::showEvent(event);
}

void roue_progression::hideEvent(QHideEvent* event) {
    minuterie_.stop();
    QWidget::hideEvent(event);
}

void roue_progression::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const double cote = std::min(width(), height());
    peintre.translate(width() / 2.0, height() / 2.0);
    peintre.scale(cote / 16.0, cote / 16.0);
    QPen trait(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap);
    for (int i = 0; i < nb_rayons; ++i) {
        // The bright spoke is the current one; the others fade behind it.
        const int retard = (rayon_ - i + nb_rayons) % nb_rayons;
        QColor couleur(0x40, 0x40, 0x40);
        // retard runs from 0 to 11, so the opacity falls from 1.0 to 0.23 and never reaches zero.
        couleur.setAlphaF(1.0 - 0.07 * retard);
        trait.setColor(couleur);
        peintre.setPen(trait);
        // Without the save and restore the rotations would add up from spoke to spoke.
        peintre.save();
        peintre.rotate(360.0 * i / nb_rayons);
        peintre.drawLine(QPointF(0, -3.5), QPointF(0, -7));
        peintre.restore();
    }
}

} // namespace veldarix
