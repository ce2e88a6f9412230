// The two start-up windows that count 8 seconds down, driven inside their modal wait by mouse and
// key events and by their timer's ticks (the test clock): the launch-mode preview (the choice
// applied to the launch mode, the preference written when asked, the help menu) and the
// command-line window (the line and its items, stop, go on, quit, do-not-show-again).
#include "app/lancement.hpp"
#include "outils_serveur.hpp"
#include "outils_shell.hpp"
#include "server/reglages_serveur.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/compte_a_rebours.hpp"
#include "ui/server/lancement_fenetre.hpp"
#include "ui/server/w_serveur_ligne_commande.hpp"
#include "ui/server/w_serveur_previsu.hpp"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <cstring>
#include <functional>

using namespace veldarix;

namespace {

// Fixture for the two countdown windows. A test prepares its steps first, then makes the blocking
// call that shows the window, so the steps run during that call and the checks after it see the
// final state. Several helpers are static so that lambdas without captures can call them.
class FenetresTemporisees : public test::EnvironnementServeur {
  protected:
    // Runs the steps inside the window's modal wait, then closes what is left open.
    template <class Fenetre> void pendant(Fenetre& fenetre, std::function<void()> etapes) {
        // Queued before the window is shown, the zero timer fires on the first turn of the modal
        // loop. The steps are copied into the lambda, but what they capture by reference must
        // outlive the blocking call.
        QTimer::singleShot(0, &fenetre, [&fenetre, etapes] {
            etapes();
            if (fenetre.isVisible()) {
                // A window that the steps failed to close would hold the test in its modal wait,
                // so the failure is recorded and the window closed by force.
                ADD_FAILURE() << "still open";
                fenetre.ferme();
            }
        });
    }
    static void ticks(fenetres_serveur::fenetre_temporisee& fenetre, int n) {
        for (int i = 0; i < n; ++i) {
            // Calling the timer's handler directly moves the countdown without waiting: 80 calls
            // stand for 80 intervals of 100 ms, the full 8 seconds.
            fenetre.timer_visualisation_Action();
        }
    }
    static double jauge(const fenetres_serveur::fenetre_temporisee& fenetre) {
        return fenetres_serveur::valeur_jauge(*fenetre.pb_jauge());
    }
    // Reads the file from disk at each call, so a test sees what has been written so far. A file
    // that cannot be opened gives the same empty array as an empty one, which is how tests check
    // that nothing was stored.
    QByteArray reglages() const {
        QFile fichier(fichier_prefs(serveur::nom_fichier_reglages));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    }
    // Copies eight bytes in the machine's own byte order; memcpy avoids any alignment demand on
    // the offset. The array must hold at least position + 8 bytes, so reading at 32 needs 40.
    static std::int64_t entier(const QByteArray& octets, int position) {
        std::int64_t valeur = 0;
        std::memcpy(&valeur, octets.constData() + position, sizeof valeur);
        return valeur;
    }
};

} // namespace

TEST_F(FenetresTemporisees, PreviewRunsOutToServerOnlyWithoutWritingAnything) {
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        EXPECT_TRUE(fenetre.timer_visualisation()->isActive());
        EXPECT_EQ(fenetre.timer_visualisation()->interval(), 100);
        test::enregistre(fenetre, QStringLiteral("previsu_temporisation"));
        // Choosing does not stop the countdown; the choice at the 80th tick applies.
        fenetre.timer_visualisation_Action();
        // One tick out of 80 fills 100 / 80 = 1.25 of the gauge.
        EXPECT_DOUBLE_EQ(jauge(fenetre), 1.25);
        QTest::mouseClick(fenetre.radio_lancer(0), Qt::LeftButton);
        // The second click replaces the first choice, so the result below must come from the
        // selection standing at the end, not from the first one made.
        QTest::mouseClick(fenetre.radio_lancer(1), Qt::LeftButton);
        EXPECT_TRUE(fenetre.timer_visualisation()->isActive());
        // With the tick already made this is 79 in all, and 79 × 1.25 = 98.75: the last state in
        // which the window must still be open. The next tick closes it.
        ticks(fenetre, 78);
        EXPECT_DOUBLE_EQ(jauge(fenetre), 98.75);
        EXPECT_TRUE(fenetre.isVisible());
        fenetre.timer_visualisation_Action();
    });
    // Returns only once the window has closed, so the launch mode is read after the choice has
    // been applied.
    fenetre.montre();
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::serveur_seul);
    EXPECT_TRUE(reglages().isEmpty());
}

