// The full interface's start behind the splash and its quit: the splash's wait, the first content
// chosen, a click ending the wait; the quit order (panes asked in turn, preferences written once, the
// server stopped and its session released, the windows closed), a quit refused, a quit during the
// splash, no second quit, and the quit that no one answers.
#include "app/lancement.hpp"
#include "outils_shell.hpp"
#include "server/evenements_serveur.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/evenements_fenetre.hpp"
#include "ui/shell/page_provisoire.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <thread>

#include <QSignalSpy>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

// The application object with every effect recorded in order.
struct application_essai {
    // The effects in the order they were called. Tests compare the whole list, so a wrong order, a
    // missing call and a repeated one all fail.
    QStringList evenements;
    // What the import reports. It is read during the launch, so a test must set it before starting
    // one.
    bool preferences_lues = true;
    std::unique_ptr<application_fenetree> objet;

    application_essai() {
        application_fenetree::liaisons l;
        l.importe_preferences = [this] {
            evenements << QStringLiteral("importe");
            return preferences_lues;
        };
        l.exporte_preferences = [this] { evenements << QStringLiteral("exporte"); };
        // No expected list contains "detruit", so a call to this binding before a comparison makes
        // that test fail.
        l.detruit_preferences = [this] { evenements << QStringLiteral("detruit"); };
        l.arrete_serveur = [this] { evenements << QStringLiteral("arrete_serveur"); };
        l.fin_boucle = [this] { evenements << QStringLiteral("fin_boucle"); };
        objet = std::make_unique<application_fenetree>(std::move(l));
        // The launch mode and stage are shared by the whole process. They are set here as if a
        // launch were under way, and the destructor puts them back for the next test.
        app::lancement_reel = app::enum_lancement::toutes_fonctions;
        app::stade_lancement = app::enum_stade_lancement::en_cours;
    }
    ~application_essai() {
        // Members are destroyed only after this body has run, so without the explicit reset the
        // application object would outlive the window deleted on the next line. Deleting a null
        // window, when a test never made one, does nothing.
        objet.reset();
        delete w_main::courante();
        app::stade_lancement = app::enum_stade_lancement::avant;
        app::lancement_reel = app::enum_lancement::aucun;
    }
    // Call it only while a main window exists, that is after the launch: the pointer is
    // dereferenced as it is.
    w_main& fenetre() { return *w_main::courante(); }
    page_provisoire& volet(std::int64_t contenu) {
        // The cast is to a reference, so a page of another type throws std::bad_cast and fails the
        // test at once.
        return dynamic_cast<page_provisoire&>(*fenetre().page(contenu));
    }
};

} // namespace

TEST(Demarrage, AttenteDuSplash) {
    using std::chrono::milliseconds;
    EXPECT_EQ(attente_splash_ms(milliseconds(0)), 1500);
    // The splash lasts 1500 ms in all, less the time already spent: 1500 - 400 = 1100. That
    // matches 66 ticks of a sixtieth of a second.
    EXPECT_EQ(attente_splash_ms(milliseconds(400)), 1100) << "66 ticks";
    // Once the 1500 ms are used up the result may be zero or negative; both mean that no wait is
    // left.
    EXPECT_LE(attente_splash_ms(milliseconds(1500)), 0);
    EXPECT_LE(attente_splash_ms(milliseconds(2000)), 0);
}

