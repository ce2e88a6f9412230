// The printer-resolution list window, driven as the operator does from the resolution pop-up's
// "Autre...": the list kept sorted, in range and without duplicates, the buttons' states, the write-back
// into the pop-up, and the pop-up's rows after a restart.
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/preferences_emplacements.hpp"
#include "foundation/preferences_fichiers.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "outils_test.hpp"
#include "tests/support/captures.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/w_resolution.hpp"

#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace veldarix;
using veldarix::essais::messages_factices;
using veldarix::test::quand_visible;

namespace {

// Both bounds belong to the range: the edit table accepts 72 and 3600 and refuses 71,99 and
// 3600,01 with this text.
const QString hors_limites = "Erreur, saisissez un nombre entier ou décimal compris entre 72 et 3600 !";

// Every test reaches the same accessor instead of building a window, so what one test leaves in
// the window could show in the next.
w_resolution& fenetre() {
    return w_resolution::instance();
}

// Splitting an empty text would give one empty row, not none, hence the separate case.
QStringList lignes(const QString& texte) {
    return texte.isEmpty() ? QStringList() : texte.split(';');
}

// Holds the resolutions only: the closing "Autre..." row is not part of them, though it counts in
// the menu's own count().
QString rangees_du_menu(const popup_resolution& menu) {
    return menu.resolutions().join(';');
}

// An empty text means that no row is selected.
QString rangee_choisie() {
    const QList<QListWidgetItem*> choisies = fenetre().lb_valeurs()->selectedItems();
    return choisies.isEmpty() ? QString() : choisies.first()->text();
}

// Which of OK, Supprimer, Ajouter and Modifier are enabled, as "1" or "0" in that order.
QString etats() {
    // For instance "1110" means that OK, Supprimer and Ajouter are enabled and Modifier is not.
    QString resultat;
    for (const QPushButton* bouton :
         {fenetre().bt_ok(), fenetre().bt_supprimer(), fenetre().bt_ajouter(), fenetre().bt_modifier()})
        resultat += bouton->isEnabled() ? '1' : '0';
    return resultat;
}

// Requiring exactly one match makes the step fail on a missing row and also on a duplicated one.
// The rectangle is in viewport coordinates, so the click goes to the viewport and not to the list
// itself.
void clique_rangee(const QString& texte) {
    QListWidget* liste = fenetre().lb_valeurs();
    const QList<QListWidgetItem*> trouvees = liste->findItems(texte, Qt::MatchExactly);
    ASSERT_EQ(trouvees.size(), 1) << texte.toStdString();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {},
                      liste->visualItemRect(trouvees.first()).center());
}

void double_clique(const QPoint& point) {
    QTest::mouseDClick(fenetre().lb_valeurs()->viewport(), Qt::LeftButton, {}, point);
}

// A point 4 pixels above the bottom of the viewport. It is below the rows only while the list is
// short enough to leave room there, as with the few rows of the tests that use it.
QPoint sous_la_derniere_rangee() {
    return {10, fenetre().lb_valeurs()->viewport()->height() - 4};
}

// Types over the whole text of the field, one key at a time.
void tape(const QString& texte) {
    // With everything selected, the first key replaces the old text. Keys go one by one so that
    // the field's checks and the buttons' rules run after each, as in "6a", where the "6" is taken
    // before the "a" is refused.
    textfield_reel_positif* champ = fenetre().chn_resolution();
    champ->setFocus();
    champ->selectAll();
    QTest::keyClicks(champ, texte);
}

// A real mouse click, which a disabled button ignores: a step therefore takes effect only if the
// window has enabled its button.
void appuie(QPushButton* bouton) {
    QTest::mouseClick(bouton, Qt::LeftButton);
}

// "clic 300" clicks the row 300, "tape 250" types 250 over the field, any other step is a button.
void joue(const QString& etape) {
    // The prefix with its space is five characters long, so "clic 300" leaves "300".
    if (etape.startsWith("clic "))
        return clique_rangee(etape.mid(5));
    if (etape.startsWith("tape "))
        return tape(etape.mid(5));
    // Buttons are found by their visible text, so a step must be spelled exactly as the button is.
    for (QPushButton* bouton : fenetre().findChildren<QPushButton*>()) {
        if (bouton->text() == etape)
            return appuie(bouton);
    }
    // A misspelt step fails the test instead of passing unnoticed as a step that did nothing.
    FAIL() << "no step " << etape.toStdString();
}

