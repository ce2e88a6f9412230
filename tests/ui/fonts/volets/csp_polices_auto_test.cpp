// The automatic font pane in the main window: the values its pop-ups give, the rights questions and
// fallbacks, the saved rows, the description of the current font, the create-one pane's install on
// demand through the pane's values, and the quit policy run by the program's own quit.
#include "volets_essai.hpp"

#include "app/lancement.hpp"
#include "captures.hpp"
#include "fonts/polices_actives.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/fonts/regles/police_courante.hpp"
#include "ui/fonts/w_polices.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/csp_partage_un.hpp"
#include "ui/shell/demarrage_fenetre.hpp"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gmock/gmock.h>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

namespace {

// Expected journal entry for a question: the text, then the button labels between brackets, with
// the third place empty. It is compared whole, so the button order counts too.
const QString question = QStringLiteral(
    u"boutons:L'installation de polices en dossier ordinateur nécessite que Veldarix soit exécuté dans "
    u"une session disposant du droit d'administration, ce qui n'est pas actuellement le cas ! [Ne pas "
    u"installer|Installer en dossier utilisateur|]");
// Ends with a no-break space before the exclamation mark, whereas the question above has an
// ordinary space there; the comparison tells them apart.
const QString avertissement = QStringLiteral(
    u"message:Veldarix n'étant pas exécuté dans une session d'administration, seules les polices "
    u"installées en répertoire utilisateur pourront être supprimées\u00a0!");

} // namespace

// Shows the automatic pane before each test, and gives access both to its widgets and to the
// policy values that the rest of the program reads from it.
class VoletPolicesAuto : public VoletsPolices {
  protected:
    void SetUp() override {
        // The base fixture goes first, and the pane is then shown, since its pop-ups must be
        // visible to take the focus and the arrow keys.
        VoletsPolices::SetUp();
        w().montrer(shell::contenu::polices_auto, 0);
    }
    csp_polices_auto& v() { return automatique(); }
    polices_auto::politiques_polices valeurs() {
        // Goes through the page held by the main window, so a test checks what the other panes
        // would read and not just the pop-up's index.
        return w().page_de<volet_polices_auto>(shell::contenu::polices_auto)->politiques();
    }
    // The operator picks a row: the pop-up takes the focus and the arrow keys move it there.
    static void choisit(popup_polices& popup, int ligne) {
        // Each key press moves one row, so the rows on the way become current in turn: from 0 to
        // 3, rows 1 and 2 come first. This needs the administration right: without it a computer
        // row would move or fall back under the loop, which might then not end. The tests without
        // the right set the index directly.
        popup.setFocus();
        while (popup.currentIndex() < ligne)
            QTest::keyClick(&popup, Qt::Key_Down);
        while (popup.currentIndex() > ligne)
            QTest::keyClick(&popup, Qt::Key_Up);
    }
};

TEST_F(VoletPolicesAuto, FreshStartInstallsNothingAndQuitRemovesNothing) {
    EXPECT_EQ(valeurs().statut_lancement, 8);
    EXPECT_EQ(valeurs().statut_fonctionnement_installer, 8);
    EXPECT_FALSE(valeurs().statut_fonctionnement_desinstaller);
    EXPECT_EQ(v().gb_lancement()->title(), "Au lancement de Veldarix");
    // The fixture's current font already feeds the description: Ean 13, size 36, with the comma of
    // its legend dropped.
    EXPECT_EQ(
        v().label_objectif()->text(),
        u"Codage Ean 13, technologie TrueType/OpenType, corps nominal 36, légende automatique standard");
    v().definit_police_courante("EanT36L");
    EXPECT_EQ(v().tf_police_courante()->text(), "EanT36L");
    test::enregistre(w(), "polices_auto");
    // A barcode font that is not the current one gives the quit broadcast something it could
    // remove; with the quit pop-up on row 0, the file must survive all five words.
    place_police("UpcT30L", utilisateur());
    for (const mot_maj mot : {mot_maj::init, mot_maj::pref, mot_maj::police, mot_maj::codage, mot_maj::quit})
        v().maj_depuis(mot);
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/UpcT30L.ttf"));
    EXPECT_TRUE(messages.journal.isEmpty());
}

