// The tab host inside the main window: tabs kept in content order, the tab set restored, the close
// boxes, the veto on closing the symbology tab, the strip following the content really shown, and
// the menu of all tabs, driven with the mouse.
#include "outils_shell.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "volets_essai.hpp"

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
