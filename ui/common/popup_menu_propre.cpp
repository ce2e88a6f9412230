/*
 * Lets an owner put its own menu in place of the drop-down list: when MouseDown is set, showPopup
 * asks it first and opens the list only if it returns false. Keys and the wheel are intercepted
 * too, since they could otherwise change the row without asking it.
 */
#include "ui/common/popup_menu_propre.hpp"

#include <QKeyEvent>
#include <QWheelEvent>

namespace veldarix {

void popup_menu_propre::showPopup() {
    if (!MouseDown || !MouseDown())
        popup_enregistrable::showPopup();
}

void popup_menu_propre::keyPressEvent(QKeyEvent* evenement) {
    switch (evenement->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Space:
    case Qt::Key_F4:
        if (MouseDown) {
            showPopup();
            return;
        }
        break;
    default:
        break;
    }
    popup_enregistrable::keyPressEvent(evenement);
}

void popup_menu_propre::wheelEvent(QWheelEvent* evenement) {
    if (MouseDown) {
        // Ignoring the event lets Qt offer it to the parent, so a scrolling area around the pop-up
        // can still move.
        evenement->ignore();
        return;
    }
    popup_enregistrable::wheelEvent(evenement);
}

} // namespace veldarix
