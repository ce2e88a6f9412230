/*
 * Makes a text label act as a link by recolouring its palette on pointer events and emitting
 * signals: MouseDown on a press, then Action and MouseUp on a release inside. The post-it variant
 * adds mouse moves, so that its note follows the pointer until MouseUp closes it.
 */
#include "ui/common/label_lien.hpp"

#include <QMouseEvent>

namespace veldarix {

bool relache_dans_lien(int x, int y, int largeur, int hauteur) {
    // With a width of 50, x = 50 still counts, although the last pixel column is 49.
    return x >= 0 && x <= largeur && y >= 0 && y <= hauteur;
}

label_lien::label_lien(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QFont police_lien = font();
    police_lien.setBold(true);
    police_lien.setUnderline(true);
    setFont(police_lien);
    colore(couleur_lien_repos);
}

QColor label_lien::couleur() const {
    return palette().color(QPalette::WindowText);
}

void label_lien::colore(const QColor& couleur) {
    QPalette teintes = palette();
    teintes.setColor(QPalette::WindowText, couleur);
    teintes.setColor(QPalette::Disabled, QPalette::WindowText, couleur);
    setPalette(teintes);
}

void label_lien::enterEvent(QEnterEvent*) {
    if (!isEnabled())
        return;
    colore(couleur_lien_survol);
    setCursor(Qt::PointingHandCursor);
}

void label_lien::leaveEvent(QEvent*) {
    unsetCursor();
    colore(couleur_lien_repos);
}

void label_lien::mousePressEvent(QMouseEvent* event) {
    event->accept();
    colore(couleur_lien_presse);
    emit MouseDown();
}

void label_lien::mouseReleaseEvent(QMouseEvent* event) {
    unsetCursor();
    // The resting colour returns even with the pointer still over the link; the hover colour waits
    // for the next enter event.
    colore(couleur_lien_repos);
    const QPoint point = event->position().toPoint();
    // Qt sends the release to the label that took the press, wherever the pointer is, so dragging
    // off the link before releasing cancels the action.
    if (relache_dans_lien(point.x(), point.y(), width(), height())) {
        emit Action();
        emit MouseUp();
    }
    event->accept();
}

void label_lien::changeEvent(QEvent* event) {
    // Qt sends no leave event to a widget that becomes disabled under the pointer.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        colore(couleur_lien_repos);
    QLabel::changeEvent(event);
}

label_post_it::label_post_it(interface_note& note, QWidget* parent) : label_lien(parent), note_(note) {
    connect(this, &label_lien::MouseUp, this, [this] { note_.fermer(); });
}

void label_post_it::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton)
        note_.suit_le_curseur();
    label_lien::mouseMoveEvent(event);
}

} // namespace veldarix
