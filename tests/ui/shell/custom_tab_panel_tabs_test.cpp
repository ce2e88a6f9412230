// The tab strip: appending, selecting with its wrap-around, closing with the owner's veto and the
// slide, fitting, painting (which tabs fit, the arrow, the veil), driven as a user would with the
// mouse on a shown window.
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace veldarix::shell;

namespace {

struct fenetre_bande {
    QWidget fenetre;
    CustomTabPanelTabs* bande;
    std::vector<std::int64_t> changes;
    std::vector<std::int64_t> fermetures;
    std::vector<QPoint> menus;

    explicit fenetre_bande(std::int64_t facing = nord) {
        fenetre.resize(640, 60);
        fenetre.move(100, 50);
        bande = new CustomTabPanelTabs(&fenetre, facing);
        bande->move(2, 2);
        bande->resize(636, bande->height());
        QObject::connect(bande, &CustomTabPanelTabs::TabChanged,
                         [this](std::int64_t i) { changes.push_back(i); });
        QObject::connect(bande, &CustomTabPanelTabs::TabRemoved,
                         [this](std::int64_t i) { fermetures.push_back(i); });
        QObject::connect(bande, &CustomTabPanelTabs::MenuCustomTabVeldarix,
                         [this](std::int64_t x, std::int64_t y) { menus.emplace_back(int(x), int(y)); });
    }

    void montre() {
        fenetre.show();
        fenetre.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&fenetre));
        bande->repaint();
    }

    void ajoute(std::initializer_list<const char*> titres, bool close = true) {
        for (const char* t : titres) {
            bande->appendTab(QString::fromUtf8(t), close);
        }
    }

    QPoint centre(std::int64_t i) const {
        const CustomTab& t = bande->tab(i);
        return QPoint(int(t.x() + 30), int(t.y() + 12));
    }
    QPoint close_box(std::int64_t i) const {
        const CustomTab& t = bande->tab(i);
        return QPoint(int(t.x() + t.closeBoxButton()->x + 7), int(t.y() + t.closeBoxButton()->y + 7));
    }
    void clic(QPoint p) {
        QTest::mouseMove(bande, p);
        QTest::mouseClick(bande, Qt::LeftButton, {}, p);
    }
};

} // namespace

TEST(CustomTabPanelTabs, AjouterSelectionneEtSignale) {
    fenetre_bande f;
    EXPECT_EQ(f.bande->value(), -1);
    EXPECT_EQ(f.bande->height(), 27);
    f.ajoute({"Choisir codage"});
    EXPECT_EQ(f.changes, (std::vector<std::int64_t>{0}));
    f.ajoute({"Choisir options", "Créer code-barres"});
    f.bande->setValue(0);
    f.changes.clear();
    f.ajoute({"Transcrire colonne"});
    EXPECT_EQ(f.changes, (std::vector<std::int64_t>{3})) << "every append selects the new tab";
    EXPECT_EQ(f.bande->value(), 3);
    // Overlapping by the width of a tab's end.
    EXPECT_EQ(f.bande->tab(1).x(), f.bande->tab(0).width() - taille(image_onglet::rightTabOutline).width());
}

TEST(CustomTabPanelTabs, ValeurAvecRetourAuDebut) {
    fenetre_bande vide;
    vide.bande->setValue(0);
    vide.bande->setValue(-1);
    EXPECT_TRUE(vide.changes.empty());
    EXPECT_EQ(vide.bande->value(), -1);

    fenetre_bande f;
    f.ajoute({"Un", "Deux", "Trois"});
    f.bande->setValue(0);
    f.changes.clear();
    f.bande->setValue(7);
    EXPECT_EQ(f.changes, (std::vector<std::int64_t>{0})) << "above the last: tab 0, raised again";
    f.bande->setValue(-5);
    EXPECT_EQ(f.bande->value(), 2);
    f.changes.clear();
    f.bande->setValue(2);
    EXPECT_TRUE(f.changes.empty());
    f.bande->setTabEnabled(1, false);
    f.bande->setValue(1);
    EXPECT_EQ(f.bande->value(), 2) << "a disabled tab cannot be selected";
    EXPECT_TRUE(f.changes.empty());
}

