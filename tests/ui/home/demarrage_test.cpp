// The start of the full interface with the home panes: the about pane as the splash with its start-up
// line, a click ending the wait, the welcome pane first at the first start, the box "ne pas afficher
// au démarrage" kept in the preferences file and deciding the next start, an older version's file
// opening on the notes; and the about pane once started (its click and its link).
#include "app/lancement.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "montage_accueil.hpp"
#include "ui/home/cp_accueil.hpp"
#include "ui/home/cp_apropos.hpp"
#include "ui/shell/captures.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace veldarix;

namespace {

// The windowed program's start and quit, with its preferences in a folder of the test's own.
struct programme_essai {
    test::famille_accueil famille;
    QTemporaryDir dossier;
    std::unique_ptr<shell::application_fenetree> application;

    programme_essai() {
        preferences::definit_emplacements(
            {dossier.filePath(QStringLiteral("config")), dossier.filePath(QStringLiteral("documents"))});
        preferences::installe_liaisons(shell::liaisons_preferences_fenetre());
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
    }
    ~programme_essai() {
        arrete();
        app::lancement_reel = app::enum_lancement::aucun;
        app::stade_lancement = app::enum_stade_lancement::avant;
        preferences::installe_liaisons({});
        preferences::definit_emplacements({});
    }
    void lance() {
        app::stade_lancement = app::enum_stade_lancement::en_cours;
        shell::application_fenetree::liaisons l;
        l.arrete_serveur = [] {};
        l.fin_boucle = [] {};
        application = std::make_unique<shell::application_fenetree>(std::move(l));
        application->lancement_toutes_fonctions_en_tempo_apropos();
    }
    // Quits as the user does (the preferences are written), then the process would end.
    void quitte() {
        ASSERT_TRUE(application->quitte());
        arrete();
    }
    void arrete() {
        delete shell::w_main::courante();
        application.reset();
    }
    shell::w_main& w() { return *shell::w_main::courante(); }
    cp_accueil& accueil() { return dynamic_cast<cp_accueil&>(*w().p_accueil); }
    cp_apropos& apropos() { return dynamic_cast<cp_apropos&>(*w().p_apropos); }
};

// When the user first sees the about pane and when it goes away.
struct duree_splash : QObject {
    QElapsedTimer horloge;
    qint64 premiere_peinture = -1;
    qint64 disparition = -1;
    duree_splash() {
        horloge.start();
        qApp->installEventFilter(this);
    }
    ~duree_splash() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Paint && premiere_peinture < 0 &&
            qobject_cast<canvas_apropos*>(objet) != nullptr) {
            premiere_peinture = horloge.elapsed();
        } else if (evenement->type() == QEvent::Hide && disparition < 0 &&
                   qobject_cast<cp_apropos*>(objet) != nullptr) {
            disparition = horloge.elapsed();
        }
        return false;
    }
};

} // namespace

TEST(Demarrage, LeSplashDureUneSecondeEtDemie) {
    programme_essai p;
    duree_splash d;
    p.lance();
    QTRY_VERIFY_WITH_TIMEOUT(d.disparition >= 0, 5000);
    ASSERT_GE(d.premiere_peinture, 0);
    EXPECT_GE(d.disparition - d.premiere_peinture, 1500);
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::accueil);
}

TEST(Demarrage, SplashPuisAccueilAuPremierLancement) {
    programme_essai p;
    p.lance();
    ASSERT_EQ(app::stade_lancement, app::enum_stade_lancement::splash);
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::apropos);
    EXPECT_TRUE(p.apropos().isVisible());
    // What is left of the 1.5 seconds since the window showed.
    const QList<QTimer*> minuteries = p.application->findChildren<QTimer*>();
    ASSERT_EQ(minuteries.size(), 1);
    EXPECT_GT(minuteries.first()->remainingTime(), 1000);
    EXPECT_LE(minuteries.first()->interval(), 1500);
    EXPECT_TRUE(test::enregistre(p.w(), "splash"));

    // A click before the start has done its work does nothing...
    app::stade_lancement = app::enum_stade_lancement::en_cours;
    test::clic(p.apropos().canvas_fond(), QPoint(200, 100));
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::apropos);
    // ...during the wait it ends it, once.
    app::stade_lancement = app::enum_stade_lancement::splash;
    test::clic(p.apropos().canvas_fond(), QPoint(200, 100));
    EXPECT_EQ(app::stade_lancement, app::enum_stade_lancement::toutes_fonctions);
    EXPECT_FALSE(minuteries.first()->isActive());
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::accueil);
    EXPECT_EQ(p.accueil().stade_reel(), 0);
    EXPECT_TRUE(p.accueil().lien_version_5()->isVisible());
    EXPECT_FALSE(p.accueil().lien_polices_manu()->isVisible());
}