TEST_F(VoletPolicesAuto, WithTheRightEveryRowStandsAndTheCaptionFollows) {
    choisit(*v().popup_lancement(), 3);
    // Here row and folder number happen to agree; for the during-use pop-up below, row 1 gives 5.
    EXPECT_EQ(valeurs().statut_lancement, 3);
    EXPECT_EQ(v().gb_lancement()->title(), u"Au lancement de Veldarix, si elle n'est pas installée");
    choisit(*v().popup_fonctionnement_installer(), 1);
    EXPECT_EQ(valeurs().statut_fonctionnement_installer, 5);
    choisit(*v().popup_fonctionnement_desinstaller(), 1);
    EXPECT_TRUE(valeurs().statut_fonctionnement_desinstaller);
    // Back on row 0 the caption loses its condition, so it follows each change and not just the
    // first.
    choisit(*v().popup_lancement(), 0);
    EXPECT_EQ(valeurs().statut_lancement, 8);
    EXPECT_EQ(v().gb_lancement()->title(), "Au lancement de Veldarix");
    // The arrow keys passed over computer rows as well, so an empty journal shows that none of
    // them raised a question.
    EXPECT_TRUE(messages.journal.isEmpty());
}

TEST_F(VoletPolicesAuto, WithoutTheRightAComputerRowIsAskedAboutAndMovesOrFallsBack) {
    // Level 2 lacks the right to the computer folders; the answer is set before the row, because
    // the question is asked while the index changes.
    definit_droits_polices(2);
    messages.reponse = "Ne pas installer";
    v().popup_lancement()->setCurrentIndex(3);
    EXPECT_THAT(messages.journal, ElementsAre(question));
    // The fallback has happened by the time setCurrentIndex returns, and the value and caption are
    // those of the final row, not of the row asked for.
    EXPECT_EQ(v().popup_lancement()->currentIndex(), 0);
    EXPECT_EQ(valeurs().statut_lancement, 8);
    EXPECT_EQ(v().gb_lancement()->title(), "Au lancement de Veldarix");

    messages.reponse = "Installer en dossier utilisateur";
    // Same row, other answer: row 3 becomes row 4, so the folder is 4 and the caption keeps its
    // condition.
    v().popup_lancement()->setCurrentIndex(3);
    EXPECT_EQ(v().popup_lancement()->currentIndex(), 4);
    EXPECT_EQ(valeurs().statut_lancement, 4);
    EXPECT_EQ(v().gb_lancement()->title(), u"Au lancement de Veldarix, si elle n'est pas installée");

    v().popup_fonctionnement_installer()->setCurrentIndex(1);
    // Row 1 moves to row 2, folder 6, and so stays a Veldarix folder.
    EXPECT_EQ(v().popup_fonctionnement_installer()->currentIndex(), 2);
    EXPECT_EQ(valeurs().statut_fonctionnement_installer, 6);
    // One question for each of the three computer rows tried; the move to the user side asks
    // nothing more.
    EXPECT_EQ(messages.journal.size(), 3);

    messages.journal.clear();
    v().popup_fonctionnement_desinstaller()->setCurrentIndex(1);
    v().popup_fermeture()->setCurrentIndex(2);
    // Going back to the row that removes nothing gives no warning, hence two entries for three
    // changes.
    v().popup_fermeture()->setCurrentIndex(0);
    EXPECT_THAT(messages.journal, ElementsAre(avertissement, avertissement));
    EXPECT_TRUE(valeurs().statut_fonctionnement_desinstaller) << "the choice stands";
    EXPECT_EQ(v().popup_fermeture()->currentIndex(), 0);
}

