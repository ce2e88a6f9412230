// The tab host inside the main window: tabs kept in content order, the tab set restored, the close
// boxes, the veto on closing the symbology tab, the strip following the content really shown, the
// menu of all tabs, driven with the mouse, and the tabs shortened before any is left out of sight,
// those in sight then sharing the room.
#include "captures.hpp"
#include "outils_shell.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "volets_essai.hpp"

#include <bit>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

std::vector<std::int64_t> onglets(const w_main& w) {
    return w.p_onglets->tableau_contenus_courants();
}

QPoint close_box(const CustomTabPanelTabs& bande, std::int64_t i) {
    const CustomTab& t = bande.tab(i);
    return QPoint(int(t.x() + t.closeBoxButton()->x + 7), int(t.y() + t.closeBoxButton()->y + 7));
}

std::vector<QRect> places(const CustomTabPanelTabs& bande) {
    std::vector<QRect> rectangles;
    for (std::int64_t i = 0; i < bande.tabCount(); ++i) {
        const CustomTab& t = bande.tab(i);
        rectangles.emplace_back(int(t.x()), int(t.y()), int(t.width()), int(t.height()));
    }
    return rectangles;
}

// What the strip shows once painted: empty when every tab is in sight, or when no tab left out of
// sight would fit after those in sight, all at their shortest, and those in sight fill the room
// before the more-tabs arrow (but for the overlap kept free there) or show their whole captions, and
// a new fit of the unchanged strip leaves every tab where it is; otherwise what is wrong.
QString decrit(CustomTabPanelTabs& bande) {
    bande.repaint();
    QString description;
    if (!bande.tab(bande.value()).visible) {
        description += QStringLiteral(" the selected tab is out of sight;");
    }
    const std::vector<QRect> avant = places(bande);
    bande.setCaption(0, bande.caption(0));
    if (places(bande) != avant) {
        description += QStringLiteral(" fitting the unchanged strip again moves its tabs;");
    }
    if (bande.hiddenIndex() == bande.tabCount()) {
        return description;
    }
    const std::int64_t recouvrement = taille(image_onglet::rightTabOutline).width();
    const std::int64_t fleche = bande.scrollRightIcn().x;
    std::int64_t fin_au_plus_court = recouvrement;
    std::int64_t fin_en_vue_au_plus_court = recouvrement;
    std::int64_t fin_en_vue = 0;
    bool captions_entieres = true;
    for (std::int64_t i = 0; i < bande.tabCount(); ++i) {
        const CustomTab& t = bande.tab(i);
        fin_au_plus_court += t.minimumSize() - recouvrement;
        if (t.visible) {
            fin_en_vue_au_plus_court += t.minimumSize() - recouvrement;
            fin_en_vue = std::max(fin_en_vue, t.x() + t.width());
            captions_entieres &= t.width() == t.optimumSize();
        }
    }
    if (fin_au_plus_court <= fleche) {
        description +=
            QStringLiteral(" at their shortest every tab would fit, ending at %1 before the arrow at %2;")
                .arg(fin_au_plus_court)
                .arg(fleche);
    }
    for (std::int64_t i = 0; i < bande.tabCount(); ++i) {
        const CustomTab& t = bande.tab(i);
        if (const std::int64_t fin = fin_en_vue_au_plus_court + t.minimumSize() - recouvrement;
            !t.visible && fin <= fleche) {
            description += QStringLiteral(" tab %1 would fit after those in sight, all at their shortest, "
                                          "ending at %2 before the arrow at %3;")
                               .arg(i)
                               .arg(fin)
                               .arg(fleche);
        }
    }
    if (fleche - fin_en_vue > recouvrement && !captions_entieres) {
        description +=
            QStringLiteral(
                " %1 px are left empty before the arrow, while tabs in sight elide their captions;")
                .arg(fleche - fin_en_vue);
    }
    return description.isEmpty()
               ? description
               : QStringLiteral("tab %1 out of sight, while").arg(bande.hiddenIndex()) + description;
}

std::vector<std::int64_t> contenus_a_onglet() {
    std::vector<std::int64_t> numeros;
    for (const description_contenu& d : contenus()) {
        if (d.onglet) {
            numeros.push_back(d.numero);
        }
    }
    return numeros;
}

} // namespace

TEST(CpOnglets, OrdreDesContenusEtSelection) {
    test::fenetre_principale f(false);
    cp_onglets& h = *f.w.p_onglets;
    for (std::int64_t c : {0, 2, 7}) {
        h.montrer(c);
    }
    h.montrer(5);
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{0, 2, 5, 7}));
    EXPECT_EQ(h.tableau_titres_courants(), (QStringList{"Choisir codage", "Créer code-barres",
                                                        "Créer fichier", "Gérer polices manuellement"}));
    EXPECT_EQ(h.bt_onglets()->value(), 2);
    for (std::int64_t i = 0; i < 4; ++i) {
        EXPECT_EQ(h.bt_onglets()->caption(i), h.tableau_titres_courants()[i]);
    }
    h.montrer(0);
    EXPECT_EQ(onglets(f.w).size(), 4u) << "an open content is only selected";
    EXPECT_EQ(h.bt_onglets()->value(), 0);
    h.montrer(13);
    h.montrer(9);
    EXPECT_EQ(onglets(f.w).size(), 4u) << "not a tab content: nothing";
    EXPECT_EQ(dynamic_cast<page_provisoire*>(h.page(2))->journal, QStringList{"montrer"});
}

