#pragma once
// A pop-up menu driven from the keyboard while its list is open, as a user does: the list opened, an
// arrow moves to another row, and a key picks it (Return, Enter) or closes the list (Escape). The keys
// go to the open list itself, where the window system sends them. Shared by the pane tests.
#include "tests/support/repondeur_alertes.hpp"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <initializer_list>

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

// In each list, Down then Return picks the next row and Up then Enter the first one again: the list
// takes both keys.
inline void entree_choisit_dans_chaque_liste(std::initializer_list<QComboBox*> popups) {
    for (QComboBox* popup : popups) {
        const QString nom = popup->objectName();
        const int avant = popup->currentIndex();
        ASSERT_TRUE(touches_dans_la_liste(*popup, Qt::Key_Down, Qt::Key_Return)) << nom.toStdString();
        EXPECT_EQ(popup->currentIndex(), avant + 1) << nom.toStdString();
        ASSERT_TRUE(touches_dans_la_liste(*popup, Qt::Key_Up, Qt::Key_Enter)) << nom.toStdString();
        EXPECT_EQ(popup->currentIndex(), avant) << nom.toStdString();
    }
}

} // namespace veldarix::test
