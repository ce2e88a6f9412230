/*
 * Computes where controls go when their window is resized, always from the place and window size
 * recorded when they were last placed, so repeated resizing adds up no drift.
 */
#include "ui/server/ancrages.hpp"

#include <QWidget>

#include <algorithm>

namespace veldarix::fenetres_serveur {

// For a control at left 300 and 80 wide, recorded at a window width of 400, a width of 500 gives
// dx = 100: tied to the right only, it moves to 400; tied to both sides, it becomes 180 wide.
// Without the right edge it stays put, and sizes stop at 0.
QRect place_ancree(const QRect& place, unsigned bords, QSize reference, QSize taille) {
    const int dx = taille.width() - reference.width();
    const int dy = taille.height() - reference.height();
    QRect resultat = place;
    if ((bords & droite) != 0) {
        if ((bords & gauche) != 0) {
            resultat.setWidth(std::max(0, place.width() + dx));
        } else {
            resultat.moveLeft(place.left() + dx);
        }
    }
    if ((bords & bas) != 0) {
        if ((bords & haut) != 0) {
            resultat.setHeight(std::max(0, place.height() + dy));
        } else {
            resultat.moveTop(place.top() + dy);
        }
    }
    return resultat;
}

void ancrages::place(QWidget& controle, const QRect& place, unsigned bords) {
    const auto existante =
        std::find_if(ancres_.begin(), ancres_.end(), [&](const ancre& a) { return a.controle == &controle; });
    const ancre nouvelle{&controle, place, fenetre_.size(), bords};
    if (existante != ancres_.end()) {
        *existante = nouvelle;
    } else {
        ancres_.push_back(nouvelle);
    }
    controle.setGeometry(place);
}

void ancrages::applique() {
    // The controls are held by plain pointer, so they must still exist whenever this runs.
    for (const ancre& a : ancres_) {
        a.controle->setGeometry(place_ancree(a.place, a.bords, a.reference, fenetre_.size()));
    }
}

} // namespace veldarix::fenetres_serveur
