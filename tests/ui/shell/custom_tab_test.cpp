// One tab: its length between its minimum (80 pixels, or more to keep the start of its caption) and the
// length at which its caption fits, when its pictures are rebuilt, its hit test, its mouse states (close
// box and body) and its looks.
#include "ui/shell/tabstrip/custom_tab.hpp"
#include "ui/shell/tabstrip/images_onglets.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <gtest/gtest.h>

using namespace veldarix::shell;

namespace {

// The expected lengths below are built from the widths of the pictures themselves, so they follow
// the pictures when those change size.
int lo() {
    return taille(image_onglet::leftTabOutline).width();
}
int ro() {
    return taille(image_onglet::rightTabOutline).width();
}
int cw() {
    return taille(image_onglet::closeBoxData).width();
}
// The thickness of a tab across the strip: its height when it lies along the strip, its width for
// est and ouest.
int epaisseur() {
    return taille(image_onglet::tabBackground).height();
}

// A caption whose tab is wider than 80 at its optimum length.
const QString titre = QStringLiteral("Gérer polices automatiquement");

// The canvas is 20 pixels longer than the tab, so its size depends on the tab's current length.
// Two results can be compared pixel by pixel only while that length stays the same.
QImage peint(CustomTab& tab, bool front) {
    QImage g(QSize(static_cast<int>(tab.width() + 20), 27), QImage::Format_ARGB32_Premultiplied);
    g.fill(QColor(0xF1, 0xF1, 0xF1));
    QPainter p(&g);
    tab.paint(p, g.size(), front);
    return g;
}

} // namespace

TEST(CustomTab, LongueurOptimaleEtBornes) {
    // A tab that was never resized has its optimum length: both ends, 8 pixels, the caption and,
    // when there is one, the close box.
    CustomTab vide(QString(), false, nord);
    EXPECT_EQ(vide.width(), lo() + ro() + 8) << "an empty caption measures 0";
    CustomTab avec_close(QString(), true, nord);
    EXPECT_EQ(avec_close.width(), lo() + ro() + cw() + 8);

    CustomTab tab(titre, true, nord);
    const auto optimum = tab.width();
    ASSERT_GT(optimum, 120);
    struct cas {
        std::int64_t demande;
        std::int64_t obtenue;
    };
    // A long caption keeps at least its first twelve characters: its tab shrinks no further.
    const auto minimum = tab.minimumSize();
    ASSERT_GT(minimum, 80);
    ASSERT_LT(minimum, optimum);
    const QFontMetricsF mesure(police_onglet_horizontal());
    // Optimum minus caption gives what surrounds the text, and minimum minus that gives the room
    // left for text. The cast drops the fraction of the caption's length: 180.6 counts as 180,
    // which makes the room 0.6 too small, hence the + 1.
    EXPECT_GE(double(minimum - (optimum - std::int64_t(mesure.horizontalAdvance(titre)))) + 1,
              mesure.horizontalAdvance(titre.left(12) + QChar(0x2026)));
    // Too small a request is raised to the minimum and too large a one lowered to the optimum, but
    // 0 asks for the optimum itself. The second case holds only while the optimum is at least 5
    // above the minimum.
    for (const cas& c :
         {cas{50, minimum}, cas{minimum + 5, minimum + 5}, cas{optimum + 80, optimum}, cas{0, optimum}}) {
        CustomTab t(titre, true, nord);
        t.setWidth(c.demande);
        EXPECT_EQ(t.width(), c.obtenue) << "asked " << c.demande;
    }
    // An optimum below 80: a request of 100 still gives 80.
    vide.setWidth(100);
    // The floor of 80 applies to a requested length and not at construction, where this same tab
    // measured less.
    EXPECT_EQ(vide.width(), 80);
    EXPECT_EQ(tab.height(), epaisseur());
}

