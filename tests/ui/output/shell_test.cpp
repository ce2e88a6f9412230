// The output windows in the main window's world: the places the main window keeps for them (hidden
// and shown again with it, re-centred from its help menu), the main window and its panes answering
// for the host, and the self-training steps that a pane appends for both windows.

#include "outils_shell.hpp"
#include "outils_sortie.hpp"

#include "ui/common/label_lien.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/formation_sortie.hpp"
#include "ui/output/installation_sortie.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/boutons_aide.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/w_main.hpp"

#include <QGuiApplication>
#include <QScreen>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace sf = w_sorties_fonctions;

// The output windows and their flags live outside the fixture, so they are reset both before and
// after each test to keep one test's windows from reaching the next.
class SortieShell : public ::testing::Test {
  protected:
    void SetUp() override {
        // With no host set by the test, sortie::hote() is left to be answered by the main window
        // that each test creates.
        sortie::definir_hote(nullptr);
        reinitialise_sortie();
        installe_fenetres_sortie();
    }
    void TearDown() override { reinitialise_sortie(); }
};

TEST_F(SortieShell, TheMainWindowHidesAndShowsTheOutputWindowWithItself) {
    test::fenetre_principale f;
    // Addresses are compared, so the main window must hold the very windows the output code uses,
    // not others of the same kind.
    EXPECT_EQ(&shell::fenetre_annexe(shell::annexe::sortie_locale), &w_sortie_locale());
    EXPECT_EQ(&shell::fenetre_annexe(shell::annexe::sortie_globale), &w_sortie_globale());
    EXPECT_EQ(&shell::fenetre_annexe(shell::annexe::details), &w_details::instance());
    sf::w_sortie_montrer(2);
    // The expected place comes from the main window's bounds, the output window's width of 350 and
    // the usable area of the screen.
    EXPECT_EQ(
        w_sortie_locale().geometry().topLeft(),
        sf::position_premiere(f.w.geometry(), 350, QGuiApplication::primaryScreen()->availableGeometry()))
        << "placed from the main window";
    EXPECT_EQ(w_sortie_locale().geometry().top(), f.w.geometry().top());
    f.w.showMinimized();
    // Minimising reaches the window through events, so the test waits for the flag before it looks
    // at the output window.
    QTRY_VERIFY(f.w.minimisee);
    EXPECT_FALSE(w_sortie_locale().isVisible());
    f.w.restore_depuis_minimisee();
    EXPECT_TRUE(w_sortie_locale().isVisible());

    // A size unlike the normal one, to show that re-centring also brings the window back to 350 by
    // 430.
    w_sortie_locale().resize(500, 500);
    shell::w_sortie_recentre();
    EXPECT_EQ(w_sortie_locale().size(), QSize(350, 430));
}

// The main window is placed by the output window's width before its first paint, without making the
// output window for it: the width it takes is the one the window is made with.
TEST_F(SortieShell, TheMainWindowIsPlacedWithoutMakingTheOutputWindow) {
    int faites = 0;
    // A counting factory takes the place of the real one: had the width or the main window needed
    // the output window, faites would no longer be 0.
    shell::installe_fabrique_annexe(shell::annexe::sortie_locale, [&faites] {
        ++faites;
        return &w_sortie_locale();
    });
    const int annoncee = shell::largeur_annexe(shell::annexe::sortie_locale);
    { shell::w_main w(shell::w_main::volets::apropos_seul); }
    EXPECT_EQ(faites, 0);
    // Measured on a temporary window built directly, which does not go through the counting
    // factory.
    EXPECT_EQ(annoncee, cl_w_sortie(false).width());
    // The counting factory refers to the local faites, so it must be replaced before the test
    // returns.
    installe_fenetres_sortie();
}

TEST_F(SortieShell, WithoutItsPanesTheMainWindowAnswersAsEmptyPanes) {
    test::fenetre_principale f;
    EXPECT_EQ(sortie::hote().w_main(), &f.w);
    EXPECT_EQ(sortie::hote().contenu_courant(), f.w.contenu_courant);
    EXPECT_EQ(sortie::hote().statut_fonctionnement_installer(), 8) << "no automatic installation";
    EXPECT_EQ(sortie::creer_un().police(), QString()) << "the stand-in pane has no font";
    // The request goes through the host interface, and its effect is read on the main window
    // itself.
    sortie::hote().montrer(1, 0);
    EXPECT_EQ(f.w.contenu_courant, 1);
}

TEST_F(SortieShell, ACreateOnePaneGetsFourteenStepsAnyOtherPaneTwelve) {
    test::fenetre_principale f;
    shell::classe_page& creer_un = *f.w.page(2);
    // Only the difference counts, since the pane may have steps of its own already.
    const std::int64_t avant = creer_un.nombre_etapes();
    sf::w_sortie_ajout_controles_formation(creer_un);
    // Each message gives one step per output window: 7 messages make 14 steps here, the last being
    // index 6, while the other pane stops at index 5, so 6 x 2 = 12.
    EXPECT_EQ(creer_un.nombre_etapes() - avant, 14);
    EXPECT_EQ(creer_un.messages_formation().last(), sf::messages_formation_sortie()[6]);
    EXPECT_TRUE(creer_un.messages_formation().last().contains(u"désisntallation automatique"));

    shell::classe_page autre;
    const std::int64_t avant_autre = autre.nombre_etapes();
    sf::w_sortie_ajout_controles_formation(autre);
    EXPECT_EQ(autre.nombre_etapes() - avant_autre, 12);
    EXPECT_EQ(autre.messages_formation().last(), sf::messages_formation_sortie()[5]);
}

TEST_F(SortieShell, TheWalkVisitsTheStepsOfTheWindowShown) {
    test::fenetre_principale f;
    shell::classe_page page;
    page.Event_Open();
    sf::w_sortie_ajout_controles_formation(page);
    // An empty argument starts the walk afresh, then each "+" moves to the next step of the window
    // shown; six moves cover one window's share of the twelve steps.
    const auto parcours = [&page] {
        std::vector<std::int64_t> etapes;
        page.maj_formation("");
        for (int i = 0; i < 6; ++i) {
            page.maj_formation("+");
            etapes.push_back(page.stade_formation());
        }
        return etapes;
    };
    sf::w_sortie_montrer(2);
    // Steps alternate between the windows: message i, counted from 1, is step 2i - 1 for the
    // ordinary window and 2i for the floating one. The sixth message is therefore step 11 here and
    // step 12 after the switch.
    EXPECT_EQ(parcours(), (std::vector<std::int64_t>{1, 3, 5, 7, 9, 11}));
    EXPECT_EQ(w_sortie_locale().controle_encadre(), w_sortie_locale().cc_sortie()->lien_polices_manu());
    // Clicking this control changes over to the floating window, so the same page now has to skip
    // the odd steps.
    w_sortie_locale().cc_sortie()->clic_sur_cb_change_w();
    EXPECT_EQ(parcours(), (std::vector<std::int64_t>{2, 4, 6, 8, 10, 12}));
    EXPECT_EQ(w_sortie_globale().controle_encadre(), w_sortie_globale().cc_sortie()->lien_polices_manu());
}

} // namespace
} // namespace essais_sortie
