/*
 * Finds a menu title or a tab by its caption and sends Qt mouse clicks at its place in the widget.
 * Failures are recorded without ending the test, so a caller that depends on the gesture must
 * check the returned bool.
 */
#include "gestes_fenetre.hpp"

#include "tests/support/chemin_menu.hpp"
#include "tests/support/repondeur_alertes.hpp"
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace veldarix::promenade {

bool choisit_menu(shell::w_main& fenetre, const QStringList& chemin) {
    QMenuBar* barre = fenetre.menuBar();
    QAction* titre = nullptr;
    // Captions in the path carry no "&" mnemonic marks; if two titles match, the last wins. The
    // path must not be empty.
    for (QAction* a : barre->actions())
        if (a->text().remove(u'&') == chemin.first())
            titre = a;
    if (titre == nullptr) {
        ADD_FAILURE() << "no menu " << chemin.first().toStdString();
        return false;
    }
    // Built before the click so that it is in place when the menu opens. For {"A", "B", "C"}, "A"
    // is clicked here and {"B", "C"} is left to it.
    test::chemin_menu choix(chemin.mid(1));
    QTest::mouseClick(barre, Qt::LeftButton, {}, barre->actionGeometry(titre).center());
    const bool suivi = test::attend([&] { return choix.suivi; }, 5000);
    EXPECT_TRUE(suivi) << chemin.join(QStringLiteral(" > ")).toStdString() << " in "
                       << choix.lignes.join(u'|').toStdString();
    return suivi;
}

bool clique_onglet(shell::w_main& fenetre, const QString& legende) {
    shell::CustomTabPanelTabs* bande = fenetre.p_onglets->bt_onglets();
    // A click on the window of another one activates it first, as the window manager does; the strip of an
    // inactive window takes no click.
    fenetre.activateWindow();
    if (!test::attend([&] { return bande->isEnabled(); }, 5000)) {
        ADD_FAILURE() << "the tab strip stays disabled";
        return false;
    }
    for (std::int64_t i = 0; i < bande->tabCount(); ++i) {
        const shell::CustomTab& onglet = bande->tab(i);
        if (onglet.caption() == legende) {
            // The point is in the strip's coordinates: a tab at (100, 0) is clicked at (130, 12).
            QTest::mouseClick(bande, Qt::LeftButton, {},
                              QPoint(static_cast<int>(onglet.x() + 30), static_cast<int>(onglet.y() + 12)));
            // True means the click was sent; the selected tab is not checked.
            return true;
        }
    }
    ADD_FAILURE() << "no tab " << legende.toStdString();
    return false;
}

} // namespace veldarix::promenade
