#include "ui/common/label_lien.hpp"

#include "ui/common/w_post_it.hpp"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace veldarix {

bool relache_dans_lien(int x, int y, int largeur, int hauteur) {
    return x >= 0 && x <= largeur && y >= 0 && y <= hauteur;
}

namespace {

bool touche_d_activation(const QKeyEvent& event) {
    const int touche = event.key();
    return (touche == Qt::Key_Space || touche == Qt::Key_Return || touche == Qt::Key_Enter) &&
           (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace

label_lien::label_lien(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    QFont police_lien = font();
    police_lien.setBold(true);
    police_lien.setUnderline(true);
    setFont(police_lien);
    colore(couleur_lien_repos);
    // Tab reaches the link; a click leaves the focus where it was, as before.
    setFocusPolicy(Qt::TabFocus);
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

void label_lien::enfonce() {
    colore(couleur_lien_presse);
    emit MouseDown();
}

void label_lien::relache(bool dedans) {
    colore(couleur_lien_repos);
    if (dedans) {
        emit Action();
        emit MouseUp();
    }
}

void label_lien::mousePressEvent(QMouseEvent* event) {
    event->accept();
    enfonce();
}

void label_lien::mouseReleaseEvent(QMouseEvent* event) {
    unsetCursor();
    const QPoint point = event->position().toPoint();
    relache(relache_dans_lien(point.x(), point.y(), width(), height()));
    event->accept();
}

void label_lien::appui_clavier() {
    enfonce();
}

void label_lien::keyPressEvent(QKeyEvent* event) {
    if (!touche_d_activation(*event)) {
        QLabel::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key repeats its press: the link is pressed once.
    if (event->isAutoRepeat() || touche_enfoncee_ != 0)
        return;
    touche_enfoncee_ = event->key();
    appui_clavier();
}

void label_lien::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() != touche_enfoncee_ || touche_enfoncee_ == 0) {
        QLabel::keyReleaseEvent(event);
        return;
    }
    event->accept();
    if (event->isAutoRepeat())
        return;
    touche_enfoncee_ = 0;
    relache_par_touche_ = true;
    relache(true);
    relache_par_touche_ = false;
}

// The focus gone while the key is held (to the note or the window that the press opened): the key's
// release no longer comes here, so the press ends as a release outside the link.
void label_lien::focusOutEvent(QFocusEvent* event) {
    if (touche_enfoncee_ != 0) {
        touche_enfoncee_ = 0;
        relache(false);
    }
    QLabel::focusOutEvent(event);
}

// The focus shows in the link's own colour: a pale wash of it behind the text, framed by a dotted line,
// both kept inside the label (some links are only as wide as their caption).
void label_lien::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        const int retour = wordWrap() ? int(Qt::TextWordWrap) : 0;
        const QRect texte = fontMetrics().boundingRect(contentsRect(), int(alignment()) | retour, text());
        const QRect cadre = texte.adjusted(-2, -1, 1, 1) & rect().adjusted(0, 0, -1, -1);
        QPainter peintre(this);
        QColor lavis = couleur();
        lavis.setAlpha(40);
        peintre.fillRect(cadre, lavis);
        peintre.setPen(QPen(couleur(), 1, Qt::DotLine));
        peintre.drawRect(cadre);
    }
    QLabel::paintEvent(event);
}

void label_lien::changeEvent(QEvent* event) {
    // Qt sends no leave event to a widget that becomes disabled under the pointer.
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        colore(couleur_lien_repos);
    QLabel::changeEvent(event);
}

label_post_it::label_post_it(interface_note& note, QWidget* parent) : label_lien(parent), note_(note) {
    // Opened from the keyboard, the note stays to be read: it closes itself on the next key, a click on
    // it or the loss of its focus.
    connect(this, &label_lien::MouseUp, this, [this] {
        if (!relache_par_touche())
            note_.fermer();
    });
}

void label_post_it::appui_clavier() {
    const note_ouverte_au sous_le_lien(mapToGlobal(QPoint(width() / 2, height())));
    label_lien::appui_clavier();
}

void label_post_it::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() != Qt::NoButton)
        note_.suit_le_curseur();
    label_lien::mouseMoveEvent(event);
}

} // namespace veldarix
