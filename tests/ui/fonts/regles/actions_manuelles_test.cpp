// The manual pane's actions with the real font engine in an isolated font setup: what each one asks
// and reports (the texts byte for byte), which fonts move, and the busy state around the engine's work
// on every way it ends. The rights level is injected here; the program run by an ordinary user is
// the widget tests' (sans_droits).
#include "environnement_polices.hpp"
#include "fonts/familles_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "tests/support/factices.hpp"
#include "ui/fonts/regles/actions_manuelles.hpp"

#include <QFileInfo>
#include <gmock/gmock.h>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

namespace {

using polices_manu::enum_menu_manuel;

// Stands for the pane and for the engine's report receiver at once: rapport() returns the object
// itself, so what the action and the engine call lands in one recorder. A test then reads the
// whole story from occupations, for example {2, 0} for busy with two fonts, then given back.
class volet_factice : public polices_manu::interface_volet_manuel, public polices_fonctions::rapport_polices {
  public:
    // Every count is kept in call order and nothing clears the list, so a test with several
    // actions sees them end to end, and an empty list proves that none of them made the pane busy.
    void definit_occupation(std::int64_t n) override { occupations.push_back(n); }
    polices_fonctions::rapport_polices& rapport() override { return *this; }
    // As the pane's receiver: the alerts go to the program's messages slot, an install's end gives
    // the pane back.
    interface_messages* alertes() override { return &messages(); }
    // The engine's progress goes to a bar that can still be read after the work, which lets a test
    // compare its last value with the busy count.
    polices_fonctions::interface_progression* barre() override { return &barre_operation; }
    essais::barre_factice barre_operation;
    // The end of an install is written as a count of 0 in the same list, so a busy count with no 0
    // after it shows a pane that has not been given back yet.
    void termine() override { definit_occupation(0); }
    // Counted without listing anything: deselecting shows up as one more call here.
    void lister_selon_popup() override { ++listes; }
    QString texte_popup_lister_par() const override { return mode; }
    std::vector<std::int64_t> occupations;
    int listes = 0;
    // Read back through texte_popup_lister_par(). "codages" leads to the explanation that starts
    // with unfolding the list, "noms" to the short one.
    QString mode = QStringLiteral("codages");
};

// Shared beginning of three texts. The tests append the refusal, the question with its count of
// fonts, or the question of the uninstall-all action.
const QString seules =
    QStringLiteral(u"Veldarix n'étant pas exécuté dans une session d'administration, seules les "
                   u"polices situées en dossier utilisateur peuvent être désinstallées.");
// Whole question for the case where exactly one font lies on the user side. Both the selection
// action and the uninstall-all action must ask it with these same words.
const QString une_seule = QStringLiteral(
    u"Veldarix n'étant pas exécuté dans une session d'administration, seule la police située en "
    u"dossier utilisateur peut être désinstallée.\n\nDésinstaller la police Veldarix susceptible de "
    u"l\u2019être\u00a0?");

} // namespace

// Each test places fonts, runs actions through traite() and reads statuses, messages and busy
// counts. The recorders live as long as the test, so one that checks several steps clears the
// journal between them.
class ActionsManuelles : public EnvironnementPolices {
  protected:
    // Puts this fixture's recorder in the program's messages slot, the one
    // volet_factice::alertes() hands out, so the texts of the actions and those of the engine
    // reach the same object.
    void SetUp() override {
        EnvironnementPolices::SetUp();
        installe_messages(&messages);
    }
    // The tree's selection as the menu composed it, statuses read from the engine.
    polices_manu::selection_polices selection(const QStringList& noms) {
        // The engine's table is refreshed before the statuses are read, so that fonts a test has
        // just placed in a folder enter the selection with their present status.
        maj_t_polices_actives();
        std::vector<polices_manu::ligne_selectionnee> lignes;
        for (const QString& nom : noms)
            lignes.push_back({nom, retourne_statut_police(nom)});
        return polices_manu::compose_selection(lignes);
    }
    // Runs one menu action to its very end: fresh selection, action, end of the font check, fresh
    // statuses. After it returns, retourne_statut_police() tells the result. A test that needs the
    // state in between has to call menu_manuel_traite() itself.
    void traite(std::int64_t code, const QStringList& noms) {
        auto s = selection(noms);
        polices_manu::menu_manuel_traite(code, s, volet);
        // An install may finish after menu_manuel_traite() has returned. Without this wait the
        // closing 0 and the final report could still be missing when the test looks.
        attend_fin_verification();
        maj_t_polices_actives();
    }
    // Sets the level the actions consult and also refuses writing in both computer folders, so
    // that the two agree. Tests that need fonts on the computer side place them before calling it.
    void sans_droit_ordinateur() {
        definit_droits_polices(2);
        refus_ecriture << ordinateur() << ordinateur() + "/Veldarix";
    }

