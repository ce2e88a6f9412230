// The self-training window driven as a user drives it: shown on the first step of the pane on show,
// the topic list (22 rows) moving between panes, "En savoir plus", the arrows walking the steps and
// passing over a hidden control, the documentation and quit rows, the first placement beside the
// main window, and the close box.
#include "montage_accueil.hpp"
#include "ui/common/fleche_droite.hpp"
#include "ui/common/label_centre.hpp"
#include "ui/home/controles_accueil.hpp"
#include "ui/home/regles/placement_formation.hpp"
#include "ui/shell/captures.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/outils_shell.hpp"

#include <QAction>
#include <QComboBox>
#include <QScreen>
#include <QWheelEvent>

using namespace veldarix;

namespace {

struct formation_ouverte {
    test::famille_accueil famille;
    test::fenetre_principale f;
    w_formation& fo = test::formation();
    formation_ouverte() { f.w.montrer(shell::contenu::creer_un, 1); }
    test::volet_etapes& volet() {
        return dynamic_cast<test::volet_etapes&>(*f.w.page(shell::contenu::creer_un));
    }
    QString texte() const { return fo.label_message()->Text; }
    void choisit(const QString& sujet) {
        const int ligne = fo.popup_formation()->findText(sujet);
        ASSERT_GE(ligne, 0) << sujet.toStdString();
        fo.popup_formation()->setCurrentIndex(ligne);
    }
};

const QString indication = QString::fromUtf8("\n\nNaviguez avec les flèches ci-dessous\u00A0!");

} // namespace

TEST(Formation, FenetreEtSujets) {
    formation_ouverte o;
    EXPECT_EQ(o.fo.windowTitle(), QStringLiteral("Autoformation - Veldarix"));
    EXPECT_EQ(o.fo.size(), QSize(300, 430));
    EXPECT_EQ(o.fo.minimumSize(), o.fo.maximumSize());
    EXPECT_FALSE(o.fo.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QComboBox* sujets = o.fo.popup_formation();
    ASSERT_EQ(sujets->count(), 22);
    EXPECT_EQ(sujets->itemText(9), QStringLiteral("Paramétrer la fonction serveur"));
    EXPECT_EQ(sujets->itemData(9).toLongLong(), shell::contenu::serveur_parametrer);
}

TEST(Formation, MontreeSurLaPremiereEtapeDuVoletCourant) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    ASSERT_TRUE(o.fo.isVisible());
    EXPECT_TRUE(shell::menu_w_main::instance().menu_formation()->isChecked());
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Créer un code à barres"));
    EXPECT_EQ(o.texte(), QStringLiteral("Ce volet crée un code à barres.") + indication);
    EXPECT_FALSE(o.fo.label_lien_savoir_plus()->isVisible());
    EXPECT_FALSE(o.fo.bt_moins()->isEnabled());
    EXPECT_TRUE(o.fo.bt_plus()->isEnabled());
    EXPECT_TRUE(test::enregistre(o.fo, "formation_premiere_etape"));
    // Shown next to the main window, as the pure placement says; the window's frame is known only
    // once it has been on screen.
    const QRect zone = o.f.w.screen()->availableGeometry();
    const QPoint sans_cadre = accueil::position_w_formation(o.f.w.frameGeometry(), o.fo.size(), zone);
    const QPoint avec_cadre =
        accueil::position_w_formation(o.f.w.frameGeometry(), o.fo.frameGeometry().size(), zone);
    EXPECT_TRUE(o.fo.pos() == sans_cadre || o.fo.pos() == avec_cadre);
}

// The self-training window comes beside the main window without taking its activation: the user goes on
// working in the main window, whose tab strip stays drawn and usable as in an active window.
TEST(Formation, MontreeSansPrendreLActivationALaFenetrePrincipale) {
    formation_ouverte o;
    ASSERT_TRUE(o.f.w.isActiveWindow());
    o.f.w.gere_menu_formation();
    ASSERT_TRUE(o.fo.isVisible());
    QTRY_VERIFY(o.f.w.isActiveWindow());
    EXPECT_FALSE(o.fo.isActiveWindow());
    EXPECT_TRUE(o.f.w.p_onglets->bt_onglets()->isEnabled());
}

