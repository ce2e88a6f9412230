// Pictures of the main window for a look by eye: the splash, a tab content, each menu open, the menu
// of all tabs.
#include "captures.hpp"
#include "outils_shell.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QMenuBar>
#include <QPainter>

#include <vector>

#include "ui/artwork/images.hpp"

using namespace veldarix;
using namespace veldarix::shell;
using veldarix::test::enregistre;

TEST(CapturesFenetre, FenetrePrincipale) {
    test::fenetre_principale f;
    EXPECT_TRUE(enregistre(f.w, "fenetre_apropos"));
    f.w.montrer(contenu::creer_un, 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_creer_un"));
    f.w.montrer(contenu::polices_auto, 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_polices_auto"));
    f.w.montrer(contenu::accueil, 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_accueil"));
}

// Every tab open: the selected tab is drawn wherever it stands, each tab shows the start of its
// caption, none runs under the more-tabs arrow.
TEST(CapturesFenetre, TousLesOngletsOuverts) {
    test::fenetre_principale f;
    std::vector<std::int64_t> onglets;
    for (const description_contenu& d : contenus())
        if (d.onglet) {
            f.w.montrer(d.numero, 1);
            onglets.push_back(d.numero);
        }
    ASSERT_GE(onglets.size(), 8u);
    CustomTabPanelTabs& bande = *f.w.p_onglets->bt_onglets();
    for (const std::int64_t contenu : {onglets.back(), onglets[onglets.size() / 2], onglets.front()}) {
        f.w.montrer(contenu, 1);
        bande.repaint();
        EXPECT_TRUE(bande.tab(bande.value()).visible) << "content " << contenu;
    }
    f.w.montrer(onglets.back(), 1);
    EXPECT_TRUE(enregistre(f.w, "fenetre_tous_les_onglets"));
}

TEST(CapturesFenetre, IconeDeLApplication) {
    // Every size of the window and desktop icon, side by side on a light and on a dark ground.
    const int tailles[] = {16, 22, 24, 32, 48, 64, 128, 256};
    QImage planche(900, 2 * 270, QImage::Format_ARGB32_Premultiplied);
    planche.fill(QColor(0xF1, 0xF1, 0xF1));
    QPainter p(&planche);
    p.fillRect(QRect(0, 270, 900, 270), QColor(0x30, 0x30, 0x30));
    for (int fond = 0; fond < 2; ++fond) {
        int x = 4;
        for (int t : tailles) {
            const QImage icone = images::image(QStringLiteral("icone_%1").arg(t), 1);
            ASSERT_EQ(icone.size(), QSize(t, t));
            p.drawImage(QPoint(x, fond * 270 + 4), icone);
            x += t + 6;
        }
    }
    p.end();
    EXPECT_TRUE(enregistre(planche, "icone_application"));
    EXPECT_EQ(images::icone_application().availableSizes().size(), 8);
}
