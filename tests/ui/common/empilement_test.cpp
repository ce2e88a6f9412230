// On a bare X server (no window manager to restack windows), a modal secondary window shown a second
// time comes above the window the user works in, even when that window was raised in between.
#include "outils_test.hpp"
#include "ui/common/w_secondaire.hpp"

#include <QGuiApplication>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

using namespace veldarix;
using veldarix::test::quand_visible;

namespace {

// The top-level windows of the screen, from the bottom of the stack to its top, as the server holds them
// (asked on Qt's own connection, so after every request Qt has made).
std::vector<xcb_window_t> pile_des_fenetres() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connexion = x11->connection();
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data->root;
    xcb_query_tree_reply_t* arbre =
        xcb_query_tree_reply(connexion, xcb_query_tree(connexion, racine), nullptr);
    std::vector<xcb_window_t> pile;
    if (arbre != nullptr) {
        const xcb_window_t* enfants = xcb_query_tree_children(arbre);
        pile.assign(enfants, enfants + xcb_query_tree_children_length(arbre));
        std::free(arbre);
    }
    return pile;
}

bool au_dessus(const QWidget& haute, const QWidget& basse) {
    const std::vector<xcb_window_t> pile = pile_des_fenetres();
    const auto place = [&pile](const QWidget& w) {
        return std::find(pile.begin(), pile.end(), static_cast<xcb_window_t>(w.winId())) - pile.begin();
    };
    return place(haute) > place(basse);
}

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