class FenetreResolutions : public ::testing::Test {
  protected:
    void SetUp() override {
        // This list is set through the class, not through one menu, so it is reset to keep a
        // former test's rows out of this one.
        popup_resolution::definir_liste_resolutions(nullptr);
        // The fake messages belong to the fixture and go away with it, so the window is given the
        // current ones before each test.
        fenetre().definir_messages(alertes);
        QObject::connect(&menu, &popup_resolution::Change, [this] { ++changements; });
    }
    // An action list that forgets to answer the window would leave it open for the next test.
    void TearDown() override { EXPECT_FALSE(fenetre().isVisible()); }

    // The rows are passed without "Autre...", and they and the selection are in place before
    // ouvrir() is called. Rows are added to those already there, so a second call on the same menu
    // needs a clear() first.
    void prepare(const QString& rangees, const QString& choisie) {
        menu.setObjectName("popup_resolution");
        menu.addItems(lignes(rangees));
        menu.setCurrentIndex(menu.findText(choisie));
        menu.ouvrir();
    }

    // The operator presses the pop-up, then picks "Autre..."; the actions run in the window, whose
    // modal display ends before this returns.
    void ouvre_autre(std::vector<std::function<void()>> actions) {
        QTest::mousePress(&menu, Qt::LeftButton);
        // The list opened by the press is closed again, and the row is then picked through its
        // index, with no need to aim at it.
        menu.hidePopup();
        // Armed before the row is picked, because picking it does not return until the window is
        // closed.
        quand_visible reponse(fenetre(), std::move(actions));
        menu.setCurrentIndex(menu.count() - 1);
        // Fails if the window never showed, in which case no action, and none of the checks inside
        // it, has run.
        EXPECT_TRUE(reponse.fait());
    }
    void ouvre_autre(std::function<void()> action) {
        ouvre_autre(std::vector<std::function<void()>>{std::move(action)});
    }

    messages_factices alertes;
    popup_resolution menu;
    int changements = 0;
};

} // namespace

// The result is the index at which to insert, or -1 when the value is already there. Rows compare
// as numbers, not as text: 812.9 falls after "812,8" and before "1200", so 2, while "0300" equals
// 300, so -1. The range is not checked here: 4000 simply goes to the end.
TEST(RangInsertion, OrdreCroissantSansDoublon) {
    const QStringList rangees{"200", "812,8", "1200"};
    EXPECT_EQ(rang_insertion({}, 300), 0);
    EXPECT_EQ(rang_insertion(rangees, 100), 0);
    EXPECT_EQ(rang_insertion(rangees, 812.9), 2);
    EXPECT_EQ(rang_insertion(rangees, 4000), 3);
    EXPECT_EQ(rang_insertion(rangees, 812.8), -1);
    EXPECT_EQ(rang_insertion({"0300"}, 300), -1);
}

TEST_F(FenetreResolutions, ALOuvertureSeulAnnulerEtLeChampVideQuiALeFocus) {
    prepare("200;300;600", "300");
    ouvre_autre([] {
        EXPECT_EQ(fenetre().windowTitle(), "Veldarix");
        EXPECT_EQ(fenetre().label_resolutions()->text(), "Menu «\u00A0Résolution\u00A0d'impression\u00A0»");
        EXPECT_EQ(fenetre().valeurs().join(';'), "200;300;600");
        EXPECT_EQ(etats(), "0000");
        EXPECT_TRUE(fenetre().bt_annuler()->isEnabled());
        EXPECT_TRUE(fenetre().chn_resolution()->text().isEmpty());
        // The focus may arrive only after some events, hence the wait; on failure the message
        // names the class of the widget that has it.
        EXPECT_TRUE(
            QTest::qWaitFor([] { return QApplication::focusWidget() == fenetre().chn_resolution(); }, 1000))
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className()
                                            : "none");
        EXPECT_TRUE(rangee_choisie().isEmpty());
        // Neither Escape nor Return answers the window.
        clique_rangee("300");
        // A row has just been clicked, so OK is enabled: were Return tied to OK, it would now
        // close the window.
        QTest::keyClick(fenetre().chn_resolution(), Qt::Key_Escape);
        QTest::keyClick(fenetre().chn_resolution(), Qt::Key_Return);
        EXPECT_TRUE(fenetre().isVisible());
        appuie(fenetre().bt_annuler());
    });
    EXPECT_EQ(rangees_du_menu(menu), "200;300;600");
    // Cancelling puts the menu back on its former value, not on "Autre...", which had been picked
    // to open the window.
    EXPECT_EQ(menu.currentText(), "300");
}

