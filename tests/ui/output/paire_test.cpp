// The output window pair: shown beside the main window at its first showing, in the create-one or
// the automatic-font layout, hidden, re-centred, switched between the ordinary and the floating
// window (the twin always has the same bounds), and its settings remembered across a restart.

#include "outils_sortie.hpp"
#include "tests/support/case_de_fermeture.hpp"

#include "foundation/interfaces_shell.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace sf = w_sorties_fonctions;

TEST(PlacementSortie, BesideTheMainWindowOrInsideTheRightEdge) {
    const QRect zone(0, 0, 1200, 800);
    EXPECT_EQ(sf::position_premiere({20, 50, 640, 430}, 350, zone), QPoint(670, 50));
    // Free width exactly the window's plus 20: the right edge of the usable area, over the main window.
    EXPECT_EQ(sf::position_premiere({20, 50, 810, 430}, 350, zone), QPoint(840, 50));
    EXPECT_EQ(sf::position_premiere({20, 50, 809, 430}, 350, zone), QPoint(839, 50));
    EXPECT_EQ(sf::position_premiere({900, 50, 640, 430}, 350, {100, 0, 1200, 800}), QPoint(940, 50));
}

TEST(PlacementSortie, RecentringTruncatesTheHalfAndTakesTheLayoutHeight) {
    const QRect w_main(100, 40, 801, 600);
    EXPECT_EQ(sf::geometrie_recentree(w_main, {0, 0, 500, 600}, 2), QRect(325, 125, 350, 430));
    EXPECT_EQ(sf::geometrie_recentree(w_main, {0, 0, 500, 600}, 8), QRect(325, 125, 350, 405))
        << "the top as if the window were 430 high";
    EXPECT_EQ(sf::geometrie_recentree(w_main, {0, 0, 500, 600}, 0).height(), 600)
        << "before the first showing";
}

class PaireSortie : public Sortie {
  protected:
    void SetUp() override {
        Sortie::SetUp();
        principale.setGeometry(20, 40, 300, 430);
        hote.fenetre_principale = &principale;
    }
    QWidget principale;
    cl_w_sortie& locale = w_sortie_locale();
    cl_w_sortie& globale = w_sortie_globale();
};

TEST_F(PaireSortie, FirstShowingPlacesThePairOnceBesideTheMainWindow) {
    sf::w_sortie_montrer(2);
    EXPECT_TRUE(locale.isVisible());
    EXPECT_FALSE(globale.isVisible());
    EXPECT_EQ(locale.geometry(), QRect(330, 40, 350, 430));
    EXPECT_EQ(globale.geometry(), locale.geometry());
    const int barre = locale.barre_menus()->height();
    ASSERT_GT(barre, 0);
    EXPECT_EQ(locale.barre_menus()->geometry(), QRect(0, 0, 350, barre));
    EXPECT_EQ(locale.canvas_cb()->geometry(), QRect(4, barre + 4, 342, 292 - barre)) << "under the menu bar";
    EXPECT_EQ(locale.cc_sortie()->geometry(), QRect(0, 300, 350, 130));

    // Moved by the user, then shown again: it stays; the hidden twin followed the move.
    locale.setGeometry(QRect(QPoint(200, 100), locale.size()));
    sf::w_sortie_cacher();
    EXPECT_FALSE(locale.isVisible());
    sf::w_sortie_montrer(2);
    EXPECT_EQ(locale.geometry().topLeft(), QPoint(200, 100));
    EXPECT_EQ(globale.geometry(), locale.geometry());
}

TEST_F(PaireSortie, TheAutomaticFontLayoutCutsTheLastRowOff) {
    sf::w_sortie_montrer(8);
    EXPECT_EQ(locale.size(), QSize(350, 405));
    EXPECT_EQ(globale.size(), QSize(350, 405));
    EXPECT_EQ(locale.cc_sortie()->y(), 300) << "the container keeps its distance from the top";
    const int barre = locale.barre_menus()->height();
    EXPECT_EQ(locale.canvas_cb()->height(), 267 - barre);
    EXPECT_GT(locale.cc_sortie()->lien_polices_auto()->mapTo(&locale, QPoint(0, 0)).y(),
              locale.height() - 25);

    // Moving to the create-one pane while shown changes the layout only.
    const QPoint coin = locale.geometry().topLeft();
    sf::w_sortie_montrer(2);
    EXPECT_TRUE(locale.isVisible());
    EXPECT_EQ(locale.geometry(), QRect(coin, QSize(350, 430)));
    EXPECT_EQ(locale.cc_sortie()->y(), 300);
    EXPECT_EQ(locale.canvas_cb()->height(), 292 - barre);
}

