// On a bare X server (no window manager to restack windows or hand the keyboard on), a modal secondary
// window shown a second time comes above the window the user works in, even when that window was raised
// in between; a note that closes gives the keyboard back to that window.
#include "outils_test.hpp"
#include "tests/support/factices.hpp"
#include "tests/support/fenetres_x11.hpp"
#include "ui/common/w_post_it.hpp"
#include "ui/common/w_secondaire.hpp"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;
using veldarix::test::au_dessus;
using veldarix::test::focus_x11;
using veldarix::test::quand_visible;

namespace {

// The window the user works in, on screen.
class EmpilementX11 : public ::testing::Test {
  protected:
    QWidget principale;

    void SetUp() override {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_SKIP() << "needs an X server";
        principale.resize(400, 300);
        principale.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    }
};

TEST_F(EmpilementX11, ModalWindowShownAgainComesAboveTheRaisedMainWindow) {
    w_secondaire secondaire;
    secondaire.resize(200, 100);

    bool dessus_premiere = false;
    bool dessus_seconde = false;
    quand_visible reponses(
        secondaire, {[&] {
                         dessus_premiere = QTest::qWaitFor([&] { return au_dessus(secondaire, principale); });
                         secondaire.hide();
                     },
                     [&] {
                         dessus_seconde = QTest::qWaitFor([&] { return au_dessus(secondaire, principale); });
                         secondaire.hide();
                     }});
    secondaire.montrer_modale(0);
    // What bringing the main window forward does between two alerts.
    principale.raise();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return au_dessus(principale, secondaire); }));
    secondaire.montrer_modale(0);

    EXPECT_TRUE(dessus_premiere);
    EXPECT_TRUE(dessus_seconde);
    EXPECT_TRUE(reponses.fait());
}

// A note opened from the keyboard closes on the next key: the keyboard goes back to the window the user
// works in, not to the root window, where the key after would be lost.
TEST_F(EmpilementX11, ANoteThatClosesGivesTheKeyboardBack) {
    essais::application_factice application;
    application.fenetre = &principale;
    installe_application(&application);
    principale.activateWindow();
    const auto clavier_dans = [](const QWidget& fenetre) {
        return QTest::qWaitFor([&] { return focus_x11() == static_cast<xcb_window_t>(fenetre.winId()); });
    };
    ASSERT_TRUE(clavier_dans(principale));

    w_post_it& note = w_post_it::instance();
    note.montre(QStringLiteral("Une note"), 0);
    ASSERT_TRUE(clavier_dans(note));
    note.close();
    EXPECT_TRUE(clavier_dans(principale)) << "the keyboard went to window " << focus_x11();
    installe_application(nullptr);
}

} // namespace