// Each radio button's caption shows whole and keeps clear of its group's right border.
TEST_F(FenetresTemporisees, PreviewRadioCaptionsStayClearOfTheirBorder) {
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        for (QRadioButton* radio : {fenetre.radio_lancer(0), fenetre.radio_lancer(1),
                                    fenetre.radio_memoriser(0), fenetre.radio_memoriser(1)}) {
            SCOPED_TRACE(radio->text().toStdString());
            EXPECT_LE(radio->sizeHint().width(), radio->width()) << "the caption is cut";
            // The size hint gives the room the whole caption needs, whatever width the button was
            // given. As x is relative to the group, a button at 10 in a group 300 wide may need at
            // most 284, since 10 + 284 = 300 - 6.
            EXPECT_LE(radio->x() + radio->sizeHint().width(), radio->parentWidget()->width() - 6)
                << "the caption runs to the border";
        }
        test::enregistre(fenetre, QStringLiteral("previsu_boutons_radio"));
        fenetre.ferme();
    });
    fenetre.montre();
}

TEST_F(FenetresTemporisees, PreviewWithInterfaceRememberedWritesThePreference) {
    // Starts from a value other than the expected one, so that the check after the window proves
    // the preference was really changed.
    app::lancement_selon_preferences_operateur = app::enum_lancement::previsualisation;
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        QTest::mouseClick(fenetre.radio_lancer(0), Qt::LeftButton);
        QTest::mouseClick(fenetre.radio_memoriser(0), Qt::LeftButton);
        ticks(fenetre, 80);
    });
    fenetre.montre();
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::toutes_fonctions);
    EXPECT_EQ(app::lancement_selon_preferences_operateur.load(), app::enum_lancement::toutes_fonctions);
    // Stops the test here if the size is wrong, because the next line reads eight bytes from the
    // array and must not run on an empty one.
    ASSERT_EQ(reglages().size(), 288);
    EXPECT_EQ(entier(reglages(), 0), 5);
    EXPECT_FALSE(fenetre.memorisation_echouee());
}

TEST_F(FenetresTemporisees, PreviewWithoutInterfaceKeepsThePreference) {
    app::lancement_selon_preferences_operateur = app::enum_lancement::previsualisation;
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        // Only the remember button is clicked and the launch choice stays at its initial value,
        // without the interface. Asking to remember is not enough: that choice leaves both the
        // preference in memory and the file untouched.
        QTest::mouseClick(fenetre.radio_memoriser(0), Qt::LeftButton);
        ticks(fenetre, 80);
    });
    fenetre.montre();
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::serveur_seul);
    EXPECT_EQ(app::lancement_selon_preferences_operateur.load(), app::enum_lancement::previsualisation);
    EXPECT_TRUE(reglages().isEmpty());
}

TEST_F(FenetresTemporisees, PreviewClickOnTheTitleStopsThenReturnConfirms) {
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        // The click is sent to the window itself, at the point where the title lies, so it is the
        // window's own mouse handling that is tested.
        QTest::mouseClick(&fenetre, Qt::LeftButton, {}, fenetre.label_titre()->geometry().center());
        EXPECT_FALSE(fenetre.timer_visualisation()->isActive());
        EXPECT_FALSE(fenetre.pb_jauge()->isVisible());
        EXPECT_EQ(fenetre.bt_quitter()->text(), QStringLiteral("OK"));
        EXPECT_EQ(fenetre.bt_quitter()->geometry(), QRect(537, 398, 83, 20));
        test::enregistre(fenetre, QStringLiteral("previsu_arretee"));
        // Stopping rearranges the buttons, so a second click must not apply the move again to a
        // window already stopped.
        QTest::mouseClick(&fenetre, Qt::LeftButton, {}, fenetre.label_titre()->geometry().center());
        EXPECT_EQ(fenetre.bt_quitter()->geometry(), QRect(537, 398, 83, 20))
            << "a second click changes nothing";
        // The choice remains open after the stop: the selection made now is the one Return
        // confirms below.
        QTest::mouseClick(fenetre.radio_lancer(0), Qt::LeftButton);
        QTest::keyClick(&fenetre, Qt::Key_Escape);
        EXPECT_TRUE(fenetre.isVisible()) << "Escape does not close";
        QTest::keyClick(&fenetre, Qt::Key_Return);
    });
    fenetre.montre();
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::toutes_fonctions);
}

