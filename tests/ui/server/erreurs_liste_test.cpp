// The server error list window: its countdown, permanent and blocked layouts, the refresh and the
// blink, unblocking, the kept count that the purge at quit uses, clearing, the folder menu, the place
// of its first showing, a close refused while the application is not quitting, and the close box that a
// window manager draws anyway doing what "Fermer" does.
#include "app/lancement.hpp"
#include "outils_serveur.hpp"
#include "outils_shell.hpp"
#include "tests/support/case_de_fermeture.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/server/affichage_erreurs.hpp"
#include "ui/server/bouton_menu.hpp"
#include "ui/server/compte_a_rebours.hpp"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

using namespace veldarix;

namespace {

// Drives the server error list window through its states: countdown, permanent, blocked and
// hidden. An error is first deposited, then merged into the log when the window is shown or at a
// tick, and its rows are read back from the tree widget. Time is advanced by calling
// timer_maj_Action directly, so that countdown and blink are checked tick by tick without waiting.
// The window is a single instance, so its rows, layout and position carry over from one step of a
// test to the next.
class ErreursListe : public test::EnvironnementServeur {
  protected:
    w_serveur_erreurs_liste& fenetre() { return w_serveur_erreurs_liste::instance(); }
    // Gives the first column of each top-level row. An entry with a one-line message takes two
    // rows, its heading and its message, so the row counts expected below are twice the number of
    // errors.
    QStringList rangees() {
        QStringList textes;
        for (int i = 0; i < fenetre().lb_erreurs()->topLevelItemCount(); ++i) {
            textes << fenetre().lb_erreurs()->topLevelItem(i)->text(0);
        }
        return textes;
    }
    // The index is not checked: topLevelItem() gives null beyond the last row, so the number of
    // rows must be asserted before calling this.
    bool rangee_grasse(int i) { return fenetre().lb_erreurs()->topLevelItem(i)->font(0).bold(); }
    // isVisible() is also false for a child of a hidden window, so this gives false once the
    // window is hidden, whatever its layout.
    bool rangee_basse_visible() {
        return fenetre().bt_fermer()->isVisible() && fenetre().bt_vider()->isVisible() &&
               fenetre().tf_nb_non_purge()->isVisible() && fenetre().bt_afficher()->isVisible();
    }
    double jauge() { return fenetres_serveur::valeur_jauge(*fenetre().pb_jauge()); }
};

} // namespace

TEST_F(ErreursListe, LoggedErrorInTypeZeroCountsDownAndHides) {
    const QString entree = depose_erreur(QStringLiteral("Le fichier «\u00A0a.txt\u00A0» est mal formé."));
    serveur::affiche_erreur_en_fenetre(entree);
    ASSERT_TRUE(fenetre().isVisible());
    EXPECT_TRUE(fenetre().pb_jauge()->isVisible());
    EXPECT_TRUE(fenetre().bt_arreter_tempo()->isVisible());
    EXPECT_FALSE(fenetre().bt_fermer()->isVisible());
    EXPECT_FALSE(fenetre().label_bloque()->isVisible());
    EXPECT_EQ(fenetre().lb_erreurs()->height(), 288);
    ASSERT_EQ(rangees().size(), 2);
    // The deposited entry begins with "@", which the heading row leaves out. Putting it back and
    // joining the two rows with a line break must give the entry exactly.
    EXPECT_EQ(QStringLiteral("@") + rangees()[0] + QStringLiteral("\n") + rangees()[1], entree);
    EXPECT_TRUE(rangee_grasse(0));
    EXPECT_FALSE(rangee_grasse(1));
    EXPECT_FALSE(QFile::exists(fichier_prefs(serveur::nom_fichier_erreurs_depot))) << "merged";
    EXPECT_EQ(lit(fichier_prefs(serveur::nom_fichier_erreurs_memo)), entree + "\n");
    test::enregistre(fenetre(), QStringLiteral("erreurs_liste_temporisation"));

    // A tick adds an eighth of the gauge, 100 / 8 = 12.5. Seven ticks lead to 87.5 with the window
    // still shown, and the next one hides it and stops the timer.
    for (double attendu : {12.5, 25.0, 37.5, 50.0, 62.5, 75.0, 87.5}) {
        fenetre().timer_maj_Action();
        EXPECT_DOUBLE_EQ(jauge(), attendu);
    }
    EXPECT_TRUE(fenetre().isVisible());
    fenetre().timer_maj_Action();
    EXPECT_FALSE(fenetre().isVisible()) << "hidden at the eighth tick";
    EXPECT_FALSE(fenetre().timer_maj()->isActive());
}

