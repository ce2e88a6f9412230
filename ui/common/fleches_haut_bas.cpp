/*
 * Paints a two-part arrow button and turns presses and keys into signals. A left press picks the
 * half, keeps it in pressee_ and emits at once; paintEvent() shades that half until a release
 * clears it. The keys emit without touching pressee_, so they show no shading.
 */
#include "ui/common/fleches_haut_bas.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace veldarix {

fleches_haut_bas::fleches_haut_bas(QWidget* parent) : QWidget(parent) {
    // Focus comes by Tab, not by a click, so pressing an arrow leaves the keyboard focus where it
    // was.
    setFocusPolicy(Qt::TabFocus);
}

void fleches_haut_bas::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so that the one-pixel border falls on whole pixels.
    const QRectF cadre = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const qreal milieu = height() / 2.0;
    const QColor bord = isEnabled() ? palette().color(QPalette::Dark) : palette().color(QPalette::Midlight);
    peintre.setPen(bord);
    peintre.setBrush(palette().color(QPalette::Button));
    peintre.drawRoundedRect(cadre, 3, 3);
    const QColor presse = palette().color(QPalette::Mid);
    if (pressee_ == moitie::haut)
        peintre.fillRect(QRectF(1, 1, width() - 2, milieu - 1), presse);
    if (pressee_ == moitie::bas)
        peintre.fillRect(QRectF(1, milieu, width() - 2, milieu - 1), presse);
    peintre.drawLine(QPointF(1, milieu), QPointF(width() - 1, milieu));
    if (hasFocus()) {
        peintre.setPen(QPen(palette().color(QPalette::Highlight), 1.5));
        // Without this the button brush would paint over the shaded half and the dividing line.
        peintre.setBrush(Qt::NoBrush);
        peintre.drawRoundedRect(cadre, 3, 3);
    }
    // Two small triangles, point up above the middle and point down below it.
    const qreal demi = std::min(width() / 2.0 - 3, milieu / 2.0 - 1);
    // At 14 by 22, demi is min(4, 4.5) = 4: the upper triangle spans x 3 to 11 with its base at y
    // 7.5 and its tip at 3.5, the lower one has its base at 14.5 and its tip at 18.5.
    const qreal x = width() / 2.0;
    const qreal haut = milieu / 2.0;
    const qreal bas = milieu + milieu / 2.0;
    QPainterPath triangles;
    triangles.moveTo(x - demi, haut + demi / 2);
    triangles.lineTo(x + demi, haut + demi / 2);
    triangles.lineTo(x, haut - demi / 2);
    triangles.closeSubpath();
    triangles.moveTo(x - demi, bas - demi / 2);
    triangles.lineTo(x + demi, bas - demi / 2);
    triangles.lineTo(x, bas + demi / 2);
    triangles.closeSubpath();
    peintre.fillPath(triangles, isEnabled() ? palette().color(QPalette::ButtonText)
                                            : palette().color(QPalette::Disabled, QPalette::ButtonText));
}

void fleches_haut_bas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const bool haut = event->position().y() < height() / 2.0;
    pressee_ = haut ? moitie::haut : moitie::bas;
    update();
    if (haut)
        emit Up();
    else
        emit Down();
}

void fleches_haut_bas::mouseReleaseEvent(QMouseEvent*) {
    pressee_ = moitie::aucune;
    update();
}

void fleches_haut_bas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        emit Up();
        break;
    case Qt::Key_Down:
        emit Down();
        break;
    default:
        // The base class ignores the key, which lets it reach the parent widget.
        QWidget::keyPressEvent(event);
    }
}

} // namespace veldarix
