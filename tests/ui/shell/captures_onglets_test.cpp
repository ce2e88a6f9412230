// Pictures of the tab strip for a look by eye: the strip in its four facings, each look of a tab
// (front, behind, behind pressed, disabled) and of the close box (normal, hovered, pressed), at 1x
// on a shown window and at 2x drawn directly, and a sheet of the 34 pictures of the set.
#include "captures.hpp"
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix::shell;
using veldarix::test::enregistre;

namespace {

// The order matters to the tests below: tab 1 is put in front, tab 3 is disabled, tab 0 serves as
// the tab behind, and the count of five shows that none was closed.
const char* const titres[] = {"Choisir codage", "Choisir options", "Créer code-barres", "Transcrire colonne",
                              "Gérer polices automatiquement"};

// A shown window holding a strip of five tabs. The strip is a child of the window, which deletes
// it, so the raw pointer needs no cleanup and is valid as long as this object.
struct bande_montree {
    QWidget fenetre;
    CustomTabPanelTabs* bande;
    explicit bande_montree(std::int64_t facing) {
        fenetre.setAutoFillBackground(true);
        QPalette p = fenetre.palette();
        p.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
        fenetre.setPalette(p);
        const bool horizontal = facing == nord || facing == sud;
        // The strip is placed 2 px from the corner and made 636 long, which leaves 2 px at the far
        // end of the 640. Its thickness is the one it chose for itself; only the length is set.
        fenetre.resize(horizontal ? 640 : 40, horizontal ? 40 : 640);
        bande = new CustomTabPanelTabs(&fenetre, facing);
        bande->move(2, 2);
        if (horizontal) {
            bande->resize(636, bande->height());
        } else {
            bande->resize(bande->width(), 636);
        }
        for (const char* t : titres) {
            bande->appendTab(QString::fromUtf8(t), true);
        }
        fenetre.show();
        fenetre.activateWindow();
        // A failed wait is recorded without stopping, since a constructor cannot use the fatal
        // assertions.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        // The tabs must already be appended, since both calls address them by index.
        bande->setValue(1);
        bande->setTabEnabled(3, false);
        bande->repaint();
    }
};

// One tab at a ratio, painted over a piece of the band as the strip would.
QImage tab_seule(qreal ratio, bool front, bool appuye, bool actif, int look_close) {
    CustomTab tab(QStringLiteral("Créer code-barres"), true, nord, ratio);
    tab.enabled = actif;
    // The press is followed by a one-pixel drag to get the pressed look, much as the mouse test
    // below moves after pressing and before it checks pressed().
    if (appuye) {
        tab.mouseDown(20, 10);
        tab.mouseDrag(21, 10);
    }
    const LittleMiscButton& b = *tab.closeBoxButton();
    // The box's position is relative to its tab, and 7 px in from its corner gives a point inside
    // it.
    const auto bx = b.x + 7;
    const auto by = b.y + 7;
    // The levels add up: 1 moves the pointer over the close box, and 2 does that first and then
    // presses, so a pressed box has also been hovered.
    if (look_close >= 1) {
        tab.mouseMove(bx, by);
    }
    if (look_close == 2) {
        tab.mouseDown(bx, by);
    }
    // The extra 8 px leave 4 on each side of the tab, which is painted at x = 4. The height of 27
    // is 24 above the band plus the band's own 3.
    const QSize taille(static_cast<int>(tab.width() + 8), 27);
    // The image is allocated in device pixels and then told its ratio, so the drawing below stays
    // in logical units: at 2x the 27 units of height take 54 pixels. The ratio has to be set
    // before the painter is opened.
    QImage g(taille * ratio, QImage::Format_ARGB32_Premultiplied);
    g.setDevicePixelRatio(ratio);
    g.fill(QColor(0xF1, 0xF1, 0xF1));
    QPainter p(&g);
    const QImage bande = image(image_onglet::tabSeparator, ratio);
    p.drawImage(QRectF(0, 24, taille.width(), 3), bande);
    tab.setX(4);
    tab.paint(p, taille, front);
    return g;
}

} // namespace

TEST(CapturesOnglets, BandeDansSesQuatreOrientations) {
    const std::pair<std::int64_t, const char*> orientations[] = {
        {nord, "bande_nord"}, {sud, "bande_sud"}, {est, "bande_est"}, {ouest, "bande_ouest"}};
    for (auto [facing, nom] : orientations) {
        bande_montree b(facing);
        EXPECT_TRUE(enregistre(b.fenetre, nom)) << nom;
    }
}