TEST(Demarrage, SplashPuisPremierContenu) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    EXPECT_EQ(a.evenements, QStringList{"importe"});
    EXPECT_EQ(app::stade_lancement, app::enum_stade_lancement::splash) << "the splash waits";
    EXPECT_EQ(a.fenetre().contenu_courant, contenu::apropos);
    EXPECT_TRUE(a.fenetre().isVisible());
    EXPECT_EQ(a.objet->w_affichee(), &a.fenetre());
    EXPECT_EQ(a.fenetre().p_onglets->tableau_contenus_courants(), (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the wait cursor went";
    // Without a tick of "ne pas afficher au démarrage", the welcome pane comes first.
    QTRY_COMPARE_WITH_TIMEOUT(app::stade_lancement.load(), app::enum_stade_lancement::toutes_fonctions, 3000);
    EXPECT_EQ(a.fenetre().contenu_courant, contenu::accueil);
}

TEST(Demarrage, UnClicSurLeSplashFinitLAttente) {
    application_essai a;
    // A failed import must not stop the launch: the splash and the welcome pane come as usual.
    a.preferences_lues = false;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    ASSERT_EQ(app::stade_lancement, app::enum_stade_lancement::splash);
    QTest::mouseClick(a.fenetre().p_apropos, Qt::LeftButton, {}, QPoint(300, 200));
    // Checked without waiting: the click is delivered inside mouseClick, so the stage has changed
    // by the time it returns.
    EXPECT_EQ(app::stade_lancement, app::enum_stade_lancement::toutes_fonctions);
    EXPECT_EQ(a.fenetre().contenu_courant, contenu::accueil);
    // The splash timer is off: the end of the start runs once.
    for (const QTimer* minuterie : a.objet->findChildren<QTimer*>()) {
        EXPECT_FALSE(minuterie->isActive());
    }
}

TEST(Demarrage, OrdreDuQuitter) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    // Called directly to end the start without waiting for the splash timer.
    a.objet->lancement_termine_toutes_fonctions();
    // Drops the "importe" of the launch, so that the list holds only what the quit does.
    a.evenements.clear();
    EXPECT_TRUE(a.objet->quitte());
    EXPECT_EQ(a.volet(contenu::creer_fichier).journal.last(), QStringLiteral("quitter"));
    EXPECT_EQ(a.volet(contenu::trans_fichier).journal.last(), QStringLiteral("quitter"));
    EXPECT_EQ(a.volet(contenu::trans_colonne).journal.last(), QStringLiteral("quitter"));
    EXPECT_EQ(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
    EXPECT_FALSE(a.fenetre().isVisible()) << "the windows closed";
    // No second quit: nothing asked, nothing written again.
    EXPECT_FALSE(a.objet->quitte());
    a.objet->quitter_par_timer();
    // quitter_par_timer acts from the event loop, so the loop has to run for a while before the
    // unchanged count proves anything.
    QTest::qWait(20);
    EXPECT_EQ(a.evenements.size(), 3);
}

TEST(Demarrage, QuitterRefuseParUnVolet) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    a.objet->lancement_termine_toutes_fonctions();
    a.evenements.clear();
    // The refusal comes from the pane asked second, so the test can see both that the quit stops
    // and that the third pane is never reached.
    a.volet(contenu::trans_fichier).accepte_de_quitter = false;
    // Emptied first, because the check below reads an empty journal as "not asked".
    a.volet(contenu::trans_colonne).journal.clear();
    EXPECT_FALSE(a.objet->quitte());
    EXPECT_TRUE(a.volet(contenu::trans_colonne).journal.isEmpty()) << "the later panes are not asked";
    EXPECT_TRUE(a.evenements.isEmpty()) << "nothing saved, the server goes on";
    EXPECT_TRUE(a.fenetre().isVisible());
    // The close box asks the same quit: refused, the window stays open.
    a.volet(contenu::trans_fichier).journal.clear();
    a.fenetre().close();
    // The quit asked by the close box may come after close() has returned, so the journal is
    // awaited. Its exact content also shows that the pane was asked once.
    QTRY_COMPARE(a.volet(contenu::trans_fichier).journal, QStringList{"quitter"});
    EXPECT_TRUE(a.fenetre().isVisible());
    // A refusal leaves nothing behind: once the pane agrees, the same close goes through the full
    // quit.
    a.volet(contenu::trans_fichier).accepte_de_quitter = true;
    a.fenetre().close();
    QTRY_COMPARE(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
    EXPECT_FALSE(a.fenetre().isVisible());
}

TEST(Demarrage, QuitterPendantLeSplash) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    // Past the splash this would be an ordinary quit, which asks the panes and writes the
    // preferences, so the stage is made certain first.
    ASSERT_EQ(app::stade_lancement, app::enum_stade_lancement::splash);
    a.evenements.clear();
    a.volet(contenu::creer_fichier).journal.clear();
    EXPECT_TRUE(a.objet->quitte());
    EXPECT_TRUE(a.volet(contenu::creer_fichier).journal.isEmpty()) << "no pane is asked";
    EXPECT_EQ(a.evenements, (QStringList{"arrete_serveur", "fin_boucle"})) << "the preferences stay";
}