TEST_F(ErreursListe, ASecondErrorRestartsTheCountdownAndTheMenuEntryMakesItPermanent) {
    serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("un")));
    // Five ticks bring the gauge to 62.5. The second error must put it back to 0, so that the next
    // tick gives 12.5 and not 75.
    for (int i = 0; i < 5; ++i) {
        fenetre().timer_maj_Action();
    }
    serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("deux")));
    EXPECT_DOUBLE_EQ(jauge(), 0);
    fenetre().timer_maj_Action();
    EXPECT_DOUBLE_EQ(jauge(), 12.5);
    EXPECT_EQ(fenetre().journal().nb_erreurs(), 2);

    serveur::montre_historique_erreurs();
    EXPECT_FALSE(fenetre().pb_jauge()->isVisible());
    EXPECT_FALSE(fenetre().bt_arreter_tempo()->isVisible());
    EXPECT_TRUE(rangee_basse_visible());
    EXPECT_EQ(fenetre().bt_fermer()->y(), 394) << "the lower row moved onto the stop button's row";
    EXPECT_EQ(fenetre().bt_afficher()->y(), 395);
    // Ten ticks are more than the eight that would hide a window still counting down.
    for (int i = 0; i < 10; ++i) {
        fenetre().timer_maj_Action();
    }
    EXPECT_TRUE(fenetre().isVisible()) << "no countdown in the permanent layout";
    test::enregistre(fenetre(), QStringLiteral("erreurs_liste_permanente"));
}

// A long message (a path, a file name) wraps within the list, which it never overflows sideways, at
// the window's design size and once the window is made narrower or wider; each row is as high as its
// wrapped text.
TEST_F(ErreursListe, LongLinesWrapWithinTheList) {
    const QString message = QStringLiteral(
        u"Le fichier « /home/utilisateur/Documents/Veldarix_Server/Instructions/commande_du_"
        u"client_numero_00042_avec_un_nom_tres_long.txt », trouvé dans le dossier des "
        u"instructions, ne présente pas un entête de fichier d'instructions valide ou a été tronqué.");
    serveur::affiche_erreur_en_fenetre(depose_erreur(message));
    serveur::montre_historique_erreurs();
    QTreeWidget& liste = *fenetre().lb_erreurs();
    ASSERT_EQ(rangees().size(), 2);
    ASSERT_EQ(rangees()[1], message);
    // The width shrinks and then grows, so row heights computed for an earlier width would be
    // caught by the narrower step. The events are processed after each resize so that the layout
    // is up to date before it is measured.
    for (const int largeur : {640, 480, 900}) {
        SCOPED_TRACE(largeur);
        fenetre().resize(largeur, fenetre().height());
        QCoreApplication::processEvents();
        const int colonne = liste.columnWidth(0);
        EXPECT_LE(colonne, liste.viewport()->width()) << "no line runs past the list";
        QTreeWidgetItem* rangee = liste.topLevelItem(1);
        const QRect place = liste.visualItemRect(rangee);
        // The text is measured in 8 pixels less than the column, to leave room for the cell's
        // margins. The height of 100000 is just a bound too large to matter, as the width alone
        // makes the text wrap.
        const QRect texte =
            QFontMetrics(rangee->font(0))
                .boundingRect(QRect(0, 0, colonne - 8, 100000), Qt::TextWordWrap, rangee->text(0));
        EXPECT_GE(place.height(), texte.height()) << "the whole wrapped text shows";
        // Guards the test itself: with a message that fitted on one line, the height check above
        // would prove nothing about wrapping.
        EXPECT_GT(texte.height(), QFontMetrics(rangee->font(0)).height()) << "wrapped on several lines";
        if (largeur == 640)
            test::enregistre(fenetre(), QStringLiteral("erreurs_liste_longue_ligne"));
    }
}