TEST(CustomTabPanelTabs, FermerParLaCloseBoxAvecVetoEtGlissement) {
    fenetre_bande f;
    f.ajoute({"Choisir codage", "Choisir options", "Créer code-barres"});
    f.montre();
    f.bande->setValue(0);
    f.bande->setValue(2); // order of selection: 1, 0, 2

    std::vector<std::int64_t> demandes;
    bool refuse = true;
    f.bande->CancelRemoveTab = [&](std::int64_t i) {
        demandes.push_back(i);
        return refuse;
    };
    f.changes.clear();
    const auto avant = f.bande->drawOrder();
    f.clic(f.close_box(0));
    EXPECT_EQ(demandes, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(f.bande->tabCount(), 3) << "vetoed";
    EXPECT_EQ(f.bande->drawOrder(), avant);
    EXPECT_TRUE(f.fermetures.empty());

    // The slide: seven steps drawn one after the other, each moving the following tabs left.
    refuse = false;
    std::vector<std::int64_t> positions;
    struct espion : QObject {
        std::function<void()> note;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) {
                note();
            }
            return false;
        }
    } filtre;
    const CustomTab* suivant = &f.bande->tab(1);
    filtre.note = [&] { positions.push_back(suivant->x()); };
    f.bande->installEventFilter(&filtre);
    const auto depart = suivant->x();
    f.clic(f.close_box(0));
    f.bande->removeEventFilter(&filtre);
    std::erase(positions, depart); // paints of the press, before the slide
    ASSERT_GE(positions.size(), 7u);
    const auto pas = depart / 7;
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(positions[i], depart - pas * static_cast<std::int64_t>(i + 1));
    }
    EXPECT_EQ(f.bande->tab(0).x(), 0) << "closing tab 0 slides the others to 0";
    EXPECT_EQ(f.fermetures, (std::vector<std::int64_t>{0}));
    EXPECT_TRUE(f.changes.empty()) << "a close raises no change";
    EXPECT_EQ(f.bande->value(), 1) << "the selected tab stays selected, renumbered";

    // Closing the selected tab selects the one selected before it.
    f.clic(f.close_box(1));
    EXPECT_EQ(f.bande->tabCount(), 1);
    EXPECT_EQ(f.bande->value(), 0);
    EXPECT_EQ(f.bande->caption(0), QStringLiteral("Choisir options"));
}

TEST(CustomTabPanelTabs, FermerLaDerniereNeGlissePas) {
    fenetre_bande f;
    f.ajoute({"Choisir codage", "Choisir options", "Créer code-barres"});
    f.montre();
    const auto x0 = f.bande->tab(0).x();
    const auto x1 = f.bande->tab(1).x();
    f.bande->setValue(0);
    f.bande->removeTab(2);
    EXPECT_EQ(f.bande->tab(0).x(), x0);
    EXPECT_EQ(f.bande->tab(1).x(), x1);
    EXPECT_EQ(f.bande->value(), 0);
    f.bande->removeTab(5);
    EXPECT_EQ(f.bande->tabCount(), 2) << "an index out of range closes nothing";
}

TEST(CustomTabPanelTabs, SourisSansEffet) {
    fenetre_bande f;
    f.ajoute({"Un", "Deux", "Trois"});
    f.montre();
    f.bande->setValue(2);
    f.changes.clear();
    // Close box pressed, dragged off, released elsewhere: nothing closes, nothing is selected.
    const QPoint c = f.close_box(0);
    QTest::mouseMove(f.bande, c);
    QTest::mousePress(f.bande, Qt::LeftButton, {}, c);
    QTest::mouseMove(f.bande, c + QPoint(0, 1));
    QTest::mouseMove(f.bande, c + QPoint(200, 10));
    QTest::mouseRelease(f.bande, Qt::LeftButton, {}, c + QPoint(200, 10));
    EXPECT_EQ(f.bande->tabCount(), 3);
    EXPECT_TRUE(f.changes.empty());
    // A tab body pressed and released outside it: not selected.
    QTest::mousePress(f.bande, Qt::LeftButton, {}, f.centre(0));
    QTest::mouseMove(f.bande, f.centre(0) + QPoint(2, 0));
    EXPECT_TRUE(f.bande->tab(0).pressed());
    QTest::mouseMove(f.bande, QPoint(600, 40));
    QTest::mouseRelease(f.bande, Qt::LeftButton, {}, QPoint(600, 40));
    EXPECT_TRUE(f.changes.empty());
    // A click on a tab behind the front one selects it.
    f.clic(f.centre(0));
    EXPECT_EQ(f.changes, (std::vector<std::int64_t>{0}));
}