TEST_F(FenetresTemporisees, PreviewReturnStopsThenConfirms) {
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        // Return acts in two stages: while the countdown runs it only stops it, and once stopped
        // it confirms. A single press therefore cannot close a window that is still counting.
        QTest::keyClick(&fenetre, Qt::Key_Return);
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_FALSE(fenetre.timer_visualisation()->isActive());
        QTest::keyClick(&fenetre, Qt::Key_Return);
    });
    fenetre.montre();
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::serveur_seul);
}

TEST_F(FenetresTemporisees, PreviewHelpMenu) {
    test::application_enregistree application;
    w_serveur_previsu fenetre;
    pendant(fenetre, [&] {
        {
            // The menu helpers must exist before the click, which returns only after the menu has
            // closed. The braces end their life before the next helper is set up for another menu.
            test::choix_menu rien{QString()};
            test::cliche_a_l_apparition<QMenu> cliche{QStringLiteral("previsu_menu_aide")};
            QTest::mouseClick(fenetre.bt_aide(), Qt::LeftButton);
            EXPECT_TRUE(cliche.pris);
            EXPECT_EQ(
                rien.lignes,
                (QStringList{
                    QStringLiteral("Aller à l'onglet "
                                   "«\u00A0Transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0logiciel\u00A0»"),
                    QStringLiteral("Consulter la documentation par Internet")}));
        }
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_FALSE(fenetre.timer_visualisation()->isActive()) << "stopped even without a choice";
        {
            test::choix_menu documentation{QStringLiteral("Consulter la documentation par Internet")};
            QTest::mouseClick(fenetre.bt_aide(), Qt::LeftButton);
        }
        // Comparing the whole list also shows that the first opening of the menu, left without a
        // choice, opened no address.
        EXPECT_EQ(adresses,
                  QStringList{QStringLiteral("https://veldarix.example/utiliser/serveur.html?lg=fr")});
        EXPECT_TRUE(fenetre.isVisible());
        // Remembering is requested before the tab is chosen in the menu, so the empty settings at
        // the end show that this way out ignores the request.
        QTest::mouseClick(fenetre.radio_memoriser(0), Qt::LeftButton);
        // This entry closes the window by itself, unlike the documentation one, so no tick or
        // Return follows.
        test::choix_menu onglet{QStringLiteral(
            "Aller à l'onglet «\u00A0Transcrire\u00A0depuis\u00A0un\u00A0autre\u00A0logiciel\u00A0»")};
        QTest::mouseClick(fenetre.bt_aide(), Qt::LeftButton);
    });
    fenetre.montre();
    EXPECT_EQ(app::lancement_reel.load(), app::enum_lancement::toutes_fonctions)
        << "with «\u00A0sans interface\u00A0» selected all the same";
    EXPECT_EQ(application.app->ecran_initial, 6);
    EXPECT_TRUE(reglages().isEmpty()) << "the first radio row alone stores the preference";
}

TEST_F(FenetresTemporisees, PreviewRememberedChoiceThatCannotBeWrittenIsToldAfterwards) {
    // Creating a directory under the settings file's own name makes it impossible to open that
    // path as a file for writing, which forces the write to fail.
    ASSERT_TRUE(QDir().mkpath(fichier_prefs(serveur::nom_fichier_reglages) + "/x"));
    app::stade_lancement = app::enum_stade_lancement::fenetre_serveur;
    fenetres_lancement_qt fenetres;
    // The window is created inside the call under test, so the steps find it as the active modal
    // widget instead of holding a reference to it.
    QTimer::singleShot(0, [] {
        auto* fenetre = qobject_cast<w_serveur_previsu*>(QApplication::activeModalWidget());
        ASSERT_NE(fenetre, nullptr);
        QTest::mouseClick(fenetre->radio_lancer(0), Qt::LeftButton);
        QTest::mouseClick(fenetre->radio_memoriser(0), Qt::LeftButton);
        ticks(*fenetre, 80);
    });
    // Both helpers are in place before the call because the alert opens and is answered inside it.
    // The launch choice must still be returned although it could not be stored.
    test::reponse_alerte ok{QStringLiteral("OK")};
    test::cliche_a_l_apparition<w_alerte> cliche{QStringLiteral("alerte_memorisation_echouee")};
    EXPECT_EQ(fenetres.choisit_lancement(), app::enum_lancement::toutes_fonctions);
    EXPECT_TRUE(ok.fait()) << "the failed write is told once the window has gone";
    EXPECT_TRUE(cliche.pris);
}