TEST_F(VoletPolicesAuto, RestoredRowsAskNothingAndComputerRowsFallBackWithoutTheRight) {
    // The rights must be set before the import, which decides at that moment whether a restored
    // computer row may stand.
    definit_droits_polices(2);
    // The parameter dictionary is shared by the whole program, so it is emptied before and after
    // to keep rows from leaking between tests.
    preferences::dictionnaire_parametres.clear();
    preferences::dictionnaire_parametres["polices_auto_popup_lancement"] = "3";
    preferences::dictionnaire_parametres["polices_auto_popup_fonctionnement_installer"] = "1";
    preferences::dictionnaire_parametres["polices_auto_popup_fonctionnement_desinstaller"] = "1";
    preferences::dictionnaire_parametres["polices_auto_popup_fermeture"] = "1";
    v().import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_TRUE(messages.journal.isEmpty());
    // Saved rows 3 and 1 are computer rows, so both pop-ups fall back to row 0 and give 8, without
    // the question an operator would get.
    EXPECT_EQ(v().popup_lancement()->currentIndex(), 0);
    EXPECT_EQ(valeurs().statut_lancement, 8);
    EXPECT_EQ(valeurs().statut_fonctionnement_installer, 8);
    // The removal rows are restored as saved, since lacking the right only calls for a warning,
    // and a restore gives none.
    EXPECT_TRUE(valeurs().statut_fonctionnement_desinstaller);
    EXPECT_EQ(v().popup_fermeture()->currentIndex(), 1);

    // With the right back, saved row 2 gives folder 6. Row 9 does not exist in a pop-up of five
    // rows, so the index stays at the 0 left by the first import.
    definit_droits_polices(4);
    preferences::dictionnaire_parametres["polices_auto_popup_lancement"] = "2";
    preferences::dictionnaire_parametres["polices_auto_popup_fonctionnement_installer"] = "9";
    v().import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(valeurs().statut_lancement, 6);
    EXPECT_EQ(v().popup_fonctionnement_installer()->currentIndex(), 0) << "no such row: kept";
    // Emptied again, so that the values read below can only come from the export.
    preferences::dictionnaire_parametres.clear();
    v().import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    EXPECT_EQ(preferences::dictionnaire_parametres["polices_auto_popup_lancement"], "2");
    EXPECT_EQ(preferences::dictionnaire_parametres["polices_auto_popup_fermeture"], "1");
    preferences::dictionnaire_parametres.clear();
}

TEST_F(VoletPolicesAuto, DescriptionWaitsForTheFullInterfaceAndWalkthroughHasItsSteps) {
    courante.legende = "sans";
    courante.codage = "Code 39";
    courante.corps = 24;
    // During the splash stage, showing the pane leaves the description as it was, although the
    // current font has already changed.
    app::stade_lancement = app::enum_stade_lancement::splash;
    v().montrer();
    EXPECT_EQ(
        v().label_objectif()->text(),
        u"Codage Ean 13, technologie TrueType/OpenType, corps nominal 36, légende automatique standard");
    // The same call now refreshes the text. The stage is a global, and the other tests need it at
    // full functions.
    app::stade_lancement = app::enum_stade_lancement::toutes_fonctions;
    v().montrer();
    EXPECT_EQ(v().label_objectif()->text(),
              u"Codage Code 39, technologie TrueType/OpenType, corps nominal 24, sans légende");
    EXPECT_TRUE(w_sorties_fonctions::w_sortie_is_visible) << "the output window shows beside the pane";
    // The output window records which pane it stands beside, and the switch to the manual pane
    // below hides it.
    EXPECT_EQ(w_sorties_fonctions::w_sortie_onglet_courant, shell::contenu::polices_auto);
    w().montrer(shell::contenu::polices_manu, 0);
    EXPECT_FALSE(w_sorties_fonctions::w_sortie_is_visible) << "and goes with it";
    EXPECT_EQ(v().nombre_etapes(), 11 + 12) << "the output windows' steps follow the pane's own";
    // Messages count from zero: 2 is the third step, and 10 the last of the pane's own eleven.
    EXPECT_EQ(v().messages_formation()[2],
              u"Cette zone détaille les caractéristiques de la police courante\u00a0:\n- "
              u"codage\u00a0;\n- technologie\u00a0;\n- corps nominal\u00a0;\n- légende "
              u"éventuelle.");
    EXPECT_TRUE(
        v().messages_formation()[10].endsWith(u"texte pur ou formatté.\n\nVous pouvez aussi atteindre cet "
                                              u"écran par les onglets ou la flèche située à "
                                              u"droite des onglets."));
    // The link switches the main window to the create-one pane at once.
    QTest::mouseClick(v().lien_creer_unit(), Qt::LeftButton);
    EXPECT_EQ(w().contenu_courant, shell::contenu::creer_un);
}