// A file name longer than a line of the list, with no place to break it between words, wraps anywhere
// within it: every character of the message shows, nothing runs into the list's right edge, which
// would cut it off.
TEST_F(ErreursListe, AWordLongerThanALineWrapsAnywhere) {
    const QString nom = QStringLiteral(
        "commande_du_client_numero_00042_deposee_par_le_poste_de_preparation_a_classer_dans_historique.txt");
    // Holds the name at a length that exceeds a line of the list; a shorter one could fit and
    // leave the break inside a word untested.
    ASSERT_EQ(nom.size(), 97);
    const QString message =
        QStringLiteral(u"Le fichier « %1 », trouvé dans le dossier des instructions, est mal formé.")
            .arg(nom);
    serveur::affiche_erreur_en_fenetre(depose_erreur(message));
    serveur::montre_historique_erreurs();
    QTreeWidget& liste = *fenetre().lb_erreurs();
    ASSERT_EQ(rangees().size(), 2);
    ASSERT_EQ(rangees()[1], message) << "the message itself is kept whole";
    for (const int largeur : {640, 480}) {
        SCOPED_TRACE(largeur);
        fenetre().resize(largeur, fenetre().height());
        QCoreApplication::processEvents();
        const QRect place = liste.visualItemRect(liste.topLevelItem(1));
        const QImage image = liste.viewport()->grab().toImage();
        // Keeps the x coordinates of the scan within the grabbed image. The row may still extend
        // above or below the viewport, hence the clamping of y in the loop.
        ASSERT_LE(place.right(), image.width() - 1);
        // Becomes the x of the rightmost dark pixel in the row. Left at -1 when nothing is drawn,
        // it fails the first check below, so an empty row cannot pass as text that stays clear of
        // the edge.
        int encre_a_droite = -1;
        for (int y = std::max(0, place.top()); y <= std::min(place.bottom(), image.height() - 1); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                if (qGray(image.pixel(x, y)) < 128) {
                    encre_a_droite = std::max(encre_a_droite, x);
                }
            }
        }
        EXPECT_GT(encre_a_droite, place.width() / 2) << "the row is drawn";
        // The last two columns of the row must be free of ink: with place.right() at 599, ink
        // reaching 597 passes and ink at 598 fails.
        EXPECT_LT(encre_a_droite, place.right() - 1) << "a line runs into the edge and is cut off there";
        if (largeur == 640)
            test::enregistre(fenetre(), QStringLiteral("erreurs_liste_nom_sans_coupure"));
    }
}

TEST_F(ErreursListe, StopAndReturnKeys) {
    serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("un")));
    QTest::mouseClick(fenetre().bt_arreter_tempo(), Qt::LeftButton);
    EXPECT_TRUE(rangee_basse_visible());
    EXPECT_FALSE(fenetre().pb_jauge()->isVisible());
    EXPECT_TRUE(fenetre().isVisible());
    // Moves the focus to the list, so that Return has to work without any button holding the
    // focus.
    fenetre().lb_erreurs()->setFocus();
    QTest::keyClick(&fenetre(), Qt::Key_Return);
    EXPECT_FALSE(fenetre().isVisible()) << "Return presses Fermer";
    serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("deux")));
    EXPECT_TRUE(fenetre().isVisible()) << "shown again at the next error";
    // Two entries of two rows each: the first one survived the hiding.
    EXPECT_EQ(rangees().size(), 4) << "the list kept while hidden, and the new entry merged";
}

