/*
 * Adapts three Qt controls to the font panes. The button acts on the press instead of the click:
 * mouse and keyboard both go through presse(), which emits MouseDown while the button is drawn
 * down. The pop-up filters the wheel by focus, and the progress bar converts the engine's doubles
 * to Qt's integers.
 */
#include "ui/fonts/volets/controles_polices.hpp"

#include "ui/common/police_interface.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>

namespace veldarix {

namespace {

constexpr int largeur_fleche = 14;

} // namespace

bouton_menu_polices::bouton_menu_polices(const QString& legende, QWidget* parent)
    : QPushButton(legende, parent) {
    setAutoDefault(false);
    setFont(police_interface(13, true));
}

// Directly connected slots run inside the emit, so the button stays down until they return.
// repaint() draws that state at once instead of waiting for the event loop. The button must
// survive the slots, since setDown(false) follows.
void bouton_menu_polices::presse() {
    setDown(true);
    repaint();
    emit MouseDown();
    setDown(false);
}

void bouton_menu_polices::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QPushButton::mousePressEvent(event);
        return;
    }
    // The base class is not called for the left button, so it starts no click of its own.
    event->accept();
    presse();
}

// The press did everything: the release clicks nothing.
void bouton_menu_polices::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

void bouton_menu_polices::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        presse();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// The bevel, then the caption centred in what the arrow leaves, then the arrow.
void bouton_menu_polices::paintEvent(QPaintEvent*) {
    QStylePainter peintre(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString legende = option.text;
    option.text.clear();
    peintre.drawControl(QStyle::CE_PushButton, option);
    const QRect zone = rect().adjusted(4, 0, -largeur_fleche, 0);
    peintre.drawItemText(zone, Qt::AlignCenter, palette(), isEnabled(), legende, QPalette::ButtonText);
    peintre.setRenderHint(QPainter::Antialiasing);
    // With a width of 214 and a height of 22, the arrow runs from x 202 to 209 and from y 9.5 to
    // 13.5.
    const qreal x = width() - largeur_fleche + 2.0;
    const qreal y = height() / 2.0 - 1.5;
    QPainterPath triangle;
    triangle.moveTo(x, y);
    triangle.lineTo(x + 7, y);
    triangle.lineTo(x + 3.5, y + 4);
    triangle.closeSubpath();
    peintre.fillPath(
        triangle, palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
}

void popup_polices::wheelEvent(QWheelEvent* event) {
    if (hasFocus())
        QComboBox::wheelEvent(event);
    else
        event->ignore();
}

double barre_polices::valeur() const {
    return barre_.value();
}

void barre_polices::definir_valeur(double valeur) {
    // The fraction is cut off: 41.9 is stored and read back as 41. Qt ignores values outside the
    // bar's range, so the maximum has to be set first.
    barre_.setValue(static_cast<int>(valeur));
    barre_.repaint();
}

void barre_polices::definir_maximum(double maximum) {
    barre_.setMaximum(static_cast<int>(maximum));
}

} // namespace veldarix
