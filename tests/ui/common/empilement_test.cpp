// On a bare X server (no window manager to restack windows), a modal secondary window shown a second
// time comes above the window the user works in, even when that window was raised in between.
#include "outils_test.hpp"
#include "tests/support/fenetres_x11.hpp"
#include "ui/common/w_secondaire.hpp"

#include <QGuiApplication>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;
using veldarix::test::au_dessus;
using veldarix::test::quand_visible;

namespace {

TEST(EmpilementX11, ModalWindowShownAgainComesAboveTheRaisedMainWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    QWidget principale;
    principale.resize(400, 300);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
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

} // namespace