TEST(CustomTabPanelTabs, FlecheDesOngletsAuPoint) {
    fenetre_bande f;
    f.ajoute({"Un"});
    f.montre();
    const LittleMiscButton& fleche = f.bande->scrollRightIcn();
    EXPECT_EQ(fleche.x, 636 - 17);
    EXPECT_EQ(fleche.y, 2);
    QTest::mousePress(f.bande, Qt::LeftButton, {}, QPoint(int(fleche.x + 5), int(fleche.y + 5)));
    ASSERT_EQ(f.menus.size(), 1u) << "raised on the press";
    EXPECT_EQ(f.menus[0], f.fenetre.mapToGlobal(QPoint(2 + 636, 2 + 2)));
    QTest::mouseRelease(f.bande, Qt::LeftButton, {}, QPoint(int(fleche.x + 5), int(fleche.y + 5)));
}

TEST(CustomTabPanelTabs, OngletsQuiNeTiennentPasNiDessinesNiAtteints) {
    // Four long captions: the tabs shorten so that all of them show.
    fenetre_bande quatre;
    quatre.ajoute({"Transcrire depuis un autre logiciel", "Gérer polices manuellement",
                   "Gérer polices automatiquement", "Choisir codage"});
    quatre.montre();
    EXPECT_EQ(quatre.bande->hiddenIndex(), 4);
    EXPECT_TRUE(quatre.bande->tab(3).visible) << "the last tab opened is not left out of sight";
    EXPECT_LE(quatre.bande->tab(3).x() + quatre.bande->tab(3).width(), 636 - 17) << "clear of the arrow";

    // Ten: even at their minimum they do not all fit; those that do not fit after the tabs in sight
    // are not drawn at all, and stay at their minimum, while the short last one, which still fits,
    // comes into sight past them. The strip before its more-tabs arrow is as long as the first four
    // and the last need at their minimum, which the captions' lengths in the font in use set.
    fenetre_bande f;
    f.ajoute({"Choisir codage", "Choisir options", "Créer code-barres", "Transcrire colonne",
              "Transcrire fichier", "Créer fichier", "Transcrire depuis un autre logiciel",
              "Gérer polices manuellement", "Gérer polices automatiquement", "Version"});
    const std::int64_t recouvrement = taille(image_onglet::rightTabOutline).width();
    std::int64_t avant_fleche = recouvrement + f.bande->tab(9).minimumSize() - recouvrement;
    for (std::int64_t i = 0; i < 4; ++i) {
        avant_fleche += f.bande->tab(i).minimumSize() - recouvrement;
    }
    f.bande->resize(int(avant_fleche) + 17, f.bande->height());
    f.montre();
    f.bande->setValue(0);
    f.bande->repaint();
    const std::int64_t cache = f.bande->hiddenIndex();
    ASSERT_LT(cache, 10);
    std::int64_t fin_au_plus_court = recouvrement;
    for (std::int64_t i = 0; i < 10; ++i) {
        const CustomTab& t = f.bande->tab(i);
        fin_au_plus_court += t.minimumSize() - recouvrement;
        EXPECT_EQ(t.visible, i < cache || i == 9) << i;
        if (!t.visible) {
            EXPECT_EQ(t.width(), t.minimumSize()) << i;
        }
    }
    EXPECT_GT(fin_au_plus_court, avant_fleche);
    EXPECT_EQ(f.bande->scrollRightIcn().x, avant_fleche);

    // A tab that ends exactly where the arrow begins fits (a short caption keeps its tab at 80).
    fenetre_bande juste;
    juste.ajoute({"Un"});
    juste.montre();
    juste.bande->resize(80 + 17, 27);
    juste.bande->repaint();
    EXPECT_EQ(juste.bande->tab(0).width(), 80);
    EXPECT_TRUE(juste.bande->tab(0).visible);
}