TEST(CapturesOnglets, AspectsDUnOngletEtDeSaCloseBox) {
    struct aspect {
        const char* nom;
        bool front, appuye, actif;
        int close;
    };
    // Seven looks at two ratios give fourteen pictures; those at 2x take the suffix, as in
    // onglet_devant@2x.
    const aspect aspects[] = {
        {"onglet_devant", true, false, true, 0},
        {"onglet_derriere", false, false, true, 0},
        {"onglet_derriere_appuye", false, true, true, 0},
        {"onglet_inactif", true, false, false, 0},
        {"onglet_derriere_inactif", false, false, false, 0},
        {"close_box_survolee", true, false, true, 1},
        {"close_box_appuyee", true, false, true, 2},
    };
    for (const aspect& a : aspects) {
        for (qreal ratio : {1.0, 2.0}) {
            const QString nom = QString::fromLatin1(a.nom) + (ratio > 1 ? QStringLiteral("@2x") : QString());
            EXPECT_TRUE(enregistre(tab_seule(ratio, a.front, a.appuye, a.actif, a.close), nom)) << a.nom;
        }
    }
}

TEST(CapturesOnglets, SurvolEtAppuiALaSouris) {
    bande_montree b(nord);
    // A reference to the strip's own tab, so its state can be read after each mouse event; it
    // relies on no tab being closed meanwhile.
    const CustomTab& t = b.bande->tab(1);
    const QPoint close(int(t.x() + t.closeBoxButton()->x + 7), int(t.y() + t.closeBoxButton()->y + 7));
    QTest::mouseMove(b.bande, close);
    EXPECT_TRUE(t.closeBoxButton()->survole());
    EXPECT_TRUE(enregistre(b.fenetre, "bande_close_box_survolee"));
    QTest::mousePress(b.bande, Qt::LeftButton, {}, close);
    EXPECT_TRUE(enregistre(b.fenetre, "bande_close_box_appuyee"));
    // The button is released 40 px below the close box, outside it, which must cancel the closing:
    // all five tabs remain.
    QTest::mouseMove(b.bande, close + QPoint(0, 40));
    QTest::mouseRelease(b.bande, Qt::LeftButton, {}, close + QPoint(0, 40));
    EXPECT_EQ(b.bande->tabCount(), 5);

    // Tab 1 is still in front, so tab 0 is one behind. Pressing it gives the pressed look, and
    // after the release it is the selected tab.
    const CustomTab& derriere = b.bande->tab(0);
    const QPoint corps(int(derriere.x() + 25), 12);
    QTest::mousePress(b.bande, Qt::LeftButton, {}, corps);
    QTest::mouseMove(b.bande, corps + QPoint(2, 0));
    EXPECT_TRUE(derriere.pressed());
    EXPECT_TRUE(enregistre(b.fenetre, "bande_onglet_derriere_appuye"));
    QTest::mouseRelease(b.bande, Qt::LeftButton, {}, corps + QPoint(2, 0));
    EXPECT_EQ(b.bande->value(), 0);
}

TEST(CapturesOnglets, PlancheDesImages) {
    constexpr int agrandi = 4;
    constexpr int case_ = 70; // each picture at 2x, shown twice as large, in its own cell
    // A cell measures 70 * 4 / 2 = 140 px, so the sheet is 1260 by 560 with room for 36 pictures.
    // The last of the 34, index 33, goes to column 6 of row 3, at (840, 420). More than 36 would
    // need another row here.
    QImage planche(9 * case_ * agrandi / 2, 4 * case_ * agrandi / 2, QImage::Format_ARGB32_Premultiplied);
    planche.fill(QColor(0xD0, 0xE0, 0xD0));
    QPainter p(&planche);
    for (int i = 0; i < nombre_images_onglets; ++i) {
        const QImage im = image(static_cast<image_onglet>(i), 2);
        const QPoint coin((i % 9) * case_ * agrandi / 2, (i / 9) * case_ * agrandi / 2);
        p.drawImage(QRect(coin, im.size() * agrandi / 2), im);
    }
    // The painter is closed before the image is saved, so that all drawing is finished.
    p.end();
    EXPECT_TRUE(enregistre(planche, "planche_images_onglets"));
}