TEST(EnteteLigneDecomposee, NoOneOrSeveralItems) {
    EXPECT_TRUE(
        entete_ligne_decomposee(0).startsWith(QStringLiteral("dans laquelle Veldarix n'a trouvé aucun")));
    // These fragments fix the line breaks and the kind of space before each punctuation mark,
    // ordinary or non-breaking, which look alike on screen.
    EXPECT_TRUE(entete_ligne_decomposee(0).contains(QStringLiteral("spécifier :\n")));
    EXPECT_TRUE(entete_ligne_decomposee(0).contains(QStringLiteral("code-barres\u00A0;\n")));
    EXPECT_TRUE(entete_ligne_decomposee(0).contains(QStringLiteral("fonctions ;\n")));
    // One item takes the singular and three the plural; zero has a text of its own.
    EXPECT_EQ(entete_ligne_decomposee(1),
              QStringLiteral("et décomposée par Veldarix en 1 paramètre\u00A0: "));
    EXPECT_EQ(entete_ligne_decomposee(3),
              QStringLiteral("et décomposée par Veldarix en 3 paramètres\u00A0: "));
}

TEST_F(FenetresTemporisees, CommandLineShownCountedDownAndGoesOn) {
    fenetres_lancement_qt fenetres;
    app::stade_lancement = app::enum_stade_lancement::en_cours;
    QTimer::singleShot(0, [] {
        auto* fenetre = qobject_cast<w_serveur_ligne_commande*>(QApplication::activeModalWidget());
        ASSERT_NE(fenetre, nullptr);
        EXPECT_EQ(fenetre->ta_ligne_recue()->toPlainText(),
                  QStringLiteral("/usr/bin/veldarix -s U8 10 P0100 123"));
        // Items are separated by line breaks, and the header's count of 5 must agree with the five
        // lines shown here.
        EXPECT_EQ(fenetre->ta_ligne_decomposee()->toPlainText(), QStringLiteral("-s\nU8\n10\nP0100\n123"));
        EXPECT_EQ(fenetre->label_ligne_decomposee()->text(),
                  QStringLiteral("et décomposée par Veldarix en 5 paramètres\u00A0: "));
        EXPECT_TRUE(fenetre->ta_ligne_decomposee()->isVisible());
        test::enregistre(*fenetre, QStringLiteral("ligne_commande_temporisation"));
        ticks(*fenetre, 79);
        EXPECT_DOUBLE_EQ(jauge(*fenetre), 98.75);
        // The 80th tick closes the window, and a countdown that simply runs out makes the call
        // return false.
        ticks(*fenetre, 1);
    });
    EXPECT_EQ(fenetres.montre_ligne_commande(QStringLiteral("/usr/bin/veldarix -s U8 10 P0100 123"),
                                             QStringLiteral("-s\nU8\n10\nP0100\n123")),
              false);
}