TEST_F(FenetreResolutions, LesBoutonsSuiventLaSaisieEtLeClic) {
    prepare("200;300;600", "300");
    ouvre_autre([this] {
        tape("4");
        EXPECT_EQ(etats(), "0010"); // a text, no row: Ajouter only
        clique_rangee("600");
        EXPECT_EQ(fenetre().chn_resolution()->text(), "600");
        EXPECT_EQ(etats(), "1110"); // the click enables OK and Supprimer, the rest stays
        // The row 600 is still selected, which is why Modifier comes on here and did not for the
        // "4" typed at the start. Supprimer goes off although a row is selected.
        tape("650");
        EXPECT_EQ(etats(), "0011"); // typing always disables OK
        tape("6a");                 // refused: the field puts "6" back and the rule runs for it
        EXPECT_EQ(alertes.montres, QStringList{"Ce champ n'accepte qu'un nombre\u00A0!"});
        EXPECT_EQ(fenetre().chn_resolution()->text(), "6");
        EXPECT_EQ(etats(), "0011");
        QTest::keyClick(fenetre().chn_resolution(), Qt::Key_Backspace);
        EXPECT_EQ(etats(), "0000"); // emptied by the operator
        appuie(fenetre().bt_annuler());
    });
}

// Each case plays its steps in a newly opened window, checks list, alerts, field and selection,
// then cancels. An edit that succeeds empties the field and the selection; a refused one keeps
// both, so the operator can correct the value.
TEST_F(FenetreResolutions, EditionsDeLaListe) {
    // Modifying replaces the row's value and then applies the rule against duplicates: 300 changed
    // to 600 in "200;300;600" gives "200;600". Adding a value already there raises no alert and
    // just empties the field. A new row keeps its typed spelling, so "812.9" stands beside
    // "812,8".
    const struct {
        const char* nom;
        const char* avant;
        std::vector<QString> etapes;
        const char* apres;
        // Expected number of alerts; when there is one, its text must be the range message.
        int nb_alertes;
        // Text left in the field after the last step.
        const char* champ;
        // Row still selected after the last step, empty for none.
        const char* choisie;
    } cas[] = {
        {"72 is accepted", "200;300", {"tape 72", "Ajouter"}, "72;200;300", 0, "", ""},
        {"3600 is accepted", "200;300", {"tape 3600", "Ajouter"}, "200;300;3600", 0, "", ""},
        {"71,99 is refused", "200;300", {"tape 71,99", "Ajouter"}, "200;300", 1, "71,99", ""},
        {"3600,01 is refused", "200;300", {"tape 3600,01", "Ajouter"}, "200;300", 1, "3600,01", ""},
        {"one value however typed",
         "300",
         {"tape 300", "Ajouter", "tape 300,0", "Ajouter", "tape 300.0", "Ajouter", "tape 0300", "Ajouter"},
         "300",
         0,
         "",
         ""},
        {"between", "200;300", {"tape 250", "Ajouter"}, "200;250;300", 0, "", ""},
        {"first", "200;300", {"tape 100", "Ajouter"}, "100;200;300", 0, "", ""},
        {"last", "200;300", {"tape 400", "Ajouter"}, "200;300;400", 0, "", ""},
        {"a point beside commas",
         "800;812,8;1200",
         {"tape 812.9", "Ajouter"},
         "800;812,8;812.9;1200",
         0,
         "",
         ""},
        {"same text modified", "200;300;600", {"clic 300", "tape 300", "Modifier"}, "200;300;600", 0, "", ""},
        {"modified onto another row",
         "200;300;600",
         {"clic 300", "tape 600", "Modifier"},
         "200;600",
         0,
         "",
         ""},
        {"modified in place", "200;300;600", {"clic 300", "tape 250", "Modifier"}, "200;250;600", 0, "", ""},
        {"modified out of range",
         "200;300",
         {"clic 300", "tape 5000", "Modifier"},
         "200;300",
         1,
         "5000",
         "300"},
        {"deleted", "200;300;600", {"clic 300", "Supprimer"}, "200;600", 0, "", ""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        // The fixture's SetUp runs once for the whole table, so each case must itself reset the
        // shared list, the menu's rows and the recorded alerts.
        popup_resolution::definir_liste_resolutions(nullptr);
        menu.clear();
        prepare(c.avant, lignes(c.avant).first());
        alertes.montres.clear();
        ouvre_autre([&] {
            for (const QString& etape : c.etapes)
                joue(etape);
            // Checked inside the window, before Annuler, since cancelling discards the edits.
            EXPECT_EQ(fenetre().valeurs().join(';'), c.apres);
            EXPECT_EQ(alertes.montres.size(), c.nb_alertes);
            // The guard matters: first() must not be called on an empty list.
            if (c.nb_alertes > 0) {
                EXPECT_EQ(alertes.montres.first(), hors_limites);
            }
            EXPECT_EQ(fenetre().chn_resolution()->text(), c.champ);
            EXPECT_EQ(rangee_choisie(), c.choisie);
            appuie(fenetre().bt_annuler());
        });
        // Annuler leaves the pop-up exactly as it was.
        EXPECT_EQ(rangees_du_menu(menu), c.avant);
    }
}

TEST_F(FenetreResolutions, UneListeVideNeSeValidePas) {
    prepare("300", "300");
    ouvre_autre([] {
        clique_rangee("300");
        appuie(fenetre().bt_supprimer());
        EXPECT_TRUE(fenetre().valeurs().isEmpty());
        EXPECT_EQ(etats(), "0000");
        // In a list that still has rows, this same double click validates the window; with none
        // left it must do nothing.
        double_clique(sous_la_derniere_rangee());
        EXPECT_TRUE(fenetre().isVisible());
        appuie(fenetre().bt_annuler());
    });
    // Since the window can only be cancelled, the deleted row is still in the menu.
    EXPECT_EQ(rangees_du_menu(menu), "300");
    EXPECT_EQ(menu.currentText(), "300");
}

TEST_F(FenetreResolutions, OKEcritLaListeEtLaValeurChoisie) {
    prepare("200;300;600", "300");
    ouvre_autre([] {
        tape("450");
        appuie(fenetre().bt_ajouter());
        // Adding does not select the new row. It has to be clicked, which also enables OK.
        clique_rangee("450");
        appuie(fenetre().bt_ok());
    });
    EXPECT_EQ(rangees_du_menu(menu), "200;300;450;600");
    EXPECT_EQ(menu.itemText(menu.count() - 1), "Autre...");
    EXPECT_EQ(menu.currentText(), "450");
    EXPECT_EQ(menu.valeur, 450);
    // Rewriting the rows and moving the selection count as one change for the menu's owner.
    EXPECT_EQ(changements, 1);

    // Reopened: the new rows, an empty field, no selection, only Annuler.
    ouvre_autre([] {
        EXPECT_EQ(fenetre().valeurs().join(';'), "200;300;450;600");
        EXPECT_TRUE(fenetre().chn_resolution()->text().isEmpty());
        EXPECT_TRUE(rangee_choisie().isEmpty());
        EXPECT_EQ(etats(), "0000");
        appuie(fenetre().bt_annuler());
    });
    EXPECT_EQ(menu.currentText(), "450");
}

TEST_F(FenetreResolutions, UnDoubleClicSurUneRangeeLaChoisitEtValide) {
    prepare("200;300;600", "300");
    ouvre_autre([] {
        QListWidget* liste = fenetre().lb_valeurs();
        // Index 2 is the row 600. No button is pressed afterwards: the double click alone must
        // select the row and close the window.
        double_clique(liste->visualItemRect(liste->item(2)).center());
    });
    EXPECT_EQ(rangees_du_menu(menu), "200;300;600");
    EXPECT_EQ(menu.currentText(), "600");
    EXPECT_EQ(menu.valeur, 600);
}

// OK is disabled while no row is selected, so the list is validated by a double click below the
// rows. The menu must then find its value again among the new rows.
TEST_F(FenetreResolutions, SansRangeeChoisieLeMenuRevientASaValeur) {
    prepare("200;300;600", "300");
    ouvre_autre([] {
        tape("250");
        appuie(fenetre().bt_ajouter());
        double_clique(sous_la_derniere_rangee());
    });
    EXPECT_EQ(rangees_du_menu(menu), "200;250;300;600");
    EXPECT_EQ(menu.currentText(), "300");
    EXPECT_EQ(menu.valeur, 300);

    // The former value deleted: the menu settles on the nearest row, and tells its pane once.
    changements = 0;
    ouvre_autre([] {
        clique_rangee("300");
        appuie(fenetre().bt_supprimer());
        double_clique(sous_la_derniere_rangee());
    });
    EXPECT_EQ(rangees_du_menu(menu), "200;250;600");
    // With 300 gone, 250 is 50 away, 200 is 100 away and 600 is 300 away, so 250 is taken.
    EXPECT_EQ(menu.currentText(), "250");
    EXPECT_EQ(menu.valeur, 250);
    EXPECT_EQ(changements, 1);
}

TEST_F(FenetreResolutions, LeMenuRetrouveSaListeApresUnRedemarrage) {
    QTemporaryDir dossier;
    // Preferences are written to and read from the temporary folder for the length of this test.
    preferences::definit_emplacements({dossier.path(), dossier.path()});
    // The menu is captured by reference, so it must outlive the installed bindings. Each call
    // installs a new set: the first is used for the export, the second for the import.
    auto participe = [](popup_resolution& pop) {
        preferences::liaisons_application liaisons;
        liaisons.participants.push_back([&pop](contexte_parametres contexte, direction_parametres direction) {
            preferences::parametre_popup_resolution(pop, direction, "unique", contexte);
        });
        preferences::installe_liaisons(std::move(liaisons));
    };

    menu.setObjectName("popup_resolution");
    menu.addItems(resolutions_de_depart);
    menu.setCurrentIndex(menu.findText("300"));
    menu.ouvrir();
    ouvre_autre([] {
        tape("1440");
        appuie(fenetre().bt_ajouter());
        clique_rangee("204");
        appuie(fenetre().bt_supprimer());
        clique_rangee("1440");
        appuie(fenetre().bt_ok());
    });
    participe(menu);
    preferences::exporte_preferences();

    popup_resolution relu;
    relu.setObjectName("popup_resolution");
    relu.addItems(resolutions_de_depart);
    // Starts on the first row, so that finding 1440 selected afterwards shows that the choice was
    // restored too.
    relu.setCurrentIndex(0);
    relu.ouvrir();
    participe(relu);
    EXPECT_TRUE(preferences::importe_preferences());
    // The starting list with 204 removed and 1440 placed between 1270 and 1800; the decimal commas
    // survive the round trip.
    EXPECT_EQ(rangees_du_menu(relu), "200;300;360;600;800;812,8;1200;1219,2;1270;1440;1800;2400;2540;3600");
    EXPECT_EQ(relu.currentText(), "1440");
    EXPECT_EQ(relu.itemText(relu.count() - 1), "Autre...");
    // Removes the bindings before relu, which they refer to, is destroyed at the end of the test.
    preferences::installe_liaisons({});
    preferences::definit_emplacements({});
}

TEST_F(FenetreResolutions, Image) {
    prepare(resolutions_de_depart.join(';'), "300");
    // Kept outside the action so that the result of the save is checked once the window has
    // closed.
    bool enregistree = false;
    ouvre_autre([&] {
        clique_rangee("812,8");
        // Typing after the click leaves the row 812,8 selected, so the picture shows a selection
        // together with a different text in the field.
        tape("812,85");
        QTest::qWait(20);
        // Saving an image does not create missing folders, so the path is made first.
        QDir().mkpath(test::dossier_captures() + QStringLiteral("/version"));
        enregistree =
            fenetre().grab().save(test::dossier_captures() + QStringLiteral("/version/w_resolution.png"));
        appuie(fenetre().bt_annuler());
    });
    EXPECT_TRUE(enregistree);
}
