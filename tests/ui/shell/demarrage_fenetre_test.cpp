// The full interface's start behind the splash and its quit: the splash's wait, the first content
// chosen, a click ending the wait; the quit order (panes asked in turn, preferences written once, the
// server stopped and its session released, the windows closed), a quit refused, a quit during the
// splash, and no second quit.
#include "outils_shell.hpp"
#include "server/serveur_etat.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/page_provisoire.hpp"

#include <QSignalSpy>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

// The application object with every effect recorded in order.
struct application_essai {
    QStringList evenements;
    bool preferences_lues = true;
    std::unique_ptr<application_fenetree> app;

    application_essai() {
        application_fenetree::liaisons l;
        l.importe_preferences = [this] {
            evenements << QStringLiteral("importe");
            return preferences_lues;
        };
        l.exporte_preferences = [this] { evenements << QStringLiteral("exporte"); };
        l.detruit_preferences = [this] { evenements << QStringLiteral("detruit"); };
        l.arrete_serveur = [this] { evenements << QStringLiteral("arrete_serveur"); };
        l.fin_boucle = [this] { evenements << QStringLiteral("fin_boucle"); };
        app = std::make_unique<application_fenetree>(std::move(l));
        app::lancement_reel = 5;
        app::stade_lancement = 1;
    }
    ~application_essai() {
        app.reset();
        delete w_main::courante();
        app::stade_lancement = 0;
        app::lancement_reel = 0;
    }
    w_main& fenetre() { return *w_main::courante(); }
    page_provisoire& volet(std::int64_t contenu) {
        return dynamic_cast<page_provisoire&>(*fenetre().page(contenu));
    }
};

} // namespace

TEST(Demarrage, AttenteDuSplash) {
    using std::chrono::milliseconds;
    EXPECT_EQ(attente_splash_ms(milliseconds(0)), 1500);
    EXPECT_EQ(attente_splash_ms(milliseconds(400)), 1100) << "66 ticks";
    EXPECT_LE(attente_splash_ms(milliseconds(1500)), 0);
    EXPECT_LE(attente_splash_ms(milliseconds(2000)), 0);
}

TEST(Demarrage, SplashPuisPremierContenu) {
    application_essai a;
    a.app->lancement_toutes_fonctions_en_tempo_apropos();
    EXPECT_EQ(a.evenements, QStringList{"importe"});
    EXPECT_EQ(app::stade_lancement, 3) << "the splash waits";
    EXPECT_EQ(a.fenetre().contenu_courant, contenu::apropos);
    EXPECT_TRUE(a.fenetre().isVisible());
    EXPECT_EQ(a.app->w_affichee(), &a.fenetre());
    EXPECT_EQ(a.fenetre().p_onglets->tableau_contenus_courants(), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor went";
    // Without a tick of "ne pas afficher au démarrage", the welcome pane comes first.
    QTRY_COMPARE_WITH_TIMEOUT(app::stade_lancement.load(), 4, 3000);
    EXPECT_EQ(a.fenetre().contenu_courant, contenu::accueil);
}

TEST(Demarrage, UnClicSurLeSplashFinitLAttente) {
    application_essai a;
    a.preferences_lues = false;
    a.app->lancement_toutes_fonctions_en_tempo_apropos();
    ASSERT_EQ(app::stade_lancement, 3);
    QTest::mouseClick(a.fenetre().p_apropos, Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_EQ(app::stade_lancement, 4);
    EXPECT_EQ(a.fenetre().contenu_courant, contenu::accueil);
    // The splash timer is off: the end of the start runs once.
    for (const QTimer* minuterie : a.app->findChildren<QTimer*>()) {
        EXPECT_FALSE(minuterie->isActive());
    }
}

TEST(Demarrage, OrdreDuQuitter) {
    application_essai a;
    a.app->lancement_toutes_fonctions_en_tempo_apropos();
    a.app->lancement_termine_toutes_fonctions();
    a.evenements.clear();
    EXPECT_TRUE(a.app->quitte());
    EXPECT_EQ(a.volet(contenu::creer_fichier).journal.last(), QStringLiteral("quitter"));
    EXPECT_EQ(a.volet(contenu::trans_fichier).journal.last(), QStringLiteral("quitter"));
    EXPECT_EQ(a.volet(contenu::trans_colonne).journal.last(), QStringLiteral("quitter"));
    EXPECT_EQ(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
    EXPECT_FALSE(a.fenetre().isVisible()) << "the windows closed";
    // No second quit: nothing asked, nothing written again.
    EXPECT_FALSE(a.app->quitte());
    a.app->quitter_par_timer();
    QTest::qWait(20);
    EXPECT_EQ(a.evenements.size(), 3);
}

TEST(Demarrage, QuitterRefuseParUnVolet) {
    application_essai a;
    a.app->lancement_toutes_fonctions_en_tempo_apropos();
    a.app->lancement_termine_toutes_fonctions();
    a.evenements.clear();
    a.volet(contenu::trans_fichier).accepte_de_quitter = false;
    a.volet(contenu::trans_colonne).journal.clear();
    EXPECT_FALSE(a.app->quitte());
    EXPECT_TRUE(a.volet(contenu::trans_colonne).journal.isEmpty()) << "the later panes are not asked";
    EXPECT_TRUE(a.evenements.isEmpty()) << "nothing saved, the server goes on";
    EXPECT_TRUE(a.fenetre().isVisible());
    // The close box asks the same quit: refused, the window stays open.
    a.volet(contenu::trans_fichier).journal.clear();
    a.fenetre().close();
    QTRY_COMPARE(a.volet(contenu::trans_fichier).journal, QStringList{"quitter"});
    EXPECT_TRUE(a.fenetre().isVisible());
    a.volet(contenu::trans_fichier).accepte_de_quitter = true;
    a.fenetre().close();
    QTRY_COMPARE(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
    EXPECT_FALSE(a.fenetre().isVisible());
}

TEST(Demarrage, QuitterPendantLeSplash) {
    application_essai a;
    a.app->lancement_toutes_fonctions_en_tempo_apropos();
    ASSERT_EQ(app::stade_lancement, 3);
    a.evenements.clear();
    a.volet(contenu::creer_fichier).journal.clear();
    EXPECT_TRUE(a.app->quitte());
    EXPECT_TRUE(a.volet(contenu::creer_fichier).journal.isEmpty()) << "no pane is asked";
    EXPECT_EQ(a.evenements, (QStringList{"arrete_serveur", "fin_boucle"})) << "the preferences stay";
}

TEST(Demarrage, QuitterParTimerUneSeuleFois) {
    application_essai a;
    a.app->lancement_toutes_fonctions_en_tempo_apropos();
    a.app->lancement_termine_toutes_fonctions();
    a.evenements.clear();
    a.app->quitter_par_timer();
    a.app->quitter_par_timer();
    QTRY_VERIFY(a.evenements.contains(QStringLiteral("fin_boucle")));
    QTest::qWait(20);
    EXPECT_EQ(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
}
