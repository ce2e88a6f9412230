// The picture set of the tab strip (every name read at both ratios, sizes that agree with one
// another), the edge pictures and the fitting of a picture into a box.
#include "ui/artwork/images.hpp"
#include "ui/shell/tabstrip/images_onglets.hpp"

#include <QPainter>
#include <gtest/gtest.h>

using namespace veldarix::shell;

namespace {

QSize t(image_onglet i) {
    return taille(i);
}

// The rectangle of the pixels that are at least half opaque.
QRect zone_opaque(const QImage& image) {
    // Starts as a null rectangle, which Qt's union ignores; a picture with no opaque pixel
    // therefore gives QRect(), the value the white picture is compared with below.
    QRect zone;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Half of 255 rounded up: a pixel half covered by smoothing counts from alpha 128,
            // while 127 is left out. The result is a bounding box, so holes inside it do not show.
            if (qAlpha(image.pixel(x, y)) >= 128) {
                zone |= QRect(x, y, 1, 1);
            }
        }
    }
    return zone;
}

// Gives a picture of one colour, with nothing but its size and that colour to influence the
// results. The fill is needed because QImage leaves new pixels uninitialised.
QImage pleine(int largeur, int hauteur, QColor couleur = Qt::red) {
    QImage image(largeur, hauteur, QImage::Format_ARGB32_Premultiplied);
    image.fill(couleur);
    return image;
}

} // namespace

TEST(ImagesOnglets, ToutesLuesAuxDeuxRatiosLa2xEnDoubleDefinition) {
    // Walks the enumeration by number, so its values must run from 0 without gaps up to
    // nombre_images_onglets.
    for (int i = 0; i < nombre_images_onglets; ++i) {
        const auto quelle = static_cast<image_onglet>(i);
        const QImage simple = image(quelle, 1);
        const QImage double_ = image(quelle, 2);
        EXPECT_EQ(double_.size(), simple.size() * 2) << nom_image(quelle).toStdString();
        // Equal sizes in logical units mean that the 2x picture carries a pixel ratio of 2: twice
        // the pixels, drawn at the same size on screen.
        EXPECT_EQ(double_.deviceIndependentSize(), QSizeF(simple.size())) << nom_image(quelle).toStdString();
    }
    EXPECT_TRUE(veldarix::images::noms().contains(QStringLiteral("icone_64")));
}

TEST(ImagesOnglets, TaillesCoherentes) {
    using enum image_onglet;
    // The height of the tab background is the reference for the outlines and masks below; changing
    // that picture alone breaks the checks that follow.
    const int epaisseur = t(tabBackground).height();
    EXPECT_EQ(epaisseur + t(tabSeparator).height(), 27) << "the tab host places its pages 30 pixels down";
    // Each mask must match its artwork in size, whatever the state of the button, as the look
    // changes without the button moving or growing.
    for (auto [artwork, masques] :
         {std::pair{closeBoxData, std::array{closeBoxMask, closeBoxMaskOver, closeBoxMaskClicked}},
          std::pair{moreTabsData, std::array{moreTabsMask, moreTabsMaskOver, moreTabsMaskClicked}}}) {
        for (auto m : masques) {
            EXPECT_EQ(t(m), t(artwork)) << nom_image(m).toStdString();
        }
    }
    for (auto [contour, masque] : {std::pair{leftTabOutline, leftTabOutlineMask},
                                   {leftTabOutlineS, leftTabOutlineMaskS},
                                   {rightTabOutline, rightTabOutlineMask},
                                   {rightTabOutlineS, rightTabOutlineMaskS}}) {
        EXPECT_EQ(t(masque), t(contour)) << nom_image(masque).toStdString();
        EXPECT_EQ(t(contour).height(), epaisseur);
    }
    EXPECT_EQ(t(leftTabOutlineS).width(), t(leftTabOutline).width());
    EXPECT_EQ(t(rightTabOutlineS).width(), t(rightTabOutline).width());
    EXPECT_LE(t(closeBoxData).height(), epaisseur);
    EXPECT_LE(t(moreTabsData).width(), 15) << "the arrow stands 17 pixels from the strip's end";
    for (auto m : {leftTabMask, leftTabMaskS, rightTabMask, rightTabMaskS}) {
        EXPECT_EQ(t(m).height(), epaisseur) << nom_image(m).toStdString();
    }
    // The masks for the vertical edges are compared with a quarter turn of leftTabMask: width and
    // height change places. The right-hand ones are held to the same size as the left-hand ones.
    for (auto m : {leftTabMaskE, leftTabMaskW, rightTabMaskE, rightTabMaskW}) {
        EXPECT_EQ(t(m), t(leftTabMask).transposed()) << nom_image(m).toStdString();
    }
    EXPECT_EQ(t(tabSeparatorE), t(tabSeparator).transposed());
    EXPECT_EQ(t(tabSeparatorW), t(tabSeparator).transposed());
    EXPECT_EQ(t(tabTopMostSeparator).height(), t(tabSeparator).height());
}

