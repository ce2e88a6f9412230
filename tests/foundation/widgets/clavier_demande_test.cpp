// Where the keyboard ends when the program asks for it for one window, then for another, and the window
// system answers out of turn. The offscreen platform answers each request at once and in turn, and a request
// for a window not on screen when it shows: a window hidden when asked for gets its answer late.
#include "foundation/widgets/fenetre_rattachee.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

class clavier_demande : public testing::Test {
  protected:
    void SetUp() override {
        for (QWidget* fenetre : {&principale, &apercu, &dialogue}) {
            fenetre->resize(200, 100);
            fenetre->show();
        }
        QApplication::processEvents();
    }

    // The widget whose window the window system gave the keyboard to, as the program follows it.
    QWidget* au_clavier() {
        for (QWidget* fenetre : {&principale, &apercu, &dialogue})
            if (fenetre->windowHandle() == QGuiApplication::focusWindow())
                return fenetre;
        return nullptr;
    }

    QWidget principale;
    QWidget apercu;
    QWidget dialogue;
};

// openbox gives the keyboard to a window just shown, which the program asked it for, before its answer to the
// program's earlier request for the main window (the table preview shown just as the file dialog's keyboard
// went back): the window asked for last keeps it.
TEST_F(clavier_demande, une_reponse_en_retard_laisse_le_clavier_a_la_derniere_demandee) {
    principale.hide();
    QApplication::processEvents();
    veldarix::demande_le_clavier(principale);
    dialogue.hide();
    veldarix::demande_le_clavier(apercu);
    QApplication::processEvents();
    ASSERT_EQ(au_clavier(), &apercu);

    principale.show();
    QApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor([this] { return au_clavier() == &apercu; }, 1000))
        << "the late answer took the keyboard";
}

// The user's own choice keeps the keyboard: a window given it by a click, be it a window the program asked it
// for as it had it already.
TEST_F(clavier_demande, le_choix_de_l_utilisateur_garde_le_clavier) {
    principale.activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(au_clavier(), &principale);
    veldarix::demande_le_clavier(principale);
    veldarix::demande_le_clavier(apercu);
    QApplication::processEvents();
    ASSERT_EQ(au_clavier(), &apercu);

    principale.activateWindow();
    QApplication::processEvents();
    EXPECT_FALSE(QTest::qWaitFor([this] { return au_clavier() != &principale; }, 300))
        << "the click on the main window was taken for a late answer";
}

} // namespace
