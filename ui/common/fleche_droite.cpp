#include "ui/common/fleche_droite.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace veldarix {

QPolygon polygone_fleche(const QString& direction, int largeur, int hauteur) {
    const int q = hauteur / 4;
    const int m = hauteur / 2;
    if (direction == QLatin1String("left")) {
        const int c = static_cast<int>(hauteur / 1.5);
        return QPolygon(
            {{0, m}, {c, 0}, {c, m - q}, {largeur, m - q}, {largeur, m + q}, {c, m + q}, {c, 2 * m}});
    }
    const int r = static_cast<int>(largeur - hauteur / 1.5);
    return QPolygon({{0, m - q}, {r, m - q}, {r, 0}, {largeur, m}, {r, 2 * m}, {r, m + q}, {0, m + q}});
}

fleche_droite::fleche_droite(QWidget* parent) : QWidget(parent) {}

void fleche_droite::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.fillRect(rect(), BackColor);
    if (!isEnabled())
        return;
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.setPen(QPen(FrontColor, 1));
    peintre.setBrush(FrontColor);
    peintre.drawPolygon(polygone_fleche(direction, width(), height()));
}

void fleche_droite::mousePressEvent(QMouseEvent* event) {
    // A disabled widget gets no mouse events from Qt: the press is simply not taken.
    FrontColor = couleur_fleche_pressee;
    update();
    event->accept();
}

void fleche_droite::mouseReleaseEvent(QMouseEvent* event) {
    // The release acts wherever the pointer is: pressing an arrow commits to it.
    emit Action();
    FrontColor = couleur_fleche_repos;
    update();
    event->accept();
}

fleche_gauche::fleche_gauche(QWidget* parent) : fleche_droite(parent) {
    direction = QStringLiteral("left");
}

} // namespace veldarix