TEST(Demarrage, QuitterParTimerUneSeuleFois) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    a.objet->lancement_termine_toutes_fonctions();
    a.evenements.clear();
    a.objet->quitter_par_timer();
    // The second request arrives before the event loop has run, while the first is still pending;
    // the two must end in a single quit.
    a.objet->quitter_par_timer();
    QTRY_VERIFY(a.evenements.contains(QStringLiteral("fin_boucle")));
    // "fin_boucle" is the last effect of a quit. Waiting a little longer gives a second one time
    // to show up in the list.
    QTest::qWait(20);
    EXPECT_EQ(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
}

TEST(Demarrage, DocumentDeLancementOuvertApresLeSplashUneFois) {
    application_essai a;
    serveur::evenements_sans_interface evenements;
    serveur::installe_evenements(&evenements);
    QTemporaryDir dossier;
    const QString etat = dossier.filePath(QStringLiteral("etat.veldarix"));
    QFile fichier(etat);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?><veldarix></veldarix>\n");
    // Closing writes the buffered text to disk before the launch reads the file.
    fichier.close();
    // Set before the launch, which leaves it untouched during the splash and uses it once the wait
    // is over.
    a.objet->fi_lecture_lancement = etat;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    EXPECT_TRUE(evenements.releve().isEmpty()) << "not during the splash";
    a.objet->clic_apropos();
    // Comparing the whole record shows that the document was announced once and that nothing else
    // was.
    EXPECT_EQ(evenements.releve(), QStringList{"confirme " + etat});
    EXPECT_TRUE(a.objet->fi_lecture_lancement.isEmpty());
    // The recorder is a local object, so it is uninstalled before it goes out of scope and leaves
    // a dangling pointer.
    serveur::installe_evenements(nullptr);
}

TEST(Demarrage, LOrdreDUnDeuxiemeLancementRameneLaFenetre) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    a.objet->lancement_termine_toutes_fonctions();
    a.fenetre().showMinimized();
    // The flag is awaited because the change of window state reaches the window through the event
    // loop.
    QTRY_VERIFY(a.fenetre().minimisee);
    evenements_fenetre evenements;
    std::thread scrutation([&] { evenements.montre_fenetre_principale(); }); // as the scanning thread does
    // The main thread is blocked here and runs no events. The call must therefore hand its work
    // over and return without waiting for it, or the join would never end.
    scrutation.join();
    // Widgets may be touched only on the main thread, so the window comes back when this wait runs
    // the event loop.
    QTRY_VERIFY(!a.fenetre().isMinimized());
    EXPECT_FALSE(a.fenetre().minimisee);
    EXPECT_EQ(a.objet->w_affichee(), &a.fenetre());
}

// A quit that no one answers (a signal, the display gone): the question on screen gets Escape's answer
// and so does every later one, the preferences are written, the server stopped, the loop ended, once.
TEST(Demarrage, QuitterSansOperateur) {
    application_essai a;
    a.objet->lancement_toutes_fonctions_en_tempo_apropos();
    a.objet->lancement_termine_toutes_fonctions();
    a.evenements.clear();
    w_alerte& alerte = w_alerte::instance();
    // The question below blocks in its own event loop, and this timer fires inside it. That is how
    // the quit can arrive while the question is on screen, and why capturing locals by reference
    // is valid.
    QTimer::singleShot(0, [&] {
        EXPECT_TRUE(alerte.isVisible()) << "the question is on screen";
        a.objet->quitter_force();
    });
    EXPECT_EQ(alerte.proposition_multi_boutons(QStringLiteral("Question"), QStringLiteral("Oui"),
                                               QStringLiteral("Non"), {}),
              QString());
    // By the time the question returns, the whole quit has already run inside its loop.
    EXPECT_EQ(a.evenements, (QStringList{"exporte", "arrete_serveur", "fin_boucle"}));
    EXPECT_FALSE(a.fenetre().isVisible()) << "the windows closed";
    // After the forced quit a question returns its refusal at once; if it were shown, the test
    // would hang here.
    EXPECT_FALSE(alerte.proposition_ok_annuler(QStringLiteral("Encore ?"), true)) << "not shown";
    EXPECT_FALSE(alerte.isVisible());
    a.objet->quitter_force();
    EXPECT_EQ(a.evenements.size(), 3) << "once";
    // The alert is one shared instance, so the mode is switched off again; otherwise questions in
    // later tests would be answered without being shown.
    alerte.sans_operateur(false);
}