TEST_F(FenetresTemporisees, CommandLineWithoutItemsStopGoOn) {
    w_serveur_ligne_commande fenetre;
    // The window is filled by hand here, and the number of items is given separately to the
    // waiting call: 0 hides the list of items and selects the header for an empty line.
    fenetre.ta_ligne_recue()->setPlainText(QStringLiteral("/usr/bin/veldarix"));
    pendant(fenetre, [&] {
        EXPECT_FALSE(fenetre.ta_ligne_decomposee()->isVisible());
        EXPECT_TRUE(fenetre.label_ligne_decomposee()->text().startsWith(QStringLiteral("dans laquelle")));
        test::enregistre(fenetre, QStringLiteral("ligne_commande_sans_parametre"));
        QTest::mouseClick(fenetre.label_titre(), Qt::LeftButton);
        EXPECT_FALSE(fenetre.timer_visualisation()->isActive()) << "a click on the title stops it";
        EXPECT_EQ(fenetre.bt_stop()->text(), QStringLiteral("Poursuivre"));
        EXPECT_EQ(fenetre.bt_stop()->geometry(), QRect(512, 398, 108, 20));
        EXPECT_TRUE(fenetre.bt_quitter()->isVisible());
        EXPECT_EQ(fenetre.bt_quitter()->y(), 398);
        EXPECT_TRUE(fenetre.cb_ne_plus_afficher()->isVisible());
        EXPECT_EQ(fenetre.cb_ne_plus_afficher()->y(), 398);
        test::enregistre(fenetre, QStringLiteral("ligne_commande_arretee"));
        // A second click on the title neither closes the window nor goes on; that is left to the
        // button, now renamed.
        QTest::mouseClick(fenetre.label_titre(), Qt::LeftButton);
        EXPECT_TRUE(fenetre.isVisible());
        QTest::mouseClick(fenetre.bt_stop(), Qt::LeftButton);
    });
    fenetre.montre_et_attend(0);
    EXPECT_NE(app::stade_lancement.load(), app::enum_stade_lancement::quitter);
}

TEST_F(FenetresTemporisees, CommandLineStopButtonHelpAndQuitWithDoNotShowAgain) {
    // Set to shown beforehand, so that ticking the box has a visible effect: 1 becomes 0.
    serveur::serveur_afficher_ligne_commande = 1;
    w_serveur_ligne_commande fenetre;
    pendant(fenetre, [&] {
        {
            test::choix_menu rien{QString()};
            test::cliche_a_l_apparition<QMenu> cliche{QStringLiteral("ligne_commande_menu_aide")};
            QTest::mouseClick(fenetre.bt_aide(), Qt::LeftButton);
            EXPECT_TRUE(cliche.pris);
            EXPECT_EQ(rien.lignes, QStringList{QStringLiteral("Consulter la documentation par Internet")});
        }
        EXPECT_FALSE(fenetre.timer_visualisation()->isActive())
            << "Aide stops the countdown without a choice";
        {
            test::choix_menu documentation{QStringLiteral("Consulter la documentation par Internet")};
            QTest::mouseClick(fenetre.bt_aide(), Qt::LeftButton);
        }
        EXPECT_EQ(adresses.size(), 1);
        QTest::mouseClick(fenetre.cb_ne_plus_afficher(), Qt::LeftButton);
        EXPECT_EQ(serveur::serveur_afficher_ligne_commande, 0);
        // The setting occupies the eight bytes from offset 32. It is read while the window is
        // still open, which shows that the write does not wait for the window to close.
        EXPECT_EQ(entier(reglages(), 32), 0) << "written at once";
        QTest::mouseClick(fenetre.cb_ne_plus_afficher(), Qt::LeftButton);
        EXPECT_EQ(entier(reglages(), 32), 1) << "and again";
        // The third click leaves the box ticked, so the 0 checked after quitting shows that the
        // quit button keeps the last choice.
        QTest::mouseClick(fenetre.cb_ne_plus_afficher(), Qt::LeftButton);
        QTest::mouseClick(fenetre.bt_quitter(), Qt::LeftButton);
    });
    fenetre.montre_et_attend(2);
    EXPECT_EQ(app::stade_lancement.load(), app::enum_stade_lancement::quitter);
    EXPECT_EQ(entier(reglages(), 32), 0);
}

TEST_F(FenetresTemporisees, CommandLineStopButtonThenGoOn) {
    w_serveur_ligne_commande fenetre;
    pendant(fenetre, [&] {
        // The first Return acts as a stop and turns the button into the one that goes on; the
        // second then closes the window.
        QTest::keyClick(&fenetre, Qt::Key_Return);
        EXPECT_TRUE(fenetre.isVisible());
        EXPECT_EQ(fenetre.bt_stop()->text(), QStringLiteral("Poursuivre"));
        QTest::keyClick(&fenetre, Qt::Key_Return);
    });
    fenetre.montre_et_attend(1);
    // The window object outlives its modal wait, so its header can still be read: one item, hence
    // the singular.
    EXPECT_EQ(fenetre.label_ligne_decomposee()->text(),
              QStringLiteral("et décomposée par Veldarix en 1 paramètre\u00A0: "));
}