TEST_F(ErreursListe, BlockedLayoutBlinksAndUnblockResumes) {
    for (std::int64_t type : {0, 3}) {
        SCOPED_TRACE(type);
        serveur::serveur_rapport_type = static_cast<serveur::enum_rapport_serveur>(type);
        // In report type 0 the window shows an error first; in type 3 only the blocking error shows it.
        if (type == 0) {
            serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("un")));
            serveur::serveur_en_erreur_bloquante = true;
        } else {
            serveur::serveur_en_erreur_bloquante = true;
            serveur::affiche_erreur_en_fenetre(depose_erreur(QStringLiteral("bloquante")));
        }
        // In the type 0 pass the blocking flag is raised after the window is shown, and this tick
        // lets the layout take it into account.
        fenetre().timer_maj_Action();
        EXPECT_TRUE(fenetre().bt_debloquer()->isVisible());
        EXPECT_FALSE(fenetre().pb_jauge()->isVisible());
        EXPECT_FALSE(fenetre().bt_arreter_tempo()->isVisible());
        EXPECT_TRUE(rangee_basse_visible());
        // The blocked layout takes 28 pixels from the list, which is 288 high during the
        // countdown.
        EXPECT_EQ(fenetre().lb_erreurs()->height(), 260);
        // The warning and the button's caption take turns every second.
        const bool avant = fenetre().label_bloque()->isVisible();
        // The caption is empty exactly when the warning shows. The check starts from whichever
        // phase is current, then expects the next tick to swap both.
        EXPECT_EQ(fenetre().bt_debloquer()->text().isEmpty(), avant);
        fenetre().timer_maj_Action();
        EXPECT_NE(fenetre().label_bloque()->isVisible(), avant);
        EXPECT_EQ(fenetre().bt_debloquer()->text().isEmpty(), !avant);
        // One tick before each picture, so that the two pictures show opposite phases of the
        // blink.
        if (type == 0) {
            fenetre().timer_maj_Action();
            test::enregistre(fenetre(), QStringLiteral("erreurs_liste_bloquee"));
            fenetre().timer_maj_Action();
            test::enregistre(fenetre(), QStringLiteral("erreurs_liste_bloquee_clignotement"));
        }
        for (int i = 0; i < 10; ++i) {
            fenetre().timer_maj_Action();
        }
        EXPECT_TRUE(fenetre().isVisible()) << "a blocked window never counts down";
        // An empty caption means that the warning has its turn; one more tick brings the caption
        // back, so that the button is clicked while it reads as a button.
        if (fenetre().bt_debloquer()->text().isEmpty()) {
            fenetre().timer_maj_Action();
        }
        QTest::mouseClick(fenetre().bt_debloquer(), Qt::LeftButton);
        EXPECT_FALSE(serveur::serveur_en_erreur_bloquante);
        EXPECT_FALSE(fenetre().bt_debloquer()->isVisible());
        EXPECT_EQ(fenetre().isVisible(), type != 3) << "report type 3 hides the window once unblocked";
        // In type 3 the window has just been hidden, which makes the helper false whatever the
        // layout, so the lower row is required in type 0 alone.
        EXPECT_TRUE(rangee_basse_visible() || type == 3);
        // The type 0 pass leaves the window visible. Hiding it here makes the next pass prove that
        // the blocking error itself shows the window.
        fenetre().cacher();
    }
}