TEST(CustomTab, ReconstruitSeulementQuandIlLeFaut) {
    CustomTab tab(titre, true, nord);
    tab.setWidth(100);
    // The cache key identifies the picture's data and not its look, so a rebuild giving identical
    // pixels would still change it.
    const qint64 avant = tab.tabData().cacheKey();
    tab.setWidth(100);
    EXPECT_EQ(tab.tabData().cacheKey(), avant) << "same length: nothing rebuilt";
    tab.setCaption(titre);
    EXPECT_EQ(tab.tabData().cacheKey(), avant) << "same caption: nothing rebuilt";
    tab.setCloseBox(true);
    EXPECT_EQ(tab.tabData().cacheKey(), avant) << "same close box: nothing done";
    tab.setCaption(QStringLiteral("Gérer polices à la main, longuement"));
    EXPECT_NE(tab.tabData().cacheKey(), avant) << "a new caption rebuilds";
}

TEST(CustomTab, IconeRameneeA16) {
    QImage grande(20, 10, QImage::Format_ARGB32_Premultiplied);
    grande.fill(Qt::blue);
    CustomTab tab(QStringLiteral("Icône"), grande, false, nord);
    // A 20 by 10 picture becomes 16 by 16: both sides are forced and the proportions are not kept.
    EXPECT_EQ(tab.icon().size(), QSize(16, 16));
    QImage petite(16, 16, QImage::Format_ARGB32_Premultiplied);
    petite.fill(Qt::blue);
    CustomTab autre(QStringLiteral("Icône"), petite, false, nord);
    // Equal keys show that a picture already at 16 by 16 is shared as it is, without a scaled
    // copy.
    EXPECT_EQ(autre.icon().cacheKey(), petite.cacheKey());
    CustomTab sans(QStringLiteral("Icône"), false, nord);
    EXPECT_EQ(autre.width(), sans.width() + 16) << "an icon reserves 16 pixels";
}

TEST(CustomTab, TestDAtteinteBornesComprises) {
    CustomTab tab(titre, true, nord);
    // Ten above the minimum, so that setWidth takes the length unchanged and the bounds below are
    // exact.
    const std::int64_t longueur = tab.minimumSize() + 10;
    tab.setWidth(longueur);
    ASSERT_EQ(tab.width(), longueur);
    tab.setX(10);
    // Both ends count: a tab of length 100 placed at 10 is hit from 10 to 110, and 111 misses.
    EXPECT_TRUE(tab.mouseDown(10 + longueur, 5));
    EXPECT_FALSE(tab.mouseDown(11 + longueur, 5));
    tab.visible = false;
    // The length is at least 90, so x = 50 is well inside the tab and only the flag can make this
    // fail.
    EXPECT_FALSE(tab.mouseDown(50, 5)) << "a hidden tab is never hit";
    tab.visible = true;
    tab.enabled = false;
    EXPECT_FALSE(tab.mouseDown(50, 5)) << "nor a disabled one";
    // The close box's position counts from the tab's own corner while the mouse calls take the
    // strip's coordinates, so the tab's x is added.
    const auto bx = tab.x() + tab.closeBoxButton()->x + 5;
    EXPECT_FALSE(tab.mouseMove(bx, tab.closeBoxButton()->y + 5)) << "nor does it track its close box";
}

TEST(CustomTab, OrientationsVerticales) {
    // For est and ouest the length runs along the height and the width is the thickness.
    CustomTab est_(titre, true, est);
    est_.setHeight(150);
    EXPECT_EQ(est_.width(), epaisseur());
    EXPECT_EQ(est_.height(), 150);
    EXPECT_EQ(est_.closeBoxButton()->y, 150 - ro() - cw()) << "close box at the bottom end";
    CustomTab ouest_(titre, true, ouest);
    ouest_.setHeight(150);
    EXPECT_EQ(ouest_.closeBoxButton()->y, ro()) << "close box at the top end";
    CustomTab nord_(titre, true, nord);
    // A new est tab stands at its optimum, so its height must equal the optimum width of a nord
    // tab with the same caption.
    EXPECT_EQ(CustomTab(titre, true, est).height(), nord_.width()) << "measured in the same font";
    EXPECT_EQ(nord_.closeBoxButton()->x, nord_.width() - ro() - cw());
}