TEST_F(PaireSortie, ResizingTheShownWindowResizesItsTwin) {
    sf::w_sortie_montrer(2);
    locale.resize(500, 600);
    EXPECT_EQ(globale.geometry(), locale.geometry());
    EXPECT_EQ(locale.cc_sortie()->geometry(), QRect(0, 470, 500, 130));
    EXPECT_EQ(locale.canvas_cb()->size(), QSize(492, 462 - locale.barre_menus()->height()));
    sf::w_sortie_recentre();
    // Centred on the main window, it would start 5 pixels beyond the screen's left edge: brought in.
    EXPECT_EQ(locale.geometry(),
              QRect(QGuiApplication::primaryScreen()->availableGeometry().left(), 40, 350, 430));
    EXPECT_EQ(globale.geometry(), locale.geometry());
}

// Re-centred on a main window partly beyond an edge of the available area, the shown window is brought
// into it, as when it shows; on a main window inside it, it is centred as the arithmetic says.
TEST_F(PaireSortie, RecentringKeepsTheShownWindowInTheAvailableArea) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize w_main(640, 455);
    struct cas {
        const char* ou;
        QPoint coin_w_main;
        QPoint coin_attendu;
    };
    const cas table[] = {
        {"inside", zone.topLeft() + QPoint(20, 20), zone.topLeft() + QPoint(165, 32)},
        {"beyond the left edge", zone.topLeft() + QPoint(-400, 20), zone.topLeft() + QPoint(0, 32)},
        {"beyond the right edge", QPoint(zone.right() + 1 - 300, zone.top() + 20),
         QPoint(zone.right() + 1 - 350, zone.top() + 32)},
        {"beyond the top edge", zone.topLeft() + QPoint(20, -200), zone.topLeft() + QPoint(165, 0)},
        {"beyond the bottom edge", QPoint(zone.left() + 20, zone.bottom() + 1 - 200),
         QPoint(zone.left() + 165, zone.bottom() + 1 - 430)},
    };
    sf::w_sortie_montrer(2);
    for (const cas& c : table) {
        principale.setGeometry(QRect(c.coin_w_main, w_main));
        sf::w_sortie_recentre();
        EXPECT_EQ(locale.geometry(), QRect(c.coin_attendu, QSize(350, 430))) << c.ou;
        EXPECT_EQ(globale.geometry(), locale.geometry()) << c.ou;
    }
}

TEST_F(PaireSortie, HidingWhenNothingIsShownTouchesNoWindow) {
    globale.show(); // shown behind the module's back: hiding with nothing on record leaves it
    sf::w_sortie_cacher();
    EXPECT_TRUE(globale.isVisible());
}

// Escape does not close an output window. The close box that a window manager draws though the window asks
// for none (openbox) hides the pair as leaving the pane does, and the pane shows it again; the quit closes
// it.
TEST_F(PaireSortie, TheCloseBoxHidesThePairAsLeavingThePaneEscapeDoesNotTheQuitCloses) {
    sf::w_sortie_montrer(2);
    QTest::keyClick(&locale, Qt::Key_Escape);
    EXPECT_TRUE(locale.isVisible());
    EXPECT_FALSE(veldarix::test::presse_la_case_de_fermeture(locale))
        << "hidden as the pane hides it, never closed";
    EXPECT_FALSE(locale.isVisible());
    EXPECT_FALSE(globale.isVisible());
    sf::w_sortie_montrer(2);
    EXPECT_TRUE(locale.isVisible()) << "the pane shows it again";
    QApplication::closeAllWindows();
    EXPECT_FALSE(locale.isVisible());
}

class formation_essai : public interface_formation {
  public:
    QStringList mots;
    int rafraichissements = 0;
    bool visible() const override { return true; }
    void maj_w_main(const QString& mot) override {
        mots << mot;
        // The walkthrough's steps come in pairs: the frame moves to the twin control.
        cl_cc_sortie& vers = *(mot == "+" ? w_sortie_globale() : w_sortie_locale()).cc_sortie();
        w_sortie_locale().definir_controle_encadre(mot == "+" ? nullptr : vers.cb_change_w());
        w_sortie_globale().definir_controle_encadre(mot == "+" ? vers.cb_change_w() : nullptr);
    }
    void maj_autres() override { ++rafraichissements; }
    int etape() const override { return int(mots.size()); }
};

TEST_F(PaireSortie, SwitchingShowsTheTwinInPlaceAndCarriesTheSelfTrainingFrame) {
    formation_essai formation;
    installe_formation(&formation);
    sf::w_sortie_montrer(2);
    const QRect place = locale.geometry();
    locale.definir_controle_encadre(locale.cc_sortie()->cb_change_w());
    locale.cc_sortie()->tf_largeur()->setEnabled(true);
    locale.cc_sortie()->tf_largeur()->setFocus();
    QTest::mouseClick(locale.cc_sortie()->label_change_w(), Qt::LeftButton, {}, {40, 10});
    EXPECT_TRUE(sf::w_sortie_flottant_global);
    EXPECT_TRUE(globale.isVisible());
    EXPECT_FALSE(locale.isVisible());
    EXPECT_EQ(globale.geometry(), place);
    EXPECT_TRUE(sf::w_sortie_is_visible);
    EXPECT_EQ(formation.mots, QStringList{"+"});
    EXPECT_EQ(globale.controle_encadre(), globale.cc_sortie()->cb_change_w());
    EXPECT_NE(locale.focusWidget(), locale.cc_sortie()->tf_largeur()) << "no hidden field keeps the focus";
    EXPECT_TRUE(globale.cc_sortie()->cb_change_w()->isChecked()) << "a box is the state of its window";
    EXPECT_FALSE(locale.cc_sortie()->cb_change_w()->isChecked());

    QTest::mouseClick(globale.cc_sortie()->cb_change_w(), Qt::LeftButton, {}, {5, 5});
    EXPECT_FALSE(sf::w_sortie_flottant_global);
    EXPECT_TRUE(locale.isVisible());
    EXPECT_FALSE(globale.isVisible());
    EXPECT_EQ(locale.geometry(), place);
    EXPECT_EQ(formation.mots, (QStringList{"+", "-"}));
    EXPECT_EQ(formation.rafraichissements, 2);
    EXPECT_TRUE(globale.cc_sortie()->cb_change_w()->isChecked());
    installe_formation(nullptr);
}

