// On a bare X server: a modal window that joins the layer of the windows kept above (one is on screen) and
// leaves it again gets another X window from Qt each time; the program still knows it by the X window that
// shows it, so that it can tell that its own window has the keyboard and pass it on as the window closes.
#include "outils_test.hpp"
#include "tests/support/fenetres_x11.hpp"
#include "ui/common/gestionnaire_x11.hpp"
#include "ui/common/w_secondaire.hpp"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <vector>

using namespace veldarix;
using veldarix::test::focus_x11;
using veldarix::test::quand_visible;

namespace {

TEST(FenetreRefaiteX11, AModalWindowIsKnownByItsXWindowWhateverItsLayer) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    QWidget principale;
    principale.resize(400, 300);
    principale.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&principale));
    QWidget gardee(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    gardee.resize(200, 100);

    w_secondaire modale;
    modale.resize(200, 100);
    // Each time the window is on screen: whether the X window that shows it takes the keyboard, and the
    // window of the program the program finds there.
    std::vector<bool> au_clavier;
    std::vector<const QWidget*> trouvee;
    const auto releve = [&] {
        const auto montree = static_cast<xcb_window_t>(modale.windowHandle()->winId());
        au_clavier.push_back(QTest::qWaitFor([&] { return focus_x11() == montree; }));
        trouvee.push_back(x11::fenetre_au_clavier(x11::connexion_x11()));
        modale.hide();
    };
    // Shown alone, beside the window kept above, alone again.
    quand_visible reponses(modale, {releve, releve, releve});
    modale.montrer_modale(0);
    gardee.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gardee));
    modale.montrer_modale(0);
    gardee.hide();
    modale.montrer_modale(0);

    ASSERT_TRUE(reponses.fait());
    for (std::size_t fois = 0; fois < trouvee.size(); ++fois) {
        SCOPED_TRACE(fois);
        EXPECT_TRUE(au_clavier[fois]) << "the window did not take the keyboard";
        EXPECT_EQ(trouvee[fois], &modale) << "the program does not know the X window that has the keyboard";
    }
}

} // namespace
