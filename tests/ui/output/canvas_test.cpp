// The output canvas as the user meets it: a press on the drawn result selects it, and a move past the
// platform's drag distance drags it out with its picture held where it was pressed; a press beside it or
// while an alert is open does nothing; the contextual "&Copier" copies; a copy blinks; losing the focus drops
// the selection.

#include "outils_sortie.hpp"
#include "outils_test.hpp"

#include "ui/common/w_alerte.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QApplication>
#include <QDrag>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace essais_sortie {

namespace {

using namespace veldarix;
namespace dessin = dessin_code_barres;
namespace sf = w_sorties_fonctions;

// The fixture brings the local output window to one known state: a coded string, its barcode font
// registered and named by the pane, the font check box ticked, the drawing sized and the window
// shown and active. The tests then act on the canvas, by direct calls to MouseDown or by Qt
// events, and read the outcome from the shared variables of dessin_code_barres and from what
// hote.pane recorded. That state is global, so a test that changes the pane has to size and draw
// again before it looks at the result.
class CanvasSortie : public Sortie {
  protected:
    void SetUp() override {
        Sortie::SetUp();
        enregistre_police("C128T36N");
        hote.pane.nom_police = "C128T36N";
        dessin::chaine_cb_a_dessiner = transcrit(8, "ABC123").chaine;
        w_sortie_locale().cc_sortie()->cb_police_cb()->setChecked(true);
        sf::w_sortie_dimensionne_dessine_sortie();
        sf::w_sortie_montrer(2);
        // Qt gives the keyboard focus only within an active window, and the focus tests compare
        // QApplication::focusWidget() with the canvas.
        QApplication::setActiveWindow(&w_sortie_locale());
    }
    canvas_sortie& canvas() { return *w_sortie_locale().canvas_cb(); }
};

TEST_F(CanvasSortie, OnlyAPressOnTheDrawnResultIsTaken) {
    // The bounds below are those of the barcode drawn in its font, so the test stops here if
    // another kind of drawing was made.
    ASSERT_EQ(sf::w_sortie_type_dessin_sortie, sf::dessin_police_cb);
    const int largeur = int(dessin::sortie_largeur);
    const int hauteur = int(dessin::sortie_hauteur);
    // One pixel past the width, then one past the height: each axis is tried with the other well
    // inside, and false means the press was not taken.
    EXPECT_FALSE(canvas().MouseDown({largeur + 1, 5}, false));
    EXPECT_FALSE(canvas().MouseDown({5, hauteur + 1}, false));
    EXPECT_FALSE(dessin::cb_selectionne);
    EXPECT_EQ(hote.pane.drags, 0);

    QTest::mousePress(&canvas(), Qt::LeftButton, {}, {largeur, hauteur});
    EXPECT_TRUE(dessin::cb_selectionne) << "the edge itself is inside";
    EXPECT_EQ(hote.pane.sellength, 0) << "the typed data no longer shows selected";
    EXPECT_EQ(hote.pane.drags, 0) << "a press alone starts no drag";
    EXPECT_EQ(QApplication::focusWidget(), &canvas());
    QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, {largeur, hauteur});

    // A press beside the result leaves the selection as it is.
    EXPECT_FALSE(canvas().MouseDown({largeur + 1, 5}, false));
    EXPECT_TRUE(dessin::cb_selectionne);
}

// A press, then moves with the button held: the drag starts once the pointer has gone the platform's drag
// distance from the press (in Manhattan length), once, from the pressed point; never after the release.
// A move from the press: so many drag distances, and so many pixels more.
struct deplacement {
    // Multiples, on each axis, of the platform's drag distance, applied at run time so that the
    // table holds whatever that distance is.
    QPoint distances;
    // Added after the scaling: distances {1, 0} with pixels {-1, 0} stops one pixel short of the
    // drag distance.
    QPoint pixels;
};

// The moves of a row do not add up, as each is measured from the press: "loin_puis_encore" goes to
// 2 and then to 4 distances from it, not to 6.
struct cas_glisse {
    const char* nom;
    std::vector<deplacement> mouvements;
    bool relache_avant; // the button comes up before the moves
    int drags;
};