TEST_F(PaireSortie, APressBackToTheOrdinaryWindowWaitsWhileAnAlertIsOpen) {
    sf::w_sortie_flottant_global = true;
    sf::w_sortie_montrer(2);
    w_alerte::instance().show();
    EXPECT_TRUE(globale.cc_sortie()->clic_sur_cb_change_w());
    w_alerte::instance().hide();
    EXPECT_TRUE(sf::w_sortie_flottant_global) << "the flag keeps naming the window on screen";
    EXPECT_TRUE(globale.isVisible());
    EXPECT_FALSE(locale.isVisible());
}

TEST_F(PaireSortie, APressOnTheWindowBringsBackTheCreateOnePane) {
    hote.contenu = 7;
    sf::w_sortie_montrer(2);
    QTest::mousePress(&locale, Qt::LeftButton, {}, {2, 350});
    EXPECT_EQ(hote.montres, (std::vector<std::pair<std::int64_t, std::int64_t>>{{2, 1}}));
    QTest::mousePress(&locale, Qt::LeftButton, {}, {2, 350});
    EXPECT_EQ(hote.montres.size(), 1u) << "already there";

    // The floating window, which may stand over another program, asks for a double press.
    hote.contenu = 7;
    hote.montres.clear();
    // No earlier press of this run was measured: the first one counts as single.
    globale.MouseDown();
    EXPECT_TRUE(hote.montres.empty());
    globale.MouseDown();
    EXPECT_EQ(hote.montres.size(), 1u);
}

// The settings of a run, read back by a second run of this program.
TEST_F(PaireSortie, SettingsSurviveARestart) {
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    preferences::definit_emplacements({dossier.path(), dossier.path()});
    preferences::liaisons_application liaisons;
    liaisons.participants.push_back(sf::w_sortie_import_export_parametres);
    preferences::installe_liaisons(liaisons);

    sf::w_sortie_montrer(8);
    locale.resize(400, 475);
    locale.cc_sortie()->cb_police_cb()->setChecked(true);
    globale.cc_sortie()->cb_police_cb()->setChecked(true);
    sf::w_sortie_flottant_global = true;
    preferences::exporte_preferences();
    preferences::installe_liaisons({});
    preferences::definit_emplacements({});

    QProcess relance;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.insert("VELDARIX_DOSSIER_PREFERENCES_RELANCE", dossier.path());
    relance.setProcessEnvironment(environnement);
    relance.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RelanceSortie.*"});
    ASSERT_TRUE(relance.waitForFinished(60000));
    const QString sortie = QString::fromUtf8(relance.readAllStandardOutput());
    EXPECT_EQ(relance.exitCode(), 0) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains("[  PASSED  ] 1 test")) << sortie.toStdString();
}

// The second run: skipped unless started by the test above.
TEST(RelanceSortie, ReadsTheSettingsOfThePreviousRun) {
    const QString dossier = qEnvironmentVariable("VELDARIX_DOSSIER_PREFERENCES_RELANCE");
    if (dossier.isEmpty())
        GTEST_SKIP() << "run by PaireSortie.SettingsSurviveARestart";
    preferences::definit_emplacements({dossier, dossier});
    preferences::liaisons_application liaisons;
    liaisons.participants.push_back(sf::w_sortie_import_export_parametres);
    preferences::installe_liaisons(liaisons);
    ASSERT_TRUE(preferences::importe_preferences());
    EXPECT_TRUE(sf::w_sortie_flottant_global);
    EXPECT_TRUE(w_sortie_locale().cc_sortie()->cb_police_cb()->isChecked());
    EXPECT_TRUE(w_sortie_globale().cc_sortie()->cb_police_cb()->isChecked());
    EXPECT_EQ(w_sortie_locale().size(), QSize(400, 500)) << "the height of the create-one layout";
    EXPECT_EQ(w_sortie_globale().size(), QSize(400, 500));
    // A state file holds nothing of the pair.
    sf::w_sortie_import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_TRUE(sf::w_sortie_flottant_global);
}

} // namespace
} // namespace essais_sortie