// What the create-one pane will do on a new current font, through the values it reads on content 8
// (the output window reads the same); the manual pane, opened on the current font as the create-one
// pane opens it, then shows the font where the policy put it.
TEST_F(VoletPolicesAuto, CurrentFontIsInstalledOnDemandWhereThePolicyAsks) {
    // Row 2 gives folder 6, and row 1 of the second pop-up allows removal.
    choisit(*v().popup_fonctionnement_installer(), 2);
    choisit(*v().popup_fonctionnement_desinstaller(), 1);
    // The output window's host must give the same two values as the pane, or the two roads to an
    // install would put a font in different places.
    EXPECT_EQ(sortie::hote().statut_fonctionnement_installer(), statut_utilisateur_veldarix);
    EXPECT_TRUE(sortie::hote().statut_fonctionnement_desinstaller());
    auto* volet = w().page_de<volet_polices_auto>(shell::contenu::polices_auto);
    ASSERT_NE(volet, nullptr);
    volet->definit_police_courante("C128T36B");
    EXPECT_EQ(v().tf_police_courante()->text(), "C128T36B");
    // The policy allows removal, but the removal box is false, so the plan only installs C128T36B;
    // the install box is what permits that.
    const polices_auto::plan_police_courante plan =
        polices_auto::planifie_police_courante({"C128T36B", "EanT36L", false, true}, volet->politiques());
    ASSERT_TRUE(plan.travail());
    polices_auto::execute_plan_police_courante(plan);
    attend_fin_verification();
    EXPECT_EQ(retourne_statut_police("C128T36B"), statut_utilisateur_veldarix);
    // The manual pane is opened on the font named here, so it must be set before the call below.
    courante.police = "C128T36B";
    shell::csp_partage_un::afficher_polices_manu();
    EXPECT_EQ(w().contenu_courant, shell::contenu::polices_manu);
    ASSERT_EQ(arbre().selectedItems().size(), 1);
    // Compares the items themselves: the selected row is the very one that carries the font's
    // name.
    EXPECT_EQ(arbre().selectedItems()[0], ligne("C128T36B"));
    EXPECT_EQ(ligne("C128T36B")->text(2), "dossier Veldarix utilisateur");
    EXPECT_TRUE(messages.journal.isEmpty()) << "the create-one pane's installs show nothing";
}