TEST_F(ErreursListe, KeptCountTypedIsWhatThePurgeAtQuitKeeps) {
    for (int i = 1; i <= 9; ++i) {
        depose_erreur(QStringLiteral("erreur %1").arg(i));
    }
    serveur::montre_historique_erreurs();
    EXPECT_EQ(fenetre().tf_nb_non_purge()->text(), QStringLiteral("5"));
    fenetre().tf_nb_non_purge()->setFocus();
    // With the text selected, the typed 7 replaces the default 5 instead of being added to it.
    fenetre().tf_nb_non_purge()->selectAll();
    QTest::keyClicks(fenetre().tf_nb_non_purge(), QStringLiteral("7"));
    // The setting follows the typing at once, without Return or a change of focus.
    EXPECT_EQ(serveur::serveur_nb_erreurs_gardees, 7);
    QTest::keyClicks(fenetre().tf_nb_non_purge(), QStringLiteral("x"));
    EXPECT_EQ(fenetre().tf_nb_non_purge()->text(), QStringLiteral("7")) << "digits only";

    fenetre().close();
    EXPECT_TRUE(fenetre().isVisible()) << "a close while the application does not quit is refused";

    test::application_enregistree application;
    // Accepting to quit hides the window that refused the plain close() above, asks the folder
    // scan to stop and purges the log.
    ASSERT_TRUE(application.app->quitte());
    EXPECT_FALSE(fenetre().isVisible());
    EXPECT_TRUE(serveur::serveur_arret_scan_demande);
    const QString journal = lit(fichier_prefs(serveur::nom_fichier_erreurs_memo));
    // Each entry starts with "@", so counting that sign counts entries. Of the nine deposited, the
    // two oldest are dropped and 3 to 9 stay, in order.
    EXPECT_EQ(journal.count(u'@'), 7);
    EXPECT_FALSE(journal.contains(QStringLiteral("erreur 2\n")));
    EXPECT_TRUE(journal.contains(QStringLiteral("erreur 3\n")) &&
                journal.endsWith(QStringLiteral("erreur 9\n")));
}

TEST_F(ErreursListe, ClearEmptiesTheListAndTheLog) {
    depose_erreur(QStringLiteral("ancienne"));
    serveur::montre_historique_erreurs();
    ASSERT_EQ(rangees().size(), 2);
    QTest::mouseClick(fenetre().bt_vider(), Qt::LeftButton);
    EXPECT_TRUE(rangees().isEmpty());
    EXPECT_FALSE(QFile::exists(fichier_prefs(serveur::nom_fichier_erreurs_memo)));
    // No function that shows an error is called here: the tick alone must pick up the deposited
    // entry and add its rows.
    depose_erreur(QStringLiteral("nouvelle"));
    fenetre().timer_maj_Action();
    EXPECT_EQ(rangees().size(), 2);
    // The heading row carries the entry's number in Qt::UserRole. It would be 2 if clearing
    // emptied the rows without resetting the count.
    EXPECT_EQ(fenetre().lb_erreurs()->topLevelItem(0)->data(0, Qt::UserRole).toLongLong(), 1)
        << "numbered from 1 again";
}

TEST_F(ErreursListe, FolderMenuOpensTheFolderOrDismissesCleanly) {
    serveur::montre_historique_erreurs();
    fenetre().move(0, 0);
    fenetre().activateWindow();
    // Activation is asynchronous, and a widget gets the keyboard focus only in the active window,
    // so the test waits for it before using the keyboard.
    QTRY_VERIFY(fenetre().isActiveWindow());
    {
        // An empty choice dismisses the menu without taking an entry.
        test::choix_menu choix{QString()};
        test::cliche_a_l_apparition<QMenu> cliche{QStringLiteral("menu_dossiers")};
        // From the keyboard: the button takes the focus and Space opens its menu.
        fenetre().bt_afficher()->setFocus();
        QTest::keyClick(fenetre().bt_afficher(), Qt::Key_Space);
        EXPECT_EQ(choix.lignes,
                  (QStringList{QStringLiteral("Ouvrir le dossier des fichiers d'instructions"),
                               QStringLiteral("Ouvrir le dossier des fichiers de résultats"),
                               QStringLiteral("Ouvrir le dossier des fichiers d'instructions erronés"),
                               QStringLiteral("Afficher la fenêtre principale de Veldarix")}));
        const QPoint coin = fenetre().bt_afficher()->mapToGlobal(QPoint(0, 0));
        // The menu opens 4 pixels right of and 8 below the button's top left corner, also when it
        // is opened from the keyboard.
        EXPECT_EQ(choix.position, coin + QPoint(4, 8));
        EXPECT_TRUE(cliche.pris);
    }
    EXPECT_TRUE(dossiers.ouverts.isEmpty()) << "a dismissed menu changes nothing";
    const QString resultats = partage.filePath(QStringLiteral("Veldarix_Server/Results"));
    // The folder must be absent at this point, otherwise finding it after the choice would not
    // show that the menu entry created it.
    EXPECT_FALSE(QDir(resultats).exists());
    {
        test::choix_menu choix{QStringLiteral("Ouvrir le dossier des fichiers de résultats")};
        QTest::mouseClick(fenetre().bt_afficher(), Qt::LeftButton);
    }
    EXPECT_TRUE(QDir(resultats).exists()) << "created by the check";
    EXPECT_EQ(dossiers.ouverts, QList<QUrl>{QUrl::fromLocalFile(resultats)});
}

