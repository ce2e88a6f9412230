// The welcome pane: its four stages as drawn, the moves between them, the font links of the notes on
// the new version, "OK", the expert stage when the self-training window closes, and the box "ne pas
// afficher au démarrage" mirrored in the self-training window.
#include "montage_accueil.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/home/cp_accueil.hpp"
#include "ui/home/regles/stades_accueil.hpp"
#include "ui/shell/captures.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/outils_shell.hpp"

#include <QAction>
#include <QLabel>

using namespace veldarix;

namespace {

struct accueil_ouvert {
    test::famille_accueil famille;
    test::fenetre_principale f;
    cp_accueil& accueil = dynamic_cast<cp_accueil&>(*f.w.p_accueil);
    accueil_ouvert() { f.w.montrer(shell::contenu::accueil, 1); }
};

bool montre(const QWidget* controle) {
    return controle->isVisible();
}

} // namespace

TEST(Accueil, ChaqueStadeEnImage) {
    accueil_ouvert a;
    EXPECT_EQ(a.accueil.stade_reel(), 0) << "the first start opens on the welcome";
    EXPECT_EQ(a.accueil.label_titre()->text(), QStringLiteral("Bienvenue dans Veldarix"));
    EXPECT_TRUE(a.accueil.label_message()->Text.contains(QStringLiteral("version Veldarix 6.1, nous")));
    EXPECT_TRUE(montre(a.accueil.lien_version_5()));
    EXPECT_TRUE(montre(a.accueil.bt_formation()) && montre(a.accueil.bt_expert()));
    EXPECT_FALSE(montre(a.accueil.bt_ok()));
    EXPECT_FALSE(montre(a.accueil.lien_polices_manu()) || montre(a.accueil.lien_polices_auto()));
    EXPECT_EQ(a.accueil.label_message()->height(), 280);
    EXPECT_TRUE(test::enregistre(a.f.w, "accueil_stade_0"));

    test::clic(a.accueil.lien_version_5());
    EXPECT_EQ(a.accueil.stade_reel(), 1);
    EXPECT_EQ(a.accueil.label_titre()->text(),
              QStringLiteral("Bienvenue dans\nla nouvelle version de Veldarix"));
    EXPECT_FALSE(montre(a.accueil.lien_version_5()));
    EXPECT_TRUE(montre(a.accueil.lien_polices_manu()) && a.accueil.lien_polices_manu()->isEnabled());
    EXPECT_TRUE(montre(a.accueil.lien_polices_auto()) && a.accueil.lien_polices_auto()->isEnabled());
    EXPECT_EQ(a.accueil.label_message()->height(), 230);
    test::liens_entiers(a.accueil);
    EXPECT_TRUE(test::enregistre(a.f.w, "accueil_stade_1"));

    test::clic(a.accueil.bt_expert());
    EXPECT_EQ(a.accueil.stade_reel(), 3);
    EXPECT_EQ(a.accueil.label_titre()->text(), QStringLiteral("Bienvenue dans\nle mode expert de Veldarix"));
    EXPECT_FALSE(montre(a.accueil.lien_polices_manu()) || a.accueil.lien_polices_manu()->isEnabled());
    EXPECT_FALSE(montre(a.accueil.bt_formation()) || montre(a.accueil.bt_expert()));
    EXPECT_TRUE(montre(a.accueil.bt_ok()) && a.accueil.bt_ok()->isDefault());
    EXPECT_EQ(a.accueil.bt_ok()->geometry(), a.accueil.bt_expert()->geometry())
        << "OK in place of Mode expert";
    EXPECT_EQ(a.accueil.label_message()->height(), 280);
    EXPECT_TRUE(test::enregistre(a.f.w, "accueil_stade_3"));

    a.accueil.affiche_stade_accueil(2);
    EXPECT_EQ(a.accueil.label_titre()->text(),
              QStringLiteral("Bienvenue dans\nle mode d'autoformation de Veldarix"));
    EXPECT_TRUE(test::enregistre(a.f.w, "accueil_stade_2"));

    // Another stage empties the message, leaves the rest, and "OK" then does nothing.
    a.accueil.affiche_stade_accueil(7);
    EXPECT_TRUE(a.accueil.label_message()->Text.isEmpty());
    EXPECT_TRUE(montre(a.accueil.bt_ok()));
    test::clic(a.accueil.bt_ok());
    EXPECT_EQ(a.f.w.contenu_courant, shell::contenu::accueil);
}