    // reponse is the label of the button to press and holds until it is changed. Each journal
    // entry starts with its kind, such as "message:" or "question:", followed by the text.
    essais::messages_factices messages;
    volet_factice volet;
};

TEST_F(ActionsManuelles, InstallTakesOnlyTheSelectedFontsThatAreNotInstalled) {
    // One of the three selected fonts is already installed, which leaves 3 - 1 = 2 to install. The
    // busy count and the bar must both show 2, not 3.
    place_police("CodT24L", ordinateur());
    traite(polices_manu::installer_utilisateur_veldarix, {"CodT24L", "CodT30L", "CodT36L"});
    // The font that was there stays in its folder: it is neither moved nor installed a second time
    // in the folder asked for.
    EXPECT_EQ(retourne_statut_police("CodT24L"), statut_ordinateur);
    EXPECT_EQ(retourne_statut_police("CodT30L"), statut_utilisateur_veldarix);
    EXPECT_EQ(retourne_statut_police("CodT36L"), statut_utilisateur_veldarix);
    EXPECT_THAT(volet.occupations, ElementsAre(2, 0)) << "busy with the two to install";
    EXPECT_EQ(volet.barre_operation.valeur(), 2);
    // One report for the whole batch, not one for each font.
    ASSERT_EQ(messages.montres.size(), 1);
    EXPECT_TRUE(messages.montres[0].startsWith(u"Installation réalisée\u00a0!"))
        << "the engine's final report";
}

TEST_F(ActionsManuelles, InstallIntoTheComputerFolderWithoutTheRightAsksFirst) {
    sans_droit_ordinateur();
    // The fake answers with the button that carries this label.
    messages.reponse = "Annuler";
    traite(polices_manu::installer_ordinateur, {"MsiT24L"});
    EXPECT_EQ(retourne_statut_police("MsiT24L"), statut_non_installee);
    EXPECT_TRUE(volet.occupations.empty()) << "a cancelled action is never busy";
    ASSERT_EQ(messages.journal.size(), 1);
    // The entry ends with the button labels between brackets, separated by bars. The third label
    // is empty, hence the bar before the closing bracket.
    EXPECT_EQ(messages.journal[0],
              QStringLiteral(
                  u"boutons:L'installation de polices en dossier ordinateur nécessite que Veldarix soit "
                  u"exécuté dans une session disposant du droit d'administration, ce qui n'est pas "
                  u"actuellement le cas\u00a0:\n- soit choisissez d'installer les polices Veldarix en "
                  u"dossier utilisateur (elles ne seront utilisables que par cet utilisateur)\u00a0;\n- "
                  u"soit annulez et relancez Veldarix dans une session d'administration\u00a0;\n- soit "
                  u"annulez, puis, par ce même menu, enregistrez les polices en tant que fichiers, ouvrez "
                  u"le dossier des polices ordinateur, glissez-y les fichiers enregistrés puis choisissez "
                  u"un compte d'administrateur. [Annuler|Installer les polices Veldarix en dossier "
                  u"utilisateur|]"));

    // Must match the button's label to the letter, as the choice is made by text.
    messages.reponse = "Installer les polices Veldarix en dossier utilisateur";
    traite(polices_manu::installer_ordinateur, {"MsiT24L"});
    traite(polices_manu::installer_ordinateur_veldarix, {"MsiT30L"});
    // The fallback changes the owner but keeps the kind of folder: the plain computer folder
    // becomes the plain user one, and the computer's Veldarix subfolder becomes the user's.
    EXPECT_EQ(retourne_statut_police("MsiT24L"), statut_utilisateur);
    EXPECT_EQ(retourne_statut_police("MsiT30L"), statut_utilisateur_veldarix);
}

