#pragma once
// A pop-up menu driven from the keyboard while its list is open, as a user does: the list opened, an
// arrow moves to another row, and a key picks it (Return, Enter) or closes the list (Escape). The keys
// go to the open list itself, where the window system sends them. Shared by the pane tests.
#include "tests/support/repondeur_alertes.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace veldarix::test {

// Opens the list, presses the arrow then the key in it; true once the list has closed again.
inline bool touches_dans_la_liste(QComboBox& popup, Qt::Key fleche, Qt::Key touche) {
    popup.setFocus();
    popup.showPopup();
    QAbstractItemView* liste = popup.view();
    if (!attend([liste] { return liste->isVisible(); }))
        return false;
    QTest::keyClick(liste, fleche);
    QTest::keyClick(liste, touche);
    return attend([liste] { return !liste->isVisible(); });
}

} // namespace veldarix::test