// The output window, shown beside the pane, needs the current font to draw the barcode: a press on
// its font box installs it where the automatic pane's during-use policy says, without a question, and
// gives the window back once the engine is done.
TEST_F(VoletPolicesAuto, OutputWindowInstallsTheCurrentFontWhereThePolicyAsks) {
    // Row 4 gives folder 4, directly in the user folder.
    choisit(*v().popup_fonctionnement_installer(), 4);
    // This font is not installed yet, so the output window cannot draw with it and has to ask the
    // engine for it.
    courante.police = "MsiT48L";
    ASSERT_TRUE(w_sorties_fonctions::w_sortie_is_visible);
    cl_cc_sortie& cc = *w_sorties_fonctions::w_sortie_courante().cc_sortie();
    // Only the press is sent, without a release, and that is enough: the box is checked once the
    // engine has finished.
    QTest::mousePress(cc.cb_police_cb(), Qt::LeftButton, {}, {5, 5});
    attend_fin_verification();
    EXPECT_TRUE(QFileInfo::exists(utilisateur() + "/MsiT48L.ttf"));
    EXPECT_TRUE(cc.cb_police_cb()->isChecked());
    EXPECT_FALSE(cc.en_attente()) << "the window is given back";
    EXPECT_TRUE(messages.journal.isEmpty()) << "the policy asks nothing";
    w().montrer(shell::contenu::polices_manu, 0);
    manu().affiche_polices_avec_une_selectionnee("MsiT48L");
    EXPECT_EQ(ligne("MsiT48L")->text(2), "dossier utilisateur");
    // fontconfig is asked as well, so the tree's status is confirmed by something other than the
    // program's own table.
    EXPECT_EQ(statuts_fontconfig().value("MsiT48L"), "dossier utilisateur");
}

// The program's own quit: the main window closes, broadcasts "quit", and the quit policy read from
// the preferences removes every barcode font but the current one, behind the font progress window.
TEST_F(VoletPolicesAuto, QuitPolicyRemovesWhatItShouldWhenTheProgramQuits) {
    // One font in each of four places, the first being the fixture's current one. The outcome then
    // tells apart the font kept by name, those removed from the user and computer sides, and the
    // one outside the managed folders.
    place_police("EanT36L", utilisateur());
    place_police("EanT48L", utilisateur() + "/Veldarix");
    place_police("C39T24N", ordinateur());
    place_police("ItfT75N", ailleurs());
    maj_t_polices_actives(); // as the program's own installs leave it
    // The progress window's waits are cut to 0 and 1 ms, so the quit does not hold up the test.
    w_polices::instance().quitter().definit_durees(std::chrono::milliseconds(0),
                                                   std::chrono::milliseconds(1));
    preferences::dictionnaire_parametres.clear();
    preferences::dictionnaire_parametres["polices_auto_popup_fermeture"] = "1";
    shell::application_fenetree::liaisons liaisons;
    // Stands in for reading the preferences file: the rows come from the dictionary filled above,
    // and true reports that the import succeeded.
    liaisons.importe_preferences = [this] {
        w().import_export_parametres(contexte_parametres::init, direction_parametres::importe);
        return true;
    };
    // The export, the deletion and the end of the event loop do nothing, so the quit writes no
    // preferences and does not stop the test program.
    liaisons.exporte_preferences = [] {};
    liaisons.detruit_preferences = [] {};
    liaisons.fin_boucle = [] {};
    shell::application_fenetree application(liaisons);
    // The launch steps run before the quit because they bring in the preferences; the check on the
    // quit pop-up confirms that its row 1 came that way.
    application.lancement_toutes_fonctions_en_tempo_apropos();
    application.lancement_termine_toutes_fonctions();
    EXPECT_EQ(v().popup_fermeture()->currentIndex(), 1);
    EXPECT_TRUE(application.quitte());
    EXPECT_FALSE(w().isVisible());
    // Statuses come from the table of active fonts, which is read again here so that they reflect
    // the folders after the quit.
    maj_t_polices_actives();
    EXPECT_EQ(retourne_statut_police("EanT36L"), statut_utilisateur) << "the current font stays";
    EXPECT_EQ(retourne_statut_police("EanT48L"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("C39T24N"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("ItfT75N"), statut_ailleurs) << "not ours to remove";
    // The progress window must have closed by itself by the time the quit returns.
    EXPECT_FALSE(w_polices::instance().isVisible());
    preferences::dictionnaire_parametres.clear();
}

} // namespace veldarix::essais_polices
