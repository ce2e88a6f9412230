// The small picture button: its sensitive area, its hover and pressed states as the tab and the strip
// drive them, and what it paints.
#include "ui/shell/tabstrip/images_onglets.hpp"
#include "ui/shell/tabstrip/little_misc_button.hpp"

#include <QPainter>
#include <gtest/gtest.h>

using namespace veldarix::shell;

namespace {

LittleMiscButton close_box() {
    return LittleMiscButton(image(image_onglet::closeBoxData, 1), image(image_onglet::closeBoxMask, 1),
                            image(image_onglet::closeBoxMaskOver, 1),
                            image(image_onglet::closeBoxMaskClicked, 1));
}

QImage peint(LittleMiscButton& bouton) {
    QImage image(20, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter g(&image);
    g.setPen(Qt::green);
    bouton.paint(g, 0, 0);
    EXPECT_EQ(g.pen().color(), QColor(Qt::green)) << "paint leaves the painter as it found it";
    return image;
}

} // namespace

TEST(LittleMiscButton, ZoneSensibleBornesComprises) {
    LittleMiscButton b = close_box();
    b.x = 10;
    b.y = 20;
    const auto w = b.width();
    const auto h = b.height();
    EXPECT_TRUE(b.mouseDown(10 + w, 20 + h));
    EXPECT_TRUE(b.mouseDown(10, 20));
    EXPECT_FALSE(b.mouseDown(9, 20));
    EXPECT_FALSE(b.mouseDown(10 + w + 1, 20));
    b.visible = false;
    EXPECT_FALSE(b.mouseDown(12, 22));
}

TEST(LittleMiscButton, SurvolEtPression) {
    LittleMiscButton b = close_box();
    EXPECT_TRUE(b.mouseMove(3, 3));
    EXPECT_FALSE(b.mouseMove(4, 4)) << "still hovered: no change";
    EXPECT_TRUE(b.mouseMove(-1, -1)) << "(-1, -1) ends the hover";
    EXPECT_FALSE(b.mouseMove(-1, -1));

    // Pressed, dragged out, dragged back in, as the tab forwards it.
    EXPECT_TRUE(b.mouseDown(3, 3));
    EXPECT_TRUE(b.enfonce());
    EXPECT_FALSE(b.mouseMove(40, 40)) << "not hovered before: no change";
    EXPECT_FALSE(b.enfonce()) << "leaving the button cancels the pressed look";
    EXPECT_TRUE(b.mouseMove(3, 3));
    EXPECT_TRUE(b.mouseDrag(3, 3));
    EXPECT_TRUE(b.enfonce());
    EXPECT_TRUE(b.mouseUp(-1, -1)) << "was hovered at the release";
    EXPECT_FALSE(b.enfonce());

    // A press outside leaves it unpressed; mouseUp clears the pressed state even when invisible.
    EXPECT_FALSE(b.mouseDown(30, 30));
    EXPECT_TRUE(b.mouseDown(3, 3));
    b.visible = false;
    EXPECT_FALSE(b.mouseUp(3, 3));
    EXPECT_FALSE(b.enfonce());
}

TEST(LittleMiscButton, ChaqueAspectSonMasqueDeuxBoutonsIndependants) {
    LittleMiscButton repos = close_box();
    LittleMiscButton survole = close_box();
    LittleMiscButton presse = close_box();
    survole.mouseMove(7, 7);
    presse.mouseDown(7, 7); // pressed without a move: the pressed mask all the same
    const QImage a = peint(repos);
    const QImage b = peint(survole);
    const QImage c = peint(presse);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    // The light disc is drawn in every look, the artwork through the mask of the look.
    EXPECT_EQ(QColor(a.pixel(7, 0)).red(), QColor(a.pixel(7, 0)).green()) << "grey ring outside the artwork";
    EXPECT_GT(QColor(b.pixel(4, 7)).red(), QColor(b.pixel(4, 7)).green() + 100) << "hovered: crimson disc";
    EXPECT_LT(QColor(a.pixel(4, 7)).red() - QColor(a.pixel(4, 7)).green(), 100) << "idle: a pale disc";
    LittleMiscButton invisible = close_box();
    invisible.visible = false;
    QImage vide(20, 20, QImage::Format_ARGB32_Premultiplied);
    vide.fill(Qt::white);
    EXPECT_EQ(peint(invisible), vide);
}