TEST(CpOnglets, JeuDOngletsRestaure) {
    test::fenetre_principale f(false);
    f.w.p_onglets->restaure_onglets();
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(f.w.p_onglets->bt_onglets()->value(), 2);

    test::fenetre_principale g(false);
    g.w.p_onglets->tableau_contenus_session_precedante = {7, 2, 99};
    g.w.p_onglets->restaure_onglets();
    EXPECT_EQ(onglets(g.w), (std::vector<std::int64_t>{2, 7}));
    EXPECT_EQ(g.w.p_onglets->bt_onglets()->value(), 0) << "tab 2 selected last";
}

TEST(CpOnglets, CasesDeFermeture) {
    test::fenetre_principale f(false);
    CustomTabPanelTabs& bande = *f.w.p_onglets->bt_onglets();
    f.w.p_onglets->montrer(3);
    EXPECT_FALSE(bande.closeBox(0)) << "the last tab cannot be closed";
    f.w.p_onglets->montrer(5);
    EXPECT_TRUE(bande.closeBox(0));
    EXPECT_TRUE(bande.closeBox(1));
    f.w.montrer(5, 1);
    QTest::mouseClick(&bande, Qt::LeftButton, {}, close_box(bande, 0));
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{5}));
    EXPECT_FALSE(bande.closeBox(0));
    EXPECT_EQ(f.w.contenu_courant, 5);
}

TEST(CpOnglets, FermerLOngletDuCodageDemandeLaVerification) {
    test::volets_enregistres v;
    test::fenetre_principale f;
    CustomTabPanelTabs& bande = *f.w.p_onglets->bt_onglets();
    v.r.saisie_valide = false;
    QTest::mouseClick(&bande, Qt::LeftButton, {}, close_box(bande, 0));
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(v.r.journal, QStringList{"teste_valide_saisie 0"});
    v.r.saisie_valide = true;
    QTest::mouseClick(&bande, Qt::LeftButton, {}, close_box(bande, 0));
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{1, 2}));
}

TEST(CpOnglets, LaBandeSuitLeContenuVraimentMontre) {
    test::volets_enregistres v;
    test::fenetre_principale f;
    f.w.montrer(0, 1);
    v.r.saisie_valide = false;
    CustomTabPanelTabs& bande = *f.w.p_onglets->bt_onglets();
    const CustomTab& onglet2 = bande.tab(2);
    QTest::mouseClick(&bande, Qt::LeftButton, {}, QPoint(int(onglet2.x() + 30), 12));
    EXPECT_EQ(f.w.contenu_courant, 0) << "the symbology pane refused to be left";
    EXPECT_EQ(bande.value(), 0) << "the strip comes back to the tab of the content shown";
    v.r.saisie_valide = true;
    QTest::mouseClick(&bande, Qt::LeftButton, {}, QPoint(int(onglet2.x() + 30), 12));
    EXPECT_EQ(f.w.contenu_courant, 2);
}

TEST(CpOnglets, MenuDeTousLesOnglets) {
    test::fenetre_principale f;
    f.w.montrer(2, 1);
    CustomTabPanelTabs& bande = *f.w.p_onglets->bt_onglets();
    const QPoint fleche(int(bande.scrollRightIcn().x + 5), int(bande.scrollRightIcn().y + 5));
    {
        test::choix_menu choix(QStringLiteral("Gérer polices manuellement"));
        QTest::mouseClick(&bande, Qt::LeftButton, {}, fleche);
        EXPECT_EQ(choix.lignes,
                  (QStringList{"Choisir codage", "Choisir options", "Créer code-barres", "Transcrire colonne",
                               "Transcrire fichier", "Créer fichier", "Transcrire depuis un autre logiciel",
                               "Gérer polices manuellement", "Gérer polices automatiquement", "Version"}));
        EXPECT_EQ(choix.coches.indexOf(true), 2) << "the content shown is checked";
    }
    EXPECT_EQ(f.w.contenu_courant, 7) << "a closed tab opens from the menu";
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{0, 1, 2, 7}));
    auto& journal = dynamic_cast<page_provisoire*>(f.w.page(7))->journal;
    journal.clear();
    {
        test::choix_menu choix(QStringLiteral("Gérer polices manuellement"));
        QTest::mouseClick(&bande, Qt::LeftButton, {}, fleche);
    }
    EXPECT_TRUE(journal.isEmpty()) << "the current content picked again: nothing";
}

