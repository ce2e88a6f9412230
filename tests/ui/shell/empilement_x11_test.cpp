// On a bare X server (no window manager to keep windows in order), a modal window stays above the main
// window when an alert over it brings the program forward, and every secondary window names the
// window it belongs to as its transient parent, so that a window manager keeps it above that one.
// Asked of the server through xcb; skipped on other platforms.
#include "app/lancement.hpp"
#include "outils_shell.hpp"
#include "tests/support/fenetres_x11.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/w_resolution.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QGuiApplication>
#include <QPushButton>

using namespace veldarix;
using namespace veldarix::shell;
using veldarix::test::au_dessus;
using veldarix::test::transitoire_pour;

namespace {

xcb_window_t fenetre_x(const QWidget& w) {
    return static_cast<xcb_window_t>(w.winId());
}

// The full interface's application object and its main window, shown and active.
struct programme {
    application_fenetree application;
    std::unique_ptr<test::fenetre_principale> f;
    programme() {
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
        f = std::make_unique<test::fenetre_principale>();
        definit_w_affichee(&f->w);
    }
    ~programme() {
        f.reset();
        app::lancement_reel = app::enum_lancement::aucun;
    }
};

// Créer code-barres > Résolution d'impression > "Autre...", then a resolution out of range and
// Ajouter: the alert says so; once it is answered the list window must still be above the main window,
// which it keeps blocking.
TEST(EmpilementX11, TheResolutionListStaysAboveTheMainWindowAfterItsAlert) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    programme p;
    w_resolution& liste = w_resolution::instance();
    popup_resolution popup;
    popup.hide();

    bool dessus_a_l_ouverture = false;
    bool dessus_apres_alerte = false;
    xcb_window_t parent_liste = 0;
    xcb_window_t parent_alerte = 0;
    bool alerte_vue = false;
    QTimer ouverture;
    ouverture.setInterval(5);
    QObject::connect(&ouverture, &QTimer::timeout, [&] {
        if (!liste.isVisible())
            return;
        ouverture.stop();
        dessus_a_l_ouverture = QTest::qWaitFor([&] { return au_dessus(liste, p.f->w); });
        parent_liste = transitoire_pour(liste);
        QTimer alerte;
        alerte.setInterval(5);
        QObject::connect(&alerte, &QTimer::timeout, [&] {
            w_alerte& a = w_alerte::instance();
            if (!a.isVisible())
                return;
            alerte.stop();
            alerte_vue = true;
            parent_alerte = transitoire_pour(a);
            a.bt_un()->click();
        });
        alerte.start();
        QTest::keyClicks(liste.chn_resolution(), "71,99");
        liste.bt_ajouter()->click();
        dessus_apres_alerte = QTest::qWaitFor([&] { return au_dessus(liste, p.f->w); });
        liste.bt_annuler()->click();
    });
    ouverture.start();
    liste.montrer(popup, resolutions_de_depart);

    EXPECT_TRUE(alerte_vue);
    EXPECT_TRUE(dessus_a_l_ouverture);
    EXPECT_TRUE(dessus_apres_alerte) << "the list window went under the main window";
    EXPECT_EQ(parent_liste, fenetre_x(p.f->w)) << "the list window belongs to the main window";
    EXPECT_EQ(parent_alerte, fenetre_x(liste)) << "the alert belongs to the list window";
}

// Bringing the program forward while a modal window is open (a second start, a server error) keeps
// the modal window above the main window.
TEST(EmpilementX11, BringingTheProgramForwardKeepsTheModalWindowOnTop) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    programme p;
    w_alerte& alerte = w_alerte::instance();
    bool dessus_a_l_ouverture = false;
    bool dessus = false;
    QTimer attente;
    attente.setInterval(5);
    QObject::connect(&attente, &QTimer::timeout, [&] {
        if (!alerte.isVisible())
            return;
        attente.stop();
        dessus_a_l_ouverture = QTest::qWaitFor([&] { return au_dessus(alerte, p.f->w); });
        reactive_toutes_fenetres();
        dessus = QTest::qWaitFor([&] { return au_dessus(alerte, p.f->w); });
        alerte.bt_un()->click();
    });
    attente.start();
    alerte.message(QStringLiteral("Un message"), QString(), 0);
    EXPECT_TRUE(dessus_a_l_ouverture);
    EXPECT_TRUE(dessus) << "the main window came above the alert that blocks it";
}

// A window shown without being modal (the output and details windows) belongs to the main window.
TEST(EmpilementX11, ASecondaryWindowBelongsToTheMainWindow) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        GTEST_SKIP() << "needs an X server";
    programme p;
    w_secondaire secondaire;
    secondaire.resize(200, 100);
    secondaire.montrer_amodale(0);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&secondaire));
    EXPECT_EQ(transitoire_pour(secondaire), fenetre_x(p.f->w));
}

} // namespace