TEST(Formation, LesFlechesParcourentLesEtapes) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    test::clic(o.fo.bt_plus());
    EXPECT_EQ(o.texte(), QStringLiteral("Tapez ici les données."));
    EXPECT_TRUE(o.fo.label_lien_savoir_plus()->isVisible());
    EXPECT_TRUE(o.fo.bt_moins()->isEnabled() && o.fo.bt_plus()->isEnabled());
    test::liens_entiers(o.fo);
    EXPECT_TRUE(test::enregistre(o.fo, "formation_etape_avec_lien"));
    test::clic(o.fo.label_lien_savoir_plus());
    EXPECT_EQ(o.famille.adresses, QStringList{"https://veldarix.example/utiliser/creer.html?lg=fr#saisie"});
    EXPECT_EQ(o.volet().stade_formation(), 1) << "the link does not move the walkthrough";

    // The third control hidden: its step is passed over both ways.
    o.volet().controles[2]->hide();
    test::clic(o.fo.bt_plus());
    EXPECT_EQ(o.texte(), QStringLiteral("Le deuxième champ."));
    EXPECT_FALSE(o.fo.label_lien_savoir_plus()->isVisible()) << "a step without a page has no link";
    test::clic(o.fo.bt_plus());
    EXPECT_EQ(o.texte(), QStringLiteral("Le dernier champ."));
    EXPECT_TRUE(o.fo.bt_moins()->isEnabled());
    EXPECT_FALSE(o.fo.bt_plus()->isEnabled()) << "the last step";
    EXPECT_TRUE(test::enregistre(o.fo, "formation_derniere_etape"));
    test::clic(o.fo.bt_plus());
    EXPECT_EQ(o.volet().stade_formation(), 4) << "a disabled arrow does nothing";
    test::clic(o.fo.bt_moins());
    EXPECT_EQ(o.texte(), QStringLiteral("Le deuxième champ."));
    // The arrows from the keyboard.
    // The user clicks into the window: it takes the keyboard.
    o.fo.windowHandle()->requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), o.fo.windowHandle());
    QTest::keyClick(&o.fo, Qt::Key_Left);
    EXPECT_EQ(o.volet().stade_formation(), 1);
    QTest::keyClick(&o.fo, Qt::Key_Left);
    EXPECT_EQ(o.volet().stade_formation(), 0);
    QTest::keyClick(&o.fo, Qt::Key_Left);
    EXPECT_EQ(o.volet().stade_formation(), 0);
    QTest::keyClick(&o.fo, Qt::Key_Right);
    EXPECT_EQ(o.texte(), QStringLiteral("Tapez ici les données."));
}

TEST(Formation, LeMenuDeSujetsChangeDeVolet) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    test::clic(o.fo.bt_plus());
    o.choisit(QStringLiteral("Choisir les options de transcription"));
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::objectif_options);
    EXPECT_FALSE(o.fo.bt_moins()->isEnabled() || o.fo.bt_plus()->isEnabled()) << "a pane without steps";
    EXPECT_TRUE(test::enregistre(o.fo, "formation_volet_sans_etape"));
    o.choisit(QStringLiteral("Enregistrer l'état du logiciel"));
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::formation_memo);
    EXPECT_TRUE(o.texte().startsWith(QStringLiteral("Hors mode expert")));
    EXPECT_TRUE(test::enregistre(o.fo, "formation_memo"));
    // Back to the create-one pane: its walkthrough kept its step.
    o.choisit(QStringLiteral("Créer un code à barres"));
    EXPECT_EQ(o.texte(), QStringLiteral("Tapez ici les données."));
    // The server settings: both rows lead there; the first is the one selected afterwards.
    o.choisit(QStringLiteral("Paramétrer la fonction serveur"));
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::serveur_parametrer);
    o.f.w.montrer(shell::contenu::accueil, 1);
    EXPECT_EQ(o.fo.popup_formation()->currentIndex(), -1) << "the welcome pane has no row";
    o.f.w.montrer(shell::contenu::serveur_parametrer, 1);
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Transcrire depuis un autre logiciel"));
    // From the keyboard: the next row down.
    o.fo.popup_formation()->setFocus();
    QTest::keyClick(o.fo.popup_formation(), Qt::Key_Down);
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Paramétrer la fonction serveur"));
    QTest::keyClick(o.fo.popup_formation(), Qt::Key_Down);
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::serveur_programmer);
}

TEST(Formation, LaMoletteNeChoisitPasDeSujet) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    QComboBox* sujets = o.fo.popup_formation();
    const QPoint centre = sujets->rect().center();
    QWheelEvent molette(centre, sujets->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
    QApplication::sendEvent(sujets, &molette);
    EXPECT_EQ(sujets->currentText(), QStringLiteral("Créer un code à barres"));
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::creer_un);
}