TEST(Accueil, AutoformationPuisFermeture) {
    accueil_ouvert a;
    test::clic(a.accueil.bt_formation());
    EXPECT_TRUE(test::formation().isVisible());
    EXPECT_EQ(a.accueil.stade_reel(), 2);
    // On the welcome pane's step, which has no row in the topic list and no further steps.
    EXPECT_EQ(test::formation().label_message()->Text, accueil::message_page_accueil());
    EXPECT_EQ(test::formation().label_message()->accessibleName(), accueil::message_page_accueil());
    EXPECT_EQ(test::formation().popup_formation()->currentIndex(), -1);
    EXPECT_FALSE(test::formation().bt_plus()->isEnabled());
    EXPECT_TRUE(shell::menu_w_main::instance().menu_formation()->isChecked());
    // "OK" at stage 2 shows the pane's explanation and stays.
    {
        test::reponse_alerte reponse(QStringLiteral("OK"));
        test::clic(a.accueil.bt_ok());
        EXPECT_TRUE(reponse.fait());
    }
    EXPECT_EQ(a.accueil.stade_reel(), 2);
    EXPECT_EQ(a.f.w.contenu_courant, shell::contenu::accueil);
    // The window's close box: the expert stage, the mode off.
    test::formation().close();
    EXPECT_FALSE(test::formation().isVisible());
    EXPECT_EQ(a.accueil.stade_reel(), 3);
    EXPECT_FALSE(shell::menu_w_main::instance().menu_formation()->isChecked());
    // The menu item brings the self-training stage back.
    a.f.w.gere_menu_formation();
    EXPECT_EQ(a.accueil.stade_reel(), 2);
    // Return presses "OK" (the default button) at stage 3: back to the tab shown last.
    a.f.w.gere_menu_formation();
    EXPECT_EQ(a.accueil.stade_reel(), 3);
    a.accueil.setFocus();
    QTest::keyClick(&a.accueil, Qt::Key_Return);
    EXPECT_EQ(a.f.w.contenu_courant, a.f.w.contenu_onglet_precedent);
    EXPECT_FALSE(a.accueil.isVisible());
}

TEST(Accueil, FermerLAutoformationAilleursNeChangeRien) {
    accueil_ouvert a;
    test::clic(a.accueil.bt_formation());
    a.f.w.montrer(shell::contenu::objectif_options, 1);
    test::formation().close();
    EXPECT_EQ(a.accueil.stade_reel(), 2) << "the welcome pane was not on show";
}

TEST(Accueil, LiensDesPolices) {
    accueil_ouvert a;
    test::clic(a.accueil.lien_version_5());
    test::clic(a.accueil.lien_polices_auto());
    EXPECT_EQ(a.f.w.contenu_courant, shell::contenu::polices_auto);
    EXPECT_TRUE(test::formation().isVisible());
    EXPECT_EQ(test::formation().popup_formation()->currentText(),
              QStringLiteral("Gérer les polices automatiquement"));
    EXPECT_EQ(a.accueil.stade_reel(), 1) << "the welcome pane stays at its notes";
    // The user works in the font pane: the keyboard is the main window's.
    QTRY_COMPARE(QGuiApplication::focusWindow(), a.f.w.windowHandle());
    test::formation().cacher();
    a.f.w.montrer(shell::contenu::accueil, 1);
    test::clic(a.accueil.lien_version_5());
    test::clic(a.accueil.lien_polices_manu());
    EXPECT_EQ(a.f.w.contenu_courant, shell::contenu::polices_manu);
}

TEST(Accueil, CaseMiroir) {
    accueil_ouvert a;
    QCheckBox* ici = a.accueil.cb_ne_pas_afficher_au_demarrage();
    QCheckBox* la_bas = test::formation().cb_ne_pas_afficher_au_demarrage();
    test::clic(ici, QPoint(8, 10));
    EXPECT_TRUE(ici->isChecked());
    EXPECT_TRUE(la_bas->isChecked());
    EXPECT_TRUE(shell::w_formation().ne_pas_afficher_au_demarrage());
    la_bas->click();
    EXPECT_FALSE(la_bas->isChecked());
    EXPECT_FALSE(ici->isChecked());
}

TEST(Accueil, SeulInitRedessine) {
    accueil_ouvert a;
    a.accueil.affiche_stade_accueil(3);
    for (mot_maj mot : {mot_maj::pref, mot_maj::etat, mot_maj::codage}) {
        a.f.w.maj_depuis(mot);
        EXPECT_EQ(a.accueil.stade_reel(), 3);
    }
    a.f.w.maj_depuis(mot_maj::init);
    EXPECT_EQ(a.accueil.stade_reel(), 0);
    // Shown again while shown: not redrawn.
    a.accueil.affiche_stade_accueil(3);
    a.f.w.montrer(shell::contenu::accueil, 1);
    EXPECT_EQ(a.accueil.stade_reel(), 3);
}