TEST(CustomTab, CloseBoxAppuiEtRelachement) {
    CustomTab tab(titre, true, nord);
    const auto bx = tab.closeBoxButton()->x + 5;
    const auto by = tab.closeBoxButton()->y + 5;

    // Pressed and released over it, even with no move before: the tab is to close.
    EXPECT_TRUE(tab.mouseDown(bx, by));
    EXPECT_TRUE(tab.isClosing());
    EXPECT_TRUE(tab.closeBoxButton()->enfonce());
    // mouseUp returns true for a press on the body as well, and isClosing() is false again
    // afterwards. A caller must therefore read isClosing() before mouseUp to tell closing from
    // selecting.
    EXPECT_TRUE(tab.mouseUp(bx, by));
    EXPECT_FALSE(tab.isClosing());

    // Dragged off (released look), back on (pressed look), released: closes.
    tab.mouseDown(bx, by);
    tab.mouseDrag(bx + 1, by);
    // Leaving the box changes only its look; the press is remembered, which is why coming back can
    // still close the tab.
    EXPECT_TRUE(tab.mouseDrag(bx + 40, by));
    EXPECT_FALSE(tab.closeBoxButton()->enfonce());
    EXPECT_TRUE(tab.mouseDrag(bx, by));
    EXPECT_TRUE(tab.closeBoxButton()->enfonce());
    EXPECT_TRUE(tab.mouseUp(bx, by));

    // Released elsewhere: stays open, the close box back to its normal look.
    tab.mouseDown(bx, by);
    tab.mouseDrag(bx + 1, by);
    tab.mouseDrag(bx + 60, by + 40);
    EXPECT_FALSE(tab.mouseUp(bx + 60, by + 40));
    EXPECT_FALSE(tab.closeBoxButton()->enfonce());
    EXPECT_FALSE(tab.closeBoxButton()->survole());
}

TEST(CustomTab, CorpsAppuiGlisseRelache) {
    CustomTab tab(titre, true, nord);
    // This point is near the left end, far from the close box at the other end, so the press
    // belongs to the body.
    EXPECT_TRUE(tab.mouseDown(20, 10));
    EXPECT_FALSE(tab.isClosing());
    EXPECT_FALSE(tab.pressed()) << "no pressed look without a move";
    EXPECT_TRUE(tab.mouseDrag(21, 10));
    EXPECT_TRUE(tab.pressed());
    EXPECT_TRUE(tab.mouseDrag(20, 200));
    EXPECT_FALSE(tab.pressed()) << "dragged off: the grey shading again";
    EXPECT_FALSE(tab.mouseUp(20, 200)) << "released off the tab: not selected";
    tab.mouseDown(20, 10);
    // Press and release need not be at the same point, nor have a move between them: both only
    // have to be on the tab.
    EXPECT_TRUE(tab.mouseUp(22, 12));
}

TEST(CustomTab, Aspects) {
    CustomTab tab(titre, true, nord);
    const QImage devant = peint(tab, true);
    const QImage derriere = peint(tab, false);
    tab.mouseDown(20, 10);
    tab.mouseDrag(21, 10);
    const QImage appuye = peint(tab, false);
    // The press is ended before the tab is disabled, so that the next picture shows the disabled
    // look alone.
    tab.mouseUp(21, 10);
    tab.enabled = false;
    const QImage inactif = peint(tab, true);
    EXPECT_EQ(tab.overlay(), QColor(Qt::white));
    tab.enabled = true;
    peint(tab, false);
    EXPECT_EQ(tab.overlay(), QColor(Qt::black));

    // The looks are compared by the grey level of this one pixel, which works because the tab
    // keeps its length throughout. The order must be front, behind, pressed, from light to dark,
    // with more than 20 levels between neighbours.
    const QPoint milieu(40, 20);
    const int clair = qGray(devant.pixel(milieu));
    EXPECT_GT(clair, qGray(derriere.pixel(milieu)) + 20) << "behind: greyed";
    EXPECT_GT(qGray(derriere.pixel(milieu)), qGray(appuye.pixel(milieu)) + 20) << "pressed: darker";
    EXPECT_GE(qGray(inactif.pixel(milieu)), clair) << "disabled: faded";
    tab.visible = false;
    // Same size, format and fill as in peint, since the comparison of images takes in all three.
    QImage vide(devant.size(), QImage::Format_ARGB32_Premultiplied);
    vide.fill(QColor(0xF1, 0xF1, 0xF1));
    EXPECT_EQ(peint(tab, true), vide) << "a hidden tab draws nothing";
}