TEST(Formation, SansMiseAJourCacheeOuEnMode0) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    // Mode 0: the main window shows another content and leaves the window as it was.
    o.f.w.montrer(shell::contenu::objectif_codage, 0);
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Créer un code à barres"));
    EXPECT_EQ(o.texte(), QStringLiteral("Ce volet crée un code à barres.") + indication);
    // Hidden: nothing follows the content shown.
    o.f.w.gere_menu_formation();
    o.f.w.montrer(shell::contenu::objectif_options, 1);
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Créer un code à barres"));
}

TEST(Formation, UnLongMessageTientDansLaFenetre) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    o.choisit(QStringLiteral("Créer un nouveau fichier de données variables"));
    QString long_message;
    for (int i = 0; i < 14; ++i) {
        long_message += QStringLiteral("Une phrase d'explication assez longue pour cette étape. ");
    }
    o.fo.message = long_message;
    o.fo.fleches = 1;
    o.fo.maj_autres();
    EXPECT_LT(o.fo.label_message()->FontSize, 13);
    EXPECT_EQ(taille_qui_tient(*o.fo.label_message(), o.texte()), o.fo.label_message()->FontSize);
    EXPECT_TRUE(test::enregistre(o.fo, "formation_long_message"));
    // A short one is set at the design's size again.
    o.fo.message = QStringLiteral("Court.");
    o.fo.maj_autres();
    EXPECT_EQ(o.fo.label_message()->FontSize, 13);
}

TEST(Formation, DocumentationEtQuitter) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    o.choisit(QStringLiteral("Consulter la documentation par Internet"));
    EXPECT_EQ(o.famille.adresses, QStringList{"https://veldarix.example/utiliser.html?lg=fr"});
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::creer_un);
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Créer un code à barres"));
    EXPECT_FALSE(o.fo.popup_changed_interne);
    test::clic(o.fo.bt_plus());
    o.choisit(QStringLiteral("Quitter le mode d'autoformation"));
    EXPECT_FALSE(o.fo.isVisible());
    EXPECT_FALSE(shell::menu_w_main::instance().menu_formation()->isChecked());
    EXPECT_EQ(o.volet().stade_formation(), 0) << "every walkthrough back to its page step";
}

TEST(Formation, UnChangementRefuseRemetLeSujet) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    // The create-one pane busy cannot be left: the topic of the pane on show comes back.
    o.volet().actif = false;
    o.choisit(QStringLiteral("Choisir les options de transcription"));
    EXPECT_EQ(o.f.w.contenu_courant, shell::contenu::creer_un);
    EXPECT_EQ(o.fo.popup_formation()->currentText(), QStringLiteral("Créer un code à barres"));
    EXPECT_FALSE(o.fo.popup_changed_interne);
    o.volet().actif = true;
}

TEST(Formation, PlaceeUneSeuleFois) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    const QPoint place = o.fo.pos();
    o.f.w.gere_menu_formation();
    EXPECT_FALSE(o.fo.isVisible());
    o.f.w.move(o.f.w.pos() + QPoint(40, 30));
    o.f.w.gere_menu_formation();
    EXPECT_EQ(o.fo.pos(), place) << "the window stays where it first went";
}

TEST(Formation, MinimiseeAvecLaFenetrePrincipale) {
    formation_ouverte o;
    o.f.w.gere_menu_formation();
    o.f.w.showMinimized();
    QTRY_VERIFY(o.f.w.minimisee);
    // Floating in front of the main window, it is minimised with it, not hidden: a window manager keeps it
    // in its window list, where its entry brings the program back.
    EXPECT_TRUE(o.fo.isVisible());
    EXPECT_TRUE(o.fo.isMinimized());
    EXPECT_TRUE(o.fo.minimisee);
    o.f.w.restore_depuis_minimisee();
    EXPECT_TRUE(o.fo.isVisible());
    EXPECT_FALSE(o.fo.isMinimized());
    EXPECT_FALSE(o.fo.minimisee);
    // Gone with the main window, the menu item switches the mode off.
    o.f.w.showMinimized();
    QTRY_VERIFY(o.fo.minimisee);
    o.f.w.gere_menu_formation();
    EXPECT_FALSE(o.fo.isVisible());
    EXPECT_FALSE(o.fo.minimisee);
}