TEST_F(ErreursListe, FirstShowingFollowsTheOperatorWindow) {
    test::application_enregistree application;
    QWidget operateur;
    operateur.setGeometry(100, 80, 300, 200);
    operateur.show();
    application.app->definit_w_affichee(&operateur);
    serveur::montre_historique_erreurs();
    // The offset is 30 pixels each way from the operator window: 100 + 30 and 80 + 30.
    EXPECT_EQ(fenetre().geometry().topLeft(), QPoint(130, 110));
    fenetre().cacher();
    // If the list were placed again, it would now follow to (330, 330).
    operateur.move(300, 300);
    serveur::montre_historique_erreurs();
    EXPECT_EQ(fenetre().geometry().topLeft(), QPoint(130, 110)) << "placed once";
    // The operator widget is local and is destroyed before the application object declared above
    // it, so its pointer is withdrawn first.
    application.app->definit_w_affichee(nullptr);
}

TEST_F(ErreursListe, FirstShowingWithoutOperatorWindowIsSixtyPixelsOffCentre) {
    const QRect zone = QGuiApplication::primaryScreen()->availableGeometry();
    serveur::montre_historique_erreurs();
    // 640 by 430 is the window's size. On a screen area of 1920 by 1080 starting at (0, 0), the
    // corner would be at x = 640 + 60 = 700 and y = 325 + 60 = 385.
    EXPECT_EQ(fenetre().geometry().topLeft(), QPoint(zone.left() + (zone.width() - 640) / 2 + 60,
                                                     zone.top() + (zone.height() - 430) / 2 + 60));
}

TEST_F(ErreursListe, CloseInTheErrorReportModeQuits) {
    test::application_enregistree application;
    // This start mode is what turns "Fermer" from hiding the window into quitting; it is set
    // before the window is shown.
    app::lancement_reel = app::enum_lancement::rapport_erreur;
    serveur::montre_historique_erreurs();
    QTest::mouseClick(fenetre().bt_fermer(), Qt::LeftButton);
    EXPECT_TRUE(application.quitte());
}

// The close box that a window manager draws though the window asks for none (openbox) does what "Fermer"
// does, once the close has returned: it hides the list, or ends an error-report instance.
TEST_F(ErreursListe, TheCloseBoxDoesWhatFermerDoes) {
    // Sends the close and expects it to be refused. The effect comes after the close has returned,
    // which is why the callers wait for it instead of checking at once.
    const auto case_de_fermeture = [this] {
        EXPECT_FALSE(test::presse_la_case_de_fermeture(fenetre())) << "the window hides itself, never closed";
    };
    test::application_enregistree application;
    serveur::montre_historique_erreurs();
    case_de_fermeture();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !fenetre().isVisible(); }));
    // In the ordinary mode the close box must hide the list and leave the application running; the
    // second half repeats the gesture in error-report mode, where it must quit.
    EXPECT_FALSE(application.quitte());

    app::lancement_reel = app::enum_lancement::rapport_erreur;
    serveur::montre_historique_erreurs();
    case_de_fermeture();
    EXPECT_TRUE(QTest::qWaitFor([&application] { return application.quitte(); }));
}