TEST_F(ActionsManuelles, WithTheRightNothingIsAskedAndTheComputerFolderIsUsed) {
    traite(polices_manu::installer_ordinateur, {"MsiT24L"});
    traite(polices_manu::desinstaller_selection, {"MsiT24L"});
    EXPECT_EQ(retourne_statut_police("MsiT24L"), statut_non_installee);
    // Only the two kinds that wait for a choice are ruled out; other entries are left free.
    EXPECT_TRUE(messages.journal.filter("boutons:").isEmpty());
    EXPECT_TRUE(messages.journal.filter("question:").isEmpty());
    // Two actions on one font, each with its own busy count and its own release.
    EXPECT_THAT(volet.occupations, ElementsAre(1, 0, 1, 0));
}

TEST_F(ActionsManuelles, UninstallWithoutTheRightLeavesTheComputerSide) {
    // One font in each of the four folders, so that every status on both sides is covered.
    place_police("C39T24L", ordinateur());
    place_police("C39T30L", ordinateur() + "/Veldarix");
    place_police("C39T36L", utilisateur());
    place_police("C39T48L", utilisateur() + "/Veldarix");
    sans_droit_ordinateur();

    // Both fonts are on the computer side, so nothing is left to remove. The user gets a plain
    // message instead of a question, and the pane does not become busy.
    traite(polices_manu::desinstaller_selection, {"C39T24L", "C39T30L"});
    EXPECT_THAT(messages.journal,
                ElementsAre("message:" + seules + QStringLiteral(u"\n\nL'opération est abandonnée\u00a0!")));
    EXPECT_TRUE(volet.occupations.empty());

    messages.journal.clear();
    messages.reponse = "Annuler";
    // One of the two fonts is on the user side, which selects the singular question. Cancelling it
    // must leave that font installed.
    traite(polices_manu::desinstaller_selection, {"C39T24L", "C39T36L"});
    EXPECT_THAT(messages.journal, ElementsAre("question:" + une_seule));
    EXPECT_EQ(retourne_statut_police("C39T36L"), statut_utilisateur);

    messages.journal.clear();
    messages.reponse = "OK";
    // Four fonts selected, two of them removable: the question says 2, and after OK the computer
    // side keeps its two fonts.
    traite(polices_manu::desinstaller_selection, {"C39T24L", "C39T30L", "C39T36L", "C39T48L"});
    EXPECT_THAT(messages.journal,
                ElementsAre("question:" + seules +
                            QStringLiteral(
                                u"\n\nDésinstaller les 2 polices Veldarix susceptibles de l'être\u00a0?")));
    EXPECT_EQ(retourne_statut_police("C39T24L"), statut_ordinateur);
    EXPECT_EQ(retourne_statut_police("C39T30L"), statut_ordinateur_veldarix);
    EXPECT_EQ(retourne_statut_police("C39T36L"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("C39T48L"), statut_non_installee);
    // The refused and cancelled runs before this one added nothing, so the list holds just the
    // accepted run.
    EXPECT_THAT(volet.occupations, ElementsAre(2, 0)) << "busy with the user side only";
}

TEST_F(ActionsManuelles, UserSideOnlySelectionGoesWithoutAQuestion) {
    place_police("C39T36L", utilisateur());
    sans_droit_ordinateur();
    // C39T48L is selected but not installed, so it does not count as a font left behind. The one
    // installed font can be removed, and there is nothing to warn about.
    traite(polices_manu::desinstaller_selection, {"C39T36L", "C39T48L"});
    EXPECT_TRUE(messages.journal.isEmpty());
    EXPECT_EQ(retourne_statut_police("C39T36L"), statut_non_installee);
}

TEST_F(ActionsManuelles, UninstallAllAsksOnceForEveryFolderWhateverTheSelection) {
    // With no font in any folder the action stops at a message, before any question.
    traite(polices_manu::desinstaller_tout, {});
    EXPECT_THAT(messages.journal,
                ElementsAre(QStringLiteral(u"message:Il n'y a aucune police Veldarix susceptible d'être "
                                           u"désinstallée\u00a0!")));
    place_police("E25T24L", ordinateur());
    place_police("E25T30L", ordinateur() + "/Veldarix");
    place_police("E25T36L", utilisateur());
    place_police("E25T48L", utilisateur() + "/Veldarix");
    messages.journal.clear();
    messages.reponse = "Annuler";
    // The selected font is not installed and plays no part: the question still speaks of all the
    // fonts.
    traite(polices_manu::desinstaller_tout, {"UpcT30L"});
    EXPECT_THAT(messages.journal,
                ElementsAre(QStringLiteral(u"question:Désinstaller toutes les polices Veldarix\u00a0?")));
    EXPECT_EQ(retourne_statut_police("E25T24L"), statut_ordinateur);
    messages.reponse = "OK";
    traite(polices_manu::desinstaller_tout, {});
    for (const char* nom : {"E25T24L", "E25T30L", "E25T36L", "E25T48L"})
        EXPECT_EQ(retourne_statut_police(nom), statut_non_installee) << nom;
    // Out of three runs only the accepted one made the pane busy, with one font from each of the
    // four folders.
    EXPECT_THAT(volet.occupations, ElementsAre(4, 0));
}

TEST_F(ActionsManuelles, UninstallAllWithoutTheRightTakesTheUserSideOrGivesUp) {
    place_police("E25T24L", ordinateur());
    sans_droit_ordinateur();
    // The only font is on the computer side. The refusal has its own wording here, different from
    // the one given for a selection.
    traite(polices_manu::desinstaller_tout, {});
    EXPECT_THAT(messages.journal, ElementsAre(QStringLiteral(
                                      u"message:Cette opération nécessite que Veldarix soit exécuté dans une "
                                      u"session disposant des droits d'administration, ce qui n'est pas "
                                      u"actuellement le cas.\n\nCette opération est abandonnée\u00a0!")));

    place_police("E25T36L", utilisateur());
    messages.journal.clear();
    messages.reponse = "Annuler";
    traite(polices_manu::desinstaller_tout, {});
    EXPECT_THAT(messages.journal, ElementsAre("question:" + une_seule));

    // With a second font on the user side the question turns plural, but it gives no number,
    // unlike the question asked for a selection.
    place_police("E25T48L", utilisateur() + "/Veldarix");
    messages.journal.clear();
    messages.reponse = "OK";
    traite(polices_manu::desinstaller_tout, {});
    EXPECT_THAT(
        messages.journal,
        ElementsAre("question:" + seules +
                    QStringLiteral(u"\n\nDésinstaller les polices Veldarix susceptibles de l'être\u00a0?")));
    EXPECT_EQ(retourne_statut_police("E25T24L"), statut_ordinateur);
    EXPECT_EQ(retourne_statut_police("E25T36L"), statut_non_installee);
    EXPECT_EQ(retourne_statut_police("E25T48L"), statut_non_installee);
    // The refusal and the cancelled question left no trace; the 2 are the user's fonts, without
    // the one of the computer.
    EXPECT_THAT(volet.occupations, ElementsAre(2, 0));
}

TEST_F(ActionsManuelles, EngineGivingUpLeavesThePaneIdle) {
    // The computer folder is gone: the engine tells why and installs nothing.
    ASSERT_TRUE(QDir(ordinateur()).removeRecursively());
    traite(polices_manu::installer_ordinateur, {"UpcT30L"});
    // The pane had become busy before the engine gave up, so the failure must release it like a
    // success would.
    EXPECT_THAT(volet.occupations, ElementsAre(1, 0));
    EXPECT_EQ(messages.montres.size(), 1);
    // No check may stay pending after a failure, since its end would come later, outside this
    // action.
    EXPECT_FALSE(installation_en_cours().verification_en_attente);
}

TEST_F(ActionsManuelles, PaneStaysBusyWhileTheEngineStillVerifiesItsInstall) {
    // With the computer folder left out of the configuration the installed font is not found at
    // once, which keeps the check pending long enough to be observed.
    ecrit_configuration({utilisateur()}); // fontconfig never sees the computer folder
    auto s = selection({"ItfT75N"});
    // Called directly because traite() waits for the end of the check and would hide the state
    // looked at here.
    polices_manu::menu_manuel_traite(polices_manu::installer_ordinateur, s, volet);
    EXPECT_THAT(volet.occupations, ElementsAre(1)) << "the engine gives the pane back when it is done";
    attend_fin_verification();
    EXPECT_THAT(volet.occupations, ElementsAre(1, 0));
}

TEST_F(ActionsManuelles, FoldersOpenOrTellWhyNot) {
    // The folder actions need no selection.
    traite(polices_manu::voir_utilisateur_veldarix, {});
    traite(polices_manu::voir_ordinateur, {});
    EXPECT_THAT(ui.journal.filter("ouvre:"),
                ElementsAre("ouvre:" + utilisateur() + "/Veldarix", "ouvre:" + ordinateur()));
    // A product subfolder that cannot be made (a file holds its name).
    QFile bouchon(ordinateur() + "/Veldarix");
    // Opening for writing creates the file, and fails if a folder of that name is already there,
    // so the assertion also guards the setup.
    ASSERT_TRUE(bouchon.open(QIODevice::WriteOnly));
    bouchon.close();
    traite(polices_manu::voir_ordinateur_veldarix, {});
    EXPECT_THAT(messages.journal,
                ElementsAre(QStringLiteral(
                    u"message:Pour créer un sous-dossier Veldarix dans le dossier des polices "
                    u"de l'ordinateur, lancez Veldarix dans une session d'administration.\n\n"
                    u"Vous pouvez aussi enregistrer les polices code-barres en tant que "
                    u"fichiers et les installer à votre convenance et par vos propres moyens.")));
    // This time the fonts folder itself is missing, which calls for another text than the missing
    // subfolder.
    ASSERT_TRUE(QDir(ordinateur()).removeRecursively());
    messages.journal.clear();
    traite(polices_manu::voir_ordinateur, {});
    EXPECT_THAT(messages.journal,
                ElementsAre(QStringLiteral(
                    u"message:Pour une raison indéterminée, le dossier des polices de la "
                    u"bibliothèque ordinateur est inaccessible.\n\nL'opération est abandonnée.")));
}

TEST_F(ActionsManuelles, ExplanationFollowsTheListModeAndDeselectListsAgain) {
    traite(polices_manu::expliquer, {});
    volet.mode = "noms";
    traite(polices_manu::expliquer, {});
    EXPECT_THAT(
        messages.journal,
        ElementsAre(
            QStringLiteral(u"message:Parce que vous devez d'abord déployer la liste des polices "
                           u"code-barres :\n- soit en cliquant sur les lignes commençant par un "
                           u"triangle\u00a0;\n- soit en choisissant un affichage différent par le "
                           u"menu au-dessus de cette liste\u00a0;\npuis sélectionner une ou plusieurs "
                           u"polices."),
            QStringLiteral(u"message:Parce que vous devez d'abord sélectionner une ou plusieurs "
                           u"polices.")));
    traite(polices_manu::deselectionner_tout, {"UpcT30L"});
    EXPECT_EQ(volet.listes, 1);
    // Codes with no action behind them must do nothing. The menu's codes run from 2 to 14, so 1
    // and 15 are the nearest values on either side.
    for (const std::int64_t autre : {0, 1, 15, -3})
        traite(autre, {"UpcT30L"});
    // Still the two explanations asked for above: neither deselecting nor the unknown codes added
    // a message.
    EXPECT_EQ(messages.journal.size(), 2);
    EXPECT_TRUE(volet.occupations.empty());
}

TEST_F(ActionsManuelles, SelectionIsSavedAsFontFilesInTheChosenFolder) {
    // Folder the fake interface gives as the user's choice. It has to exist before the action
    // runs, hence the mkpath.
    ui.dossier_choisi = chemin("choisi");
    ASSERT_TRUE(QDir().mkpath(ui.dossier_choisi));
    traite(polices_manu::enregistrer_fichiers, {"C128T24A", "C128T30A"});
    EXPECT_TRUE(QFileInfo::exists(ui.dossier_choisi + "/C128T24A.ttf"));
    // Goes further than the file's presence: the content must be valid as the font of that name.
    EXPECT_TRUE(fichier_police_valide(ui.dossier_choisi + "/C128T30A.ttf", "C128T30A"));
    ASSERT_EQ(messages.journal.size(), 1);
    EXPECT_TRUE(messages.journal[0].startsWith(u"lien:2 polices ont été enregistrées en tant que fichiers"));
}

} // namespace veldarix::essais_polices
