// The server-only window: put away at a start as a server only and brought back when the server is
// asked to show itself; "Poursuivre…" (and Return) and the minimise button put it away; "Obtenir les
// fonctions opérateur" opens the full interface in the same process on the server settings; "Quitter"
// quits; its three links; no close box.
#include "app/lancement.hpp"
#include "outils_serveur.hpp"
#include "outils_shell.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QLabel>
#include <QPushButton>

using namespace veldarix;

namespace {

// Each test begins with the server-only window made but hidden, the state left by a start as a
// server only. The recorded application object is what the tests ask which window is on display
// and whether the program has quit.
class ServeurSeul : public test::EnvironnementServeur {
  protected:
    void SetUp() override {
        // The base SetUp must come first: it puts stade_lancement back to avant and sets
        // lancement_reel to serveur_seul, so a stage assigned before it would be lost.
        EnvironnementServeur::SetUp();
        app::stade_lancement = app::enum_stade_lancement::serveur_seul_en_cours;
        ASSERT_TRUE(fenetres.lance_serveur_seul());
        app::stade_lancement = app::enum_stade_lancement::fenetre_serveur;
    }
    // The instance is looked up at each call rather than kept, because the window can be destroyed
    // during a test, as when the full interface replaces it, and a stored reference would dangle.
    w_serveur_seul& fenetre() { return w_serveur_seul::instance(); }
    // Shown as the running server shows it when asked (a second start of the program).
    void montre() {
        serveur::ft_w_principale_montrer();
        // A failed ASSERT only leaves this helper; the calling test goes on to its next line.
        ASSERT_TRUE(fenetre().isVisible());
    }
    // Press and release fall on the same point inside the link, since a link acts only when the
    // button is also released over it.
    void clique(label_lien* lien) {
        const QPoint milieu = lien->rect().center();
        QTest::mousePress(lien, Qt::LeftButton, {}, milieu);
        QTest::mouseRelease(lien, Qt::LeftButton, {}, milieu);
    }
    test::application_enregistree application;
    fenetres_lancement_qt fenetres;
};

} // namespace

TEST_F(ServeurSeul, PutAwayAtStartAndBroughtBackWhenAsked) {
    EXPECT_FALSE(fenetre().isVisible());
    EXPECT_TRUE(fenetre().minimisee);
    EXPECT_EQ(application.app->w_affichee(), nullptr);
    montre();
    EXPECT_FALSE(fenetre().minimisee);
    EXPECT_EQ(application.app->w_affichee(), &fenetre());
    EXPECT_EQ(fenetre().size(), QSize(600, 405));
    EXPECT_EQ(fenetre().windowTitle(), QStringLiteral("Veldarix Serveur"));
    EXPECT_EQ(fenetre().findChild<QLabel*>(QStringLiteral("label_titre"))->text(),
              QStringLiteral("Veldarix Serveur"));
    test::enregistre(fenetre(), QStringLiteral("serveur_seul"));
    montre();
    EXPECT_EQ(application.app->w_affichee(), &fenetre()) << "asked again while shown: brought forward";
    // close() is asked for in code, as a window manager would, and the window has to refuse it and
    // stay visible.
    fenetre().close();
    EXPECT_TRUE(fenetre().isVisible()) << "no close box";
}

TEST_F(ServeurSeul, ReturnAndMinimisePutItAway) {
    montre();
    QTest::keyClick(&fenetre(), Qt::Key_Return);
    EXPECT_FALSE(fenetre().isVisible());
    EXPECT_TRUE(fenetre().minimisee);
    EXPECT_EQ(application.app->w_affichee(), nullptr);
    montre();
    fenetre().showMinimized();
    // Minimising is turned into hiding once the window has heard of its new state, so the test
    // polls while events run instead of checking at once.
    QTRY_VERIFY(!fenetre().isVisible());
    EXPECT_TRUE(fenetre().minimisee);
    EXPECT_EQ(application.app->w_affichee(), nullptr);
    montre();
    // The window was hidden while minimised. Being shown again must also clear that state, or it
    // would come back as an icon only.
    EXPECT_FALSE(fenetre().isMinimized());
}

TEST_F(ServeurSeul, LinksAndQuit) {
    montre();
    clique(fenetre().lien_documentation());
    // The opener installed by the base fixture sorts what it receives: a web address goes to
    // adresses as text, a local folder to dossiers.ouverts.
    EXPECT_EQ(adresses, QStringList{QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr")});
    clique(fenetre().lien_dossiers());
    EXPECT_EQ(dossiers.ouverts,
              QList<QUrl>{QUrl::fromLocalFile(partage.filePath(QStringLiteral("Veldarix_Server")))});
    // A release outside the link does nothing.
    QTest::mousePress(fenetre().lien_w_erreur(), Qt::LeftButton, {}, QPoint(3, 3));
    // The x of -20 is left of the widget whatever its size, so this release is outside the link.
    QTest::mouseRelease(fenetre().lien_w_erreur(), Qt::LeftButton, {}, QPoint(-20, 40));
    EXPECT_FALSE(w_serveur_erreurs_liste::existe());
    serveur::serveur_rapport_type = serveur::enum_rapport_serveur::liste_decompte;
    clique(fenetre().lien_w_erreur());
    ASSERT_TRUE(w_serveur_erreurs_liste::existe());
    EXPECT_TRUE(w_serveur_erreurs_liste::instance().isVisible());
    EXPECT_FALSE(w_serveur_erreurs_liste::instance().bt_arreter_tempo()->isVisible()) << "display mode 1";
    // The list opens 30 pixels right of and below the server window: with that one at (100, 100),
    // the list is at (130, 130).
    EXPECT_EQ(w_serveur_erreurs_liste::instance().geometry().topLeft(),
              fenetre().geometry().topLeft() + QPoint(30, 30));
    QTest::mouseClick(fenetre().bt_arreter(), Qt::LeftButton);
    EXPECT_FALSE(fenetre().isVisible());
    // Quitting reaches the recorded fin_boucle, which only adds its name to the effects. The
    // test's own process and event loop go on.
    EXPECT_TRUE(application.quitte());
}

TEST_F(ServeurSeul, FullInterfaceInTheSameProcessOnTheServerSettings) {
    montre();
    QTest::mouseClick(fenetre().bt_obtenir_toutes_fonctions(), Qt::LeftButton);
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::toutes_fonctions);
    EXPECT_EQ(application.app->ecran_initial, 6);
    ASSERT_NE(shell::w_main::courante(), nullptr);
    EXPECT_TRUE(shell::w_main::courante()->isVisible());
    EXPECT_FALSE(w_serveur_seul::existe()) << "the server-only window is gone";
    // The stage is reached only after the click has returned, so it is polled with the event loop
    // running.
    QTRY_COMPARE(app::stade_lancement.load(), app::enum_stade_lancement::toutes_fonctions);
    EXPECT_EQ(shell::w_main::courante()->contenu_courant, 6) << "the server settings";
    EXPECT_EQ(application.app->w_affichee(), shell::w_main::courante());
    // The server stays: asked to show itself, it now brings the main window forward.
    shell::w_main::courante()->hide();
    serveur::ft_w_principale_montrer();
    EXPECT_TRUE(shell::w_main::courante()->isVisible());
    // The base TearDown deletes the server windows but not the main one, so the test does it here.
    delete shell::w_main::courante();
    // instance() builds a window when none exists. This one was never put away, so minimisee is
    // still false, and TearDown deletes it.
    EXPECT_FALSE(w_serveur_seul::instance().minimisee) << "a later reference makes a new hidden window";
    EXPECT_FALSE(w_serveur_seul::instance().isVisible());
}