// The trembling row reaches a Manhattan length of 2 with {-1, 1}, so it expects a drag distance
// above 2. The row that goes on moving after the drag has begun still expects 1, which catches a
// second start.
const cas_glisse glisses[] = {
    {"clic_sans_mouvement", {}, false, 0},
    {"tremble_sous_la_distance", {{{0, 0}, {1, 0}}, {{0, 0}, {-1, 1}}, {{0, 0}, {0, 0}}}, false, 0},
    {"juste_sous_la_distance", {{{1, 0}, {-1, 0}}}, false, 0},
    {"a_la_distance", {{{1, 0}, {}}}, false, 1},
    {"a_la_distance_en_diagonale", {{{0, 0}, {1, 1}}, {{1, 1}, {}}}, false, 1},
    {"loin_puis_encore", {{{2, 0}, {}}, {{4, 0}, {}}}, false, 1},
    {"apres_le_relache", {{{3, 0}, {}}}, true, 0},
};

void PrintTo(const cas_glisse& c, std::ostream* os) {
    *os << c.nom;
}

class GlisseSortie : public CanvasSortie, public ::testing::WithParamInterface<cas_glisse> {};

// gtest builds the test names from nom, so each must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Distances, GlisseSortie, ::testing::ValuesIn(glisses),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_P(GlisseSortie, TheDragStartsPastTheDragDistance) {
    const cas_glisse& c = GetParam();
    const int distance = QApplication::startDragDistance();
    // The press has to fall inside the drawing, which the assertion on the selection confirms; the
    // moves may leave it.
    const QPoint presse(20, 10);
    QTest::mousePress(&canvas(), Qt::LeftButton, {}, presse);
    ASSERT_TRUE(dessin::cb_selectionne);
    EXPECT_EQ(hote.pane.drags, 0) << "the press itself";
    if (c.relache_avant)
        QTest::mouseRelease(&canvas(), Qt::LeftButton, {}, presse);
    for (const deplacement& d : c.mouvements) {
        // With a drag distance of 10, "juste_sous_la_distance" gives (20, 10) + (10, 0) + (-1, 0)
        // = (29, 10), 9 pixels from the press.
        const QPoint ici = presse + d.distances * distance + d.pixels;
        // A move event names no button of its own; the buttons held down go in the next argument,
        // and that is what tells a drag from a plain hover.
        QMouseEvent mouvement(QEvent::MouseMove, ici, canvas().mapToGlobal(ici), Qt::NoButton,
                              c.relache_avant ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&canvas(), &mouvement);
    }
    EXPECT_EQ(hote.pane.drags, c.drags) << "drag distance " << distance;
    EXPECT_TRUE(dessin::cb_selectionne);
}

TEST_F(CanvasSortie, PressesWaitWhileAnAlertIsOpen) {
    w_alerte::instance().show();
    // The point is inside the drawing, yet the press is reported as taken while nothing is
    // selected, dragged or copied.
    EXPECT_TRUE(canvas().MouseDown({5, 5}, false));
    EXPECT_TRUE(canvas().MouseDown({5, 5}, true));
    // The alert is one shared instance, so it is hidden again rather than left open for the tests
    // that follow.
    w_alerte::instance().hide();
    EXPECT_FALSE(dessin::cb_selectionne);
    EXPECT_EQ(hote.pane.drags, 0);
    EXPECT_EQ(hote.pane.copies, 0);
}

// Answers the contextual menu once it is open: chooses its item, or closes it.
void repond_menu(bool choisir) {
    // Call this before the press: the menu holds the press until it is answered, and the timer
    // fires from the event loop running meanwhile.
    QTimer::singleShot(0, [choisir] {
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text(), "&Copier");
        if (choisir) {
            // Return triggers the highlighted item, so the item is made active first.
            menu->setActiveAction(menu->actions()[0]);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            QTest::keyClick(menu, Qt::Key_Escape);
        }
    });
}

TEST_F(CanvasSortie, ContextualCopySelectsFirstAndCopiesOnlyWhenChosen) {
    // The first menu is dismissed and the second accepted, so the count going from 0 to 1 comes
    // from the choice and not from the right press.
    repond_menu(false);
    QTest::mousePress(&canvas(), Qt::RightButton, {}, {5, 5});
    EXPECT_TRUE(dessin::cb_selectionne) << "selected before the menu opens, and it stays so";
    EXPECT_EQ(hote.pane.copies, 0);
    repond_menu(true);
    QTest::mousePress(&canvas(), Qt::RightButton, {}, {5, 5});
    EXPECT_EQ(hote.pane.copies, 1);
    EXPECT_TRUE(dessin::cb_selectionne);
}

