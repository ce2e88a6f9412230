/*
 * Turns a push button into a trigger that acts on the press instead of the click. The left mouse
 * button and the Space, Return and Enter keys all lead to presse, which emits MouseDown, while
 * other buttons and keys keep QPushButton's handling. Painting is taken over only when the arrow
 * was asked for.
 */
#include "ui/server/bouton_menu.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace veldarix::fenetres_serveur {

bouton_menu::bouton_menu(const QString& legende, QWidget* parent, bool fleche)
    : QPushButton(legende, parent), fleche_(fleche) {
    // In a dialog a push button is auto-default unless told otherwise, and Return typed in another
    // field could then click it.
    setAutoDefault(false);
    setDefault(false);
}

void bouton_menu::presse() {
    setDown(true);
    // repaint draws the pressed look at once, because directly connected slots run inside the emit
    // below; the button comes up only after they return.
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
    if (!fleche_) {
        QPushButton::paintEvent(event);
        return;
    }
    // A small triangle pointing down, in the caption's colour, near the right edge; the caption is
    // centred between the button's left edge and the arrow, as far from the one as from the other.
    const qreal x = width() - 11.0;
    QStylePainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    peintre.drawControl(QStyle::CE_PushButtonBevel, option);
    QStyleOptionButton legende = option;
    legende.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    legende.rect.setLeft(option.rect.left());
    // With a width of 100, x is 89: the caption's box ends at pixel 88 and the triangle spans 89
    // to 96.
    legende.rect.setRight(static_cast<int>(x) - 1);
    peintre.drawControl(QStyle::CE_PushButtonLabel, legende);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        // The qualified assignment copies only the base fields, such as the state and palette.
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        peintre.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }

    peintre.setRenderHint(QPainter::Antialiasing);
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