// However many tabs are open, whichever is selected: the selected tab is drawn, no tab runs under the
// more-tabs arrow (its close box would lie under "»"), and every tab shows at least the first twelve
// characters of its caption; the tabs that do not fit are reached through the arrow.
TEST(CustomTabPanelTabs, LOngletChoisiToujoursDessineLisibleEtLibreDeLaFleche) {
    const std::vector<const char*> titres{"Choisir codage",
                                          "Choisir options",
                                          "Créer code-barres",
                                          "Transcrire colonne",
                                          "Transcrire fichier",
                                          "Créer fichier",
                                          "Transcrire depuis un autre logiciel",
                                          "Gérer polices manuellement",
                                          "Gérer polices automatiquement",
                                          "Version"};
    for (std::size_t nombre : {3u, 7u, 8u, 10u}) {
        fenetre_bande f;
        for (std::size_t i = 0; i < nombre; ++i)
            f.bande->appendTab(QString::fromUtf8(titres[i]), true);
        f.montre();
        const std::int64_t fleche = f.bande->scrollRightIcn().x;
        for (std::int64_t choisi = 0; choisi < std::int64_t(nombre); ++choisi) {
            SCOPED_TRACE(testing::Message() << nombre << " tabs, tab " << choisi << " selected");
            f.bande->setValue(choisi);
            f.bande->repaint();
            ASSERT_EQ(f.bande->value(), choisi);
            EXPECT_TRUE(f.bande->tab(choisi).visible) << "the selected tab is drawn";
            EXPECT_EQ(f.bande->drawOrder().back(), choisi);
            for (std::int64_t i = 0; i < std::int64_t(nombre); ++i) {
                const CustomTab& t = f.bande->tab(i);
                if (!t.visible)
                    continue;
                EXPECT_LE(t.x() + t.closeBoxButton()->x + t.closeBoxButton()->width(), fleche) << "tab " << i;
                const QFontMetricsF mesure(police_onglet_horizontal());
                const double chrome = double(t.optimumSize()) - mesure.horizontalAdvance(t.caption());
                // Its first twelve characters, or the whole caption when that is shorter.
                const QString debut = t.caption().left(12) + QChar(0x2026);
                const double lisible =
                    std::min(mesure.horizontalAdvance(t.caption()), mesure.horizontalAdvance(debut));
                EXPECT_GE(double(t.width()) - chrome + 1, lisible)
                    << "tab " << i << " shows less than « " << debut.toStdString() << " »";
            }
        }
        // A click on the selected tab, wherever it now stands, keeps it.
        const std::int64_t dernier = std::int64_t(nombre) - 1;
        f.bande->setValue(dernier);
        f.bande->repaint();
        f.clic(f.centre(dernier));
        EXPECT_EQ(f.bande->value(), dernier);
    }
}

TEST(CustomTabPanelTabs, ViderEtOrientation) {
    fenetre_bande f;
    f.ajoute({"Un", "Deux"});
    f.changes.clear();
    f.bande->clear();
    EXPECT_TRUE(f.changes.empty());
    EXPECT_EQ(f.bande->value(), -1);
    f.ajoute({"Un"});
    f.bande->setFacing(est);
    EXPECT_EQ(f.bande->width(), 27);
    EXPECT_EQ(f.bande->tab(0).facing(), nord) << "existing tabs keep their facing";
}

TEST(CustomTabPanelTabs, VoileQuandInactive) {
    fenetre_bande f;
    f.ajoute({"Choisir codage"});
    f.montre();
    const QImage active = f.bande->grab().toImage();
    f.bande->setEnabled(false);
    const QImage voilee = f.bande->grab().toImage();
    f.bande->setEnabled(true);
    const QPoint p(20, 12);
    EXPECT_GT(qGray(voilee.pixel(p)), qGray(active.pixel(p)) - 1);
    EXPECT_NE(voilee, active);
    EXPECT_EQ(f.bande->grab().toImage(), active) << "the veil goes at the next paint";
}