TEST_F(CanvasSortie, DragHoldsThePictureWherePressedWithTheResultData) {
    const QPoint presse(30, 10);
    const std::unique_ptr<QDrag> drag(canvas().cree_drag(presse)); // never run: the test deletes it
    EXPECT_EQ(drag->hotSpot(), presse) << "the picture covers the drawing";
    // The size is taken in device-independent pixels, so the comparison also holds on a
    // high-density screen.
    EXPECT_EQ(drag->pixmap().deviceIndependentSize().toSize(),
              QSize(int(dessin::sortie_largeur), int(dessin::sortie_hauteur)));
    EXPECT_EQ(drag->mimeData()->text(), dessin::chaine_cb_a_dessiner);
    EXPECT_TRUE(drag->mimeData()->hasFormat("text/rtf"));
}

TEST(CoinDrag, TheMissingFontPictureKeepsThePressAtItsRelativePlace) {
    // The 200 by 40 drawing is shown by a 100 by 20 picture, half as large: the press at (50, 10)
    // falls on (25, 5) of the picture, which leaves its corner at (50 - 25, 10 - 5) = (25, 5).
    EXPECT_EQ(coin_drag({50, 10}, sf::dessin_police_absente, {100, 20}, 200, 40), QPoint(25, 5));
    EXPECT_EQ(coin_drag({50, 10}, sf::dessin_police_cb, {100, 20}, 200, 40), QPoint(0, 0));
    EXPECT_EQ(coin_drag({50, 10}, sf::dessin_texte, {100, 20}, 200, 40), QPoint(0, 0));
    // An empty drawing has no scale to divide by and gives the origin.
    EXPECT_EQ(coin_drag({0, 0}, sf::dessin_police_absente, {100, 20}, 0, 0), QPoint(0, 0));
}

TEST_F(CanvasSortie, LayoutSoftwareDragsThePlainTextPicture) {
    hote.pane.comment = "graphique ou PAO";
    sf::w_sortie_dimensionne_dessine_sortie();
    EXPECT_EQ(dessin::type_contenu, "graphique ou PAO");
    const QFontMetricsF texte(dessin::police_interface(13));
    const QImage& image = dessin::dessin_a_draguer;
    // The same font and the same truncation to whole pixels as the drawing are needed here: an
    // advance of 87.6 counts as 87.
    EXPECT_EQ(image.width(), int(texte.horizontalAdvance(dessin::chaine_cb_a_dessiner)));
    EXPECT_EQ(image.height(), int(texte.lineSpacing()));
    // The last column of the top row shows that the highlight fills the picture up to its edge.
    EXPECT_EQ(image.pixelColor(image.width() - 1, 0), QGuiApplication::palette().color(QPalette::Highlight));
    hote.pane.comment = "tableur";
    sf::w_sortie_dimensionne_dessine_sortie();
    EXPECT_EQ(dessin::dessin_a_draguer.size(),
              QSize(int(dessin::sortie_largeur), int(dessin::sortie_hauteur)));
}

TEST_F(CanvasSortie, CopyBlinksTheHighlightThenLeavesItOn) {
    bool eteint_pendant = false;
    // The probe must fire while flashe() is still running and the highlight is off, so a change to
    // the blink's timing may mean moving these 40 ms.
    QTimer::singleShot(40, [&] { eteint_pendant = !dessin::cb_selectionne; });
    canvas().flashe();
    EXPECT_TRUE(eteint_pendant);
    EXPECT_TRUE(dessin::cb_selectionne);
}

TEST_F(CanvasSortie, LosingTheFocusDropsTheSelection) {
    sf::w_sortie_selectionner_cb();
    ASSERT_TRUE(dessin::cb_selectionne);
    ASSERT_EQ(QApplication::focusWidget(), &canvas());
    // Moving to a field of the same window drops the selection, whereas opening the contextual
    // menu keeps it.
    w_sortie_locale().cc_sortie()->tf_largeur()->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(dessin::cb_selectionne);
}

} // namespace
} // namespace essais_sortie
