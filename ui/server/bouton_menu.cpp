#include "ui/server/bouton_menu.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace veldarix::fenetres_serveur {

bouton_menu::bouton_menu(const QString& legende, QWidget* parent, bool fleche)
    : QPushButton(legende, parent), fleche_(fleche) {
    setAutoDefault(false);
    setDefault(false);
}

void bouton_menu::presse() {
    setDown(true);
    repaint();
    emit MouseDown();
    setDown(false);
}

void bouton_menu::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    event->accept();
    presse();
}

// The press is the whole action: the release clicks nothing.
void bouton_menu::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void bouton_menu::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        presse();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void bouton_menu::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!fleche_) {
        return;
    }
    // A small triangle pointing down, in the caption's colour, near the right edge.
    QPainter peintre(this);
    peintre.setRenderHint(QPainter::Antialiasing);
    const qreal x = width() - 11.0;
    const qreal y = height() / 2.0 - 1.5;
    QPainterPath triangle;
    triangle.moveTo(x, y);
    triangle.lineTo(x + 7, y);
    triangle.lineTo(x + 3.5, y + 4);
    triangle.closeSubpath();
    peintre.fillPath(
        triangle, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
}

} // namespace veldarix::fenetres_serveur