TEST(ImagesOnglets, ImagesDeBordPartageesParOrientation) {
    for (qreal ratio : {1.0, 2.0}) {
        // The function returns a reference, so comparing addresses tells a shared picture from an
        // equal copy. North, east and west use one object, south another.
        const QImage* nord_ = &CustomTabGlobals::leftTabImg(nord, ratio);
        EXPECT_EQ(&CustomTabGlobals::leftTabImg(est, ratio), nord_);
        EXPECT_EQ(&CustomTabGlobals::leftTabImg(ouest, ratio), nord_);
        EXPECT_NE(&CustomTabGlobals::leftTabImg(sud, ratio), nord_);
        EXPECT_EQ(&CustomTabGlobals::rightTabImg(nord, ratio), &CustomTabGlobals::rightTabImg(nord, ratio));
        // An orientation outside the known ones, 4 or -1, gives a null picture instead of reading
        // past the set.
        EXPECT_TRUE(CustomTabGlobals::leftTabImg(4, ratio).isNull());
        EXPECT_TRUE(CustomTabGlobals::rightTabImg(-1, ratio).isNull());
        EXPECT_EQ(nord_->deviceIndependentSize(), QSizeF(taille(image_onglet::leftTabOutline)));
    }
}

TEST(ImagesOnglets, LeMasqueDonneLOpacite) {
    // This format has no alpha channel, so the opacity of the result can only come from the grey
    // level of the mask.
    QImage masque(2, 1, QImage::Format_RGB32);
    masque.setPixel(0, 0, qRgb(0, 0, 0));
    masque.setPixel(1, 0, qRgb(0x88, 0x88, 0x88));
    const QImage resultat = avec_masque(pleine(2, 1), masque);
    EXPECT_EQ(qAlpha(resultat.pixel(0, 0)), 255);
    // The mask works in reverse, black being opaque: 255 - 0x88 = 0x77, that is 255 - 136 = 119.
    EXPECT_EQ(qAlpha(resultat.pixel(1, 0)), 0x77);
}

TEST(ImagesOnglets, ScaleToFit) {
    struct cas {
        QSize source;
        QRect attendue; // opaque area of the result in a 16 x 16 box
    };
    // 32 x 16 is halved to 16 x 8 and centred, (16 - 8) / 2 = 4 rows down. 3 x 48 shrinks by three
    // to a single column, the eighth. For 100 x 30 the exact size would be 16 x 4.8, and the
    // opaque area expected is 15 x 4.
    for (const cas& c : {cas{{16, 16}, {0, 0, 16, 16}}, cas{{32, 16}, {0, 4, 16, 8}},
                         cas{{100, 30}, {0, 6, 15, 4}}, cas{{3, 48}, {7, 0, 1, 16}}}) {
        const QImage resultat =
            CustomTabGlobals::scaleToFit(pleine(c.source.width(), c.source.height()), 16, 16, 1, Qt::white);
        EXPECT_EQ(resultat.size(), QSize(16, 16));
        EXPECT_EQ(zone_opaque(resultat), c.attendue) << c.source.width() << "x" << c.source.height();
    }
    // A 15 x 15 picture is centred with half a pixel on each side: the border pixels are half covered.
    for (qreal ratio : {1.0, 2.0}) {
        QImage source = pleine(static_cast<int>(15 * ratio), static_cast<int>(15 * ratio));
        // Without the ratio, the 30 pixels of the 2x source would count as 30 units and be shrunk;
        // with it they measure 15 and only need centring in the 16.
        source.setDevicePixelRatio(ratio);
        const QImage centree = CustomTabGlobals::scaleToFit(source, 16, 16, 1, Qt::white);
        EXPECT_EQ(centree.deviceIndependentSize(), QSizeF(16, 16));
        const int bord = ratio > 1 ? 1 : 0; // at 2x the half pixel is one whole device pixel
        EXPECT_NEAR(qAlpha(centree.pixel(0, centree.height() / 2)), ratio > 1 ? 0 : 128, 8);
        EXPECT_EQ(qAlpha(centree.pixel(bord, centree.height() / 2)),
                  ratio > 1 ? 255 : qAlpha(centree.pixel(0, 8)));
        EXPECT_EQ(qAlpha(centree.pixel(centree.width() / 2, centree.height() / 2)), 255);
        EXPECT_EQ(qRed(centree.pixel(centree.width() / 2, centree.height() / 2)), 255);
    }

    // Flag 0 fills the room the shrunk picture leaves; flag 1 leaves it clear and drops white pixels.
    const QImage remplie = CustomTabGlobals::scaleToFit(pleine(32, 16), 16, 16, 0, Qt::blue);
    // The picture shrinks to 16 x 8 and leaves four rows free above and below, so the corner pixel
    // lies in the filled room.
    EXPECT_EQ(remplie.pixel(0, 0), QColor(Qt::blue).rgb());
    const QImage blanche = CustomTabGlobals::scaleToFit(pleine(32, 16, Qt::white), 16, 16, 1, Qt::blue);
    EXPECT_EQ(zone_opaque(blanche), QRect());
    // A null source gives a null result, even with flag 0, rather than a box full of the
    // background colour.
    EXPECT_TRUE(CustomTabGlobals::scaleToFit(QImage(), 16, 16, 0, Qt::white).isNull());
}