TEST(CpOnglets, ClavierEntreLesOnglets) {
    test::fenetre_principale f;
    f.w.montrer(0, 1);
    QTest::keyClick(&f.w, Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f.w.contenu_courant, 1);
    QTest::keyClick(&f.w, Qt::Key_PageUp, Qt::ControlModifier);
    QTest::keyClick(&f.w, Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(f.w.contenu_courant, 2) << "wraps round to the last tab";
    QTest::keyClick(&f.w, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(onglets(f.w), (std::vector<std::int64_t>{0, 1}));
    EXPECT_EQ(f.w.contenu_courant, 0) << "the tab selected before it";
}

// Whichever five, seven or ten panes are open, at the window's width: the tabs shorten, each down to
// the length that still shows twelve characters of its caption, before any tab is left out of sight
// behind the more-tabs arrow, and no tab is left out that would fit after those in sight; once one
// is, the tabs left in sight share the room it leaves, whichever pane is selected (the arrow's menu
// brings the tab left out into the row), a new fit of the unchanged strip moves nothing, and closing
// tabs in sight brings back those left out as soon as they fit (shown with the first choice that
// leaves one out, which the captions' lengths in the font in use decide). With every pane open they no
// longer fit even then, and the arrow's menu reaches the tabs left out.
TEST(CpOnglets, LesOngletsRaccourcissentAvantDeSeCacher) {
    const std::vector<std::int64_t> tous = contenus_a_onglet();
    ASSERT_EQ(tous.size(), 10u);
    QStringList mal_places;
    bool un_cache_vu = false;
    for (unsigned choix = 0; choix < (1u << tous.size()); ++choix) {
        const int nombre = std::popcount(choix);
        if (nombre != 5 && nombre != 7 && nombre != 10) {
            continue;
        }
        std::vector<std::int64_t> volets;
        QStringList noms;
        for (std::size_t i = 0; i < tous.size(); ++i) {
            if ((choix >> i) & 1u) {
                volets.push_back(tous[i]);
                noms << QString::number(tous[i]);
            }
        }
        test::fenetre_principale f(false);
        for (std::int64_t c : volets) {
            f.w.montrer(c, 1);
        }
        CustomTabPanelTabs& bande = *f.w.p_onglets->bt_onglets();
        QString probleme = decrit(bande);
        const bool premier_cache = !un_cache_vu && bande.hiddenIndex() < bande.tabCount();
        un_cache_vu = un_cache_vu || premier_cache;
        if (premier_cache) {
            test::enregistre(f.w, QStringLiteral("onglets_premier_cache"));
        }
        // Every choice of the pane shown, where the panes cannot all fit.
        if (nombre > 5) {
            for (std::int64_t c : volets) {
                f.w.montrer(c, 1);
                if (const QString avec_c = decrit(bande); !avec_c.isEmpty()) {
                    probleme += QStringLiteral(" with %1 shown: ").arg(c) + avec_c;
                }
                if (volets == std::vector<std::int64_t>{0, 1, 2, 3, 4, 5, 11} && c == 0) {
                    test::enregistre(f.w, QStringLiteral("onglets_sept_volets"));
                }
                if (nombre == 10 && c == 5) {
                    test::enregistre(f.w, QStringLiteral("onglets_dix_volets_creer_fichier"));
                }
            }
        }
        if (const std::int64_t cache = bande.hiddenIndex(); cache < bande.tabCount()) {
            f.w.montrer(onglets(f.w)[static_cast<std::size_t>(cache)], 1);
            if (const QString choisi_cache = decrit(bande); !choisi_cache.isEmpty()) {
                probleme += QStringLiteral(" once it is selected: ") + choisi_cache;
            }
        } else if (nombre == 10) {
            probleme += QStringLiteral(" no tab out of sight, which this case needs;");
        }
        if (premier_cache) {
            // Tabs in sight closed one at a time, each tab left out comes back once it fits.
            for (std::int64_t ouverts = bande.tabCount(); ouverts > 2 && bande.hiddenIndex() < ouverts;
                 --ouverts) {
                QTest::mouseClick(&bande, Qt::LeftButton, {}, close_box(bande, 1));
                probleme += decrit(bande);
            }
            if (bande.hiddenIndex() < bande.tabCount()) {
                probleme += QStringLiteral(" tabs closed, tab %1 of %2 stays out of sight;")
                                .arg(bande.hiddenIndex())
                                .arg(bande.tabCount());
            }
        }
        if (!probleme.isEmpty()) {
            mal_places << noms.join(u' ') + QStringLiteral(": ") + probleme;
        }
        if (volets == std::vector<std::int64_t>{1, 4, 5, 6, 8}) {
            test::enregistre(f.w, QStringLiteral("onglets_cinq_volets"));
        }
        if (nombre == 10) {
            f.w.montrer(volets.back(), 1);
            test::enregistre(f.w, QStringLiteral("onglets_dix_volets"));
        }
    }
    EXPECT_TRUE(mal_places.isEmpty()) << mal_places.join(u'\n').toStdString();
    EXPECT_TRUE(un_cache_vu) << "no choice left a tab out of sight";
}