TEST(Demarrage, LaCaseDecideDuLancementSuivant) {
    programme_essai p;
    p.lance();
    p.application->lancement_termine_toutes_fonctions();
    ASSERT_EQ(p.w().contenu_courant, shell::contenu::accueil);
    p.w().montrer(shell::contenu::trans_colonne, 1);
    p.w().montrer(shell::contenu::accueil, 1);
    test::clic(test::formation().cb_ne_pas_afficher_au_demarrage(), QPoint(8, 9));
    EXPECT_TRUE(p.accueil().cb_ne_pas_afficher_au_demarrage()->isChecked());
    p.quitte();
    const QString prefs = QDir(p.dossier.filePath(QStringLiteral("config")))
                              .filePath(QString::fromLatin1(preferences::nom_fichier_preferences));
    QFile fichier(prefs);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(fichier.readAll().contains("acceuil_cb_ne_pas_afficher_au_demarrage"));

    // The next start (a new process would find the box unticked): the box comes back in both
    // windows, and the last tab opens, not the welcome.
    test::formation().cb_ne_pas_afficher_au_demarrage()->setChecked(false);
    p.lance();
    EXPECT_TRUE(test::formation().cb_ne_pas_afficher_au_demarrage()->isChecked());
    EXPECT_TRUE(p.accueil().cb_ne_pas_afficher_au_demarrage()->isChecked());
    p.application->lancement_termine_toutes_fonctions();
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::trans_colonne);

    // Unticked again: the welcome comes back at the start after.
    p.w().montrer(shell::contenu::accueil, 1);
    test::clic(p.accueil().cb_ne_pas_afficher_au_demarrage(), QPoint(8, 10));
    EXPECT_FALSE(test::formation().cb_ne_pas_afficher_au_demarrage()->isChecked());
    p.quitte();
    p.lance();
    p.application->lancement_termine_toutes_fonctions();
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::accueil);
}

TEST(Demarrage, FichierDUneVersionAnterieure) {
    programme_essai p;
    ASSERT_TRUE(QDir().mkpath(p.dossier.filePath(QStringLiteral("config"))));
    QFile ancien(
        QDir(p.dossier.filePath(QStringLiteral("config"))).filePath(QStringLiteral("Veldarix_5_11.prefs")));
    ASSERT_TRUE(ancien.open(QIODevice::WriteOnly));
    ancien.write(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix><main_numero_codage>3</main_numero_codage>"
        "</veldarix>");
    ancien.close();
    p.lance();
    p.application->lancement_termine_toutes_fonctions();
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::accueil);
    EXPECT_EQ(p.accueil().stade_reel(), 1) << "the notes on the new version";
    EXPECT_TRUE(p.accueil().lien_polices_auto()->isVisible());
    EXPECT_TRUE(test::enregistre(p.w(), "accueil_version_anterieure"));
}

TEST(Demarrage, AProposUneFoisLance) {
    programme_essai p;
    p.lance();
    // The link does nothing before the start has ended.
    test::clic(p.apropos().label_lien_web());
    EXPECT_TRUE(p.famille.adresses.isEmpty());
    p.application->lancement_termine_toutes_fonctions();
    p.w().montrer(shell::contenu::creer_fichier, 1);
    p.w().montrer(shell::contenu::apropos, 1);
    test::liens_entiers(p.apropos());
    EXPECT_TRUE(test::enregistre(p.w(), "apropos"));
    test::clic(p.apropos().label_lien_web());
    EXPECT_EQ(p.famille.adresses, QStringList{"https://veldarix.example/"});
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::apropos) << "the link does not leave the pane";
    test::clic(p.apropos().canvas_fond(), QPoint(300, 60));
    EXPECT_EQ(p.w().contenu_courant, shell::contenu::creer_fichier) << "back to the tab shown last";
}
