// The manual font pane as the operator uses it: the tree in both listings, the one open symbology, the
// action menu's installs, uninstalls and saves with the statuses following in the tree (and agreeing
// with fontconfig), the busy state on every way the engine's work ends, the updates, the setting, the
// pane opened on one font, and the pictures.
#include "volets_essai.hpp"

#include "captures.hpp"
#include "fonts/bibliotheque_polices.hpp"
#include "fonts/installation_polices.hpp"
#include "fonts/polices_actives.hpp"
#include "fonts/reglages_polices.hpp"
#include "foundation/preferences_dictionnaire.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/menus/menu_w_main.hpp"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>
#include <sqlcipher/sqlite3.h>

#include <functional>

using namespace veldarix::polices_fonctions;
using ::testing::ElementsAre;

namespace veldarix::essais_polices {

namespace {

const QString installer_une = QStringLiteral(u"Installer la police sélectionnée dans le dossier");
const QString desinstaller_tout = QStringLiteral(u"Désinstaller toutes les polices Veldarix");

} // namespace

// Adds to the shared fixture a check of the tree against fontconfig and a means of swapping the
// font library for one built by a test.
class VoletPolicesManu : public VoletsPolices {
  protected:
    // Every font row of the tree shows what fontconfig says of its font.
    void verifie_contre_fontconfig() {
        // These statuses come from fontconfig and not from the engine's table, so a table gone
        // stale is caught.
        const QMap<QString, QString> attendus = statuts_fontconfig();
        int vues = 0;
        for (const QString& l : lignes())
            if (l.count(u'|') == 2) {
                // A font row reads "EanT48L|48|dossier Veldarix utilisateur": name, size, status.
                // Two separators mark it, and symbology and group rows have none. Field 0 looks up
                // the expected status, field 2 is the one shown.
                EXPECT_EQ(l.section(u'|', 2), attendus.value(l.section(u'|', 0, 0))) << l.toStdString();
                ++vues;
            }
        // Without this, a tree with no group open would pass with nothing compared.
        EXPECT_GT(vues, 0);
    }
    // Row 0 of the pop-up lists by symbology, row 1 by name.
    void par_noms() { manu().popup_lister_par()->setCurrentIndex(1); }
    // A font library of the test's own, in place of the supplied one, holding these rows.
    void bibliotheque_de_lignes(const std::vector<std::pair<QString, QByteArray>>& lignes) {
        const QString dossier = chemin("ressources");
        ASSERT_TRUE(QDir().mkpath(dossier));
        sqlite3* base = nullptr;
        ASSERT_EQ(
            sqlite3_open(QFile::encodeName(dossier + "/" + nom_fichier_bibliotheque).constData(), &base),
            SQLITE_OK);
        // SQLCipher needs the key after the opening and before the first statement that touches
        // the file. It is the key the program itself uses, so the engine can read the result.
        ASSERT_EQ(applique_cle(base, cle_bibliotheque()), SQLITE_OK);
        // Column n holds the font's name and d the bytes of its file.
        ASSERT_EQ(sqlite3_exec(base, "CREATE TABLE t (n TEXT, d BLOB)", nullptr, nullptr, nullptr),
                  SQLITE_OK);
        for (const auto& [nom, octets] : lignes) {
            sqlite3_stmt* insertion = nullptr;
            ASSERT_EQ(sqlite3_prepare_v2(base, "INSERT INTO t VALUES (?1, ?2)", -1, &insertion, nullptr),
                      SQLITE_OK);
            const QByteArray n = nom.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the buffer may go
            // at the end of each round. Lengths are given explicitly because font data can contain
            // zero bytes.
            sqlite3_bind_text(insertion, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(insertion, 2, octets.constData(), int(octets.size()), SQLITE_TRANSIENT);
            EXPECT_EQ(sqlite3_step(insertion), SQLITE_DONE);
            // Statements must be finalized before the close, as sqlite3_close refuses while one is
            // still open.
            sqlite3_finalize(insertion);
        }
        sqlite3_close(base);
        // The engine is pointed at the folder only once the file is written and closed.
        definit_dossier_ressources(dossier);
    }
    void TearDown() override {
        // The resource folder is a program-wide setting, so the supplied one is put back even for
        // tests that never changed it.
        definit_dossier_ressources(ressources_fournies);
        VoletsPolices::TearDown();
    }

    // The supplied library's folder, which the next tests read.
    const QString ressources_fournies = dossier_ressources();
};

TEST_F(VoletPolicesManu, SymbologyRowsOpenOneAtATimeAndAClickSelectsNoGroup) {
    place_police("EanT48L", utilisateur() + "/Veldarix");
    // The font was copied behind the program's back, so the table of active fonts must be read
    // again for the tree to show it.
    maj_t_polices_actives();
    // With everything closed there is one row for each of the 23 symbologies.
    ASSERT_EQ(lignes().size(), 23);
    EXPECT_EQ(lignes().first(), "APB");
    clique("Ean 13");
    clique(QStringLiteral(u"Ean 13 et 8, légende standard"));
    // Takes six rows from index 14: the symbology, its opened group and the four sizes, of which
    // only the font placed above is installed.
    EXPECT_EQ(lignes().mid(14, 6),
              QStringList({"Ean 13", "Ean 13 et 8, légende standard", "EanT30L|30|non installée",
                           "EanT36L|36|non installée", "EanT48L|48|dossier Veldarix utilisateur",
                           "EanT60L|60|non installée"}));
    EXPECT_TRUE(arbre().selectedItems().isEmpty()) << "a click on a group row selects nothing";
    verifie_contre_fontconfig();
    test::enregistre(w(), "polices_manu_codages");

    // Opening "Ean 8" closes "Ean 13" with the ten rows under it; "Ean 8" keeps its height in the view.
    arbre().verticalScrollBar()->setValue(20);
    const int hauteur = arbre().visualItemRect(ligne("Ean 8")).top();
    // The row has to lie below the top edge of the view, which makes the comparison after the
    // click meaningful.
    ASSERT_GT(hauteur, 0);
    clique("Ean 8");
    EXPECT_EQ(arbre().visualItemRect(ligne("Ean 8")).top(), hauteur);
    // The scroll value counts rows, so losing ten of them above "Ean 8" takes it from 20 to 10,
    // and the row stays under the pointer.
    EXPECT_EQ(arbre().verticalScrollBar()->value(), 10);
    EXPECT_FALSE(ligne("Ean 13")->isExpanded());
    // Closing a symbology takes its child rows out of the tree and does not just hide them, so an
    // item found earlier under it must not be kept.
    EXPECT_EQ(ligne("Ean 13")->childCount(), 0);
    // The 23 symbologies plus the four groups of "Ean 8", which are still closed.
    EXPECT_EQ(lignes().size(), 23 + 4);
    clique("Ean 8");
    EXPECT_EQ(lignes().size(), 23) << "a second click closes it";
}

TEST_F(VoletPolicesManu, ListingByNameShows141FontsAndSwitchingBackRebuilds) {
    par_noms();
    const QStringList l = lignes();
    ASSERT_EQ(l.size(), 141);
    EXPECT_EQ(l.first(), u"C128T24A|24|non installée");
    EXPECT_EQ(l.last(), u"UpcT84L|84|non installée");
    // Changing the listing hands the focus to the tree, so the keyboard works there straight away.
    EXPECT_TRUE(arbre().hasFocus());
    test::enregistre(w(), "polices_manu_noms");
    manu().popup_lister_par()->setCurrentIndex(0);
    // Coming back gives the closed symbologies again; nothing opened earlier is remembered.
    EXPECT_EQ(lignes().size(), 23);
}

// Each listing starts from its top, wherever the previous one was scrolled to: by name after the
// symbologies, by symbology after the names, and again after the preferences.
TEST_F(VoletPolicesManu, EachListingStartsFromItsTop) {
    // A case is the listing to start from, the action that lists again, and the name expected in
    // the first row.
    struct cas {
        const char* nom;
        int mode_avant;
        std::function<void(csp_polices_manu&)> liste;
        const char* premiere;
    };
    const cas tous[] = {
        {"codages puis noms", 0, [](csp_polices_manu& m) { m.popup_lister_par()->setCurrentIndex(1); },
         "C128T24A"},
        {"noms puis codages", 1, [](csp_polices_manu& m) { m.popup_lister_par()->setCurrentIndex(0); },
         "APB"},
        {"noms puis pref", 1, [](csp_polices_manu& m) { m.maj_depuis(mot_maj::pref); }, "C128T24A"},
    };
    for (const cas& c : tous) {
        SCOPED_TRACE(c.nom);
        // Setting the index already current changes nothing, which suits the order of the cases:
        // the first leaves the pop-up on 1, where the second starts, and the second leaves it on
        // 0, which the third moves to 1.
        manu().popup_lister_par()->setCurrentIndex(c.mode_avant);
        if (c.mode_avant == 0) {
            // Opening a symbology and a group lengthens the list so that it can scroll; the
            // assertion on the scroll value confirms that it did.
            clique("Ean 13");
            clique(QStringLiteral(u"Ean 13 et 8, légende standard"));
        }
        QScrollBar* defilement = arbre().verticalScrollBar();
        defilement->setValue(defilement->maximum());
        ASSERT_GT(defilement->value(), 0);
        c.liste(manu());
        EXPECT_EQ(defilement->value(), 0);
        // The scroll value alone could be zero before the layout is done, so the item drawn near
        // the top left corner is checked too.
        EXPECT_EQ(arbre().itemAt(5, 5), arbre().topLevelItem(0));
        EXPECT_EQ(arbre().topLevelItem(0)->text(0), c.premiere);
    }
}

// The operator's road: one font, a whole group, then every font into the user folder, each status
// shown at once; everything uninstalled; a selection saved as files.
TEST_F(VoletPolicesManu, OperatorInstallsOneFontAGroupAndAllThenUninstallsAndSaves) {
    par_noms();
    clique("C39T36N");
    // The texts name the path through the menu: first the action, then the folder in its submenu.
    actions({installer_une, "utilisateur"});
    EXPECT_EQ(ligne("C39T36N")->text(2), "dossier utilisateur");
    // A single installed font is named in the final message, and the exact text with its no-break
    // spaces is expected.
    EXPECT_THAT(messages.montres,
                ElementsAre(QStringLiteral(
                    u"Installation réalisée\u00a0!\n\nSi vous ne voyez pas apparaître la police \n\n"
                    u"    C39T36N\n\ndans le logiciel où vous souhaitez la visualiser, quittez ce "
                    u"logiciel (et non pas Veldarix\u00a0!) puis relancez-le.")));
    EXPECT_TRUE(tout_actif());

    // A whole symbology group, by symbology: its seven sizes, shift-clicked.
    manu().popup_lister_par()->setCurrentIndex(0);
    clique("Codabar");
    clique(QStringLiteral(u"Codabar, avec légende"));
    clique("CodT24L");
    // The shift-click extends the selection from the 24 size to the 84 size, taking the five sizes
    // between.
    clique("CodT84L", Qt::ShiftModifier);
    // The helper returns the menu's entries as well as choosing one, and its second argument names
    // the picture taken of the open menu.
    const QStringList menu =
        actions({"Installer les 7 polices sélectionnées dans le dossier", "Veldarix utilisateur"},
                "polices_manu_menu");
    EXPECT_EQ(menu.size(), 6);
    for (const char* nom : {"CodT24L", "CodT30L", "CodT36L", "CodT48L", "CodT60L", "CodT72L", "CodT84L"})
        EXPECT_EQ(ligne(nom)->text(2), "dossier Veldarix utilisateur") << nom;
    test::enregistre(w(), "polices_manu_installees");
    verifie_contre_fontconfig();

    // Every font, by name: the 133 not installed go to the user folder.
    par_noms();
    arbre().setFocus();
    // Ctrl+A reaches the tree only if it has the focus, hence the setFocus before it.
    QTest::keyClick(&arbre(), Qt::Key_A, Qt::ControlModifier);
    // Fonts already installed are left out of the count: 141 less C39T36N and the seven Codabar
    // sizes makes 133.
    actions({"Installer 133 polices sur les 141 sélectionnées dans le dossier", "utilisateur"});
    EXPECT_EQ(lignes().filter(u"non installée").size(), 0);
    verifie_contre_fontconfig();
    clique("C128T36A");
    test::enregistre(w(), "polices_manu_toutes_installees");

    // The answer for the confirmation must be ready before the action, since the question is asked
    // while it runs.
    messages.reponse = "OK";
    messages.montres.clear();
    actions({desinstaller_tout});
    // Only the confirmation is journaled: a successful removal shows no closing message.
    EXPECT_THAT(messages.montres, ElementsAre(u"Désinstaller toutes les polices Veldarix\u00a0?"));
    EXPECT_EQ(lignes().filter(u"non installée").size(), 141);
    verifie_contre_fontconfig();

    // This folder is what the test gives as the answer to the folder prompt, and it has to exist
    // beforehand.
    dossier_choisi = chemin("choisi");
    ASSERT_TRUE(QDir().mkpath(dossier_choisi));
    clique("UpcT30L");
    clique("UpcT84L", Qt::ControlModifier);
    messages.montres.clear();
    actions({"Enregistrer les 2 polices sélectionnées en tant que fichiers"});
    EXPECT_THAT(invites_dossier,
                ElementsAre(u"Choisissez un dossier pour le ou les fichiers de police à enregistrer "
                            u"!|Choisir ce dossier"));
    // The check takes the font's name too, so a valid file holding another font would not do.
    EXPECT_TRUE(fichier_police_valide(dossier_choisi + "/UpcT30L.ttf", "UpcT30L"));
    EXPECT_TRUE(fichier_police_valide(dossier_choisi + "/UpcT84L.ttf", "UpcT84L"));
    EXPECT_THAT(messages.montres,
                ElementsAre(u"2 polices ont été enregistrées en tant que fichiers, à charge "
                            u"pour vous de les installer par le moyen de votre choix"));
}

// Tabs, menus and the pane's controls wait while the engine works, and come back however it ends.
TEST_F(VoletPolicesManu, BusyWhileTheEngineWorksAndIdleAgainOnEveryExitPath) {
    par_noms();
    // Each step of the engine's bar shows the state of the window at that moment.
    int pas = 0;
    // Turns false for good at the first step where a control is still active, so one check at the
    // end covers all the operations of the test.
    bool toujours_occupe = true;
    QObject::connect(manu().pb_polices(), &QProgressBar::valueChanged, &manu(), [&](int valeur) {
        // Zero is the bar being reset and not a step of the work, so it is neither counted nor
        // checked.
        if (valeur == 0)
            return;
        // Coming back to the window meanwhile does not give the tabs back.
        QEvent activation(QEvent::ActivationChange);
        // sendEvent delivers at once, so the window has reacted to the activation before its state
        // is looked at on the next line.
        QApplication::sendEvent(w().p_onglets, &activation);
        toujours_occupe = toujours_occupe && tout_inactif();
        if (pas++ == 0)
            test::enregistre(w(), "polices_manu_occupe");
    });
    EXPECT_TRUE(manu().interface_active());

    // An install that ends at once.
    clique("MsiT24L");
    clique("MsiT30L", Qt::ControlModifier);
    actions({"Installer les 2 polices sélectionnées dans le dossier", "utilisateur"});
    // Two fonts make two steps, and the bar's maximum is the number of fonts.
    EXPECT_EQ(pas, 2);
    EXPECT_EQ(manu().pb_polices()->maximum(), 2);
    EXPECT_TRUE(tout_actif());

    // An uninstall.
    actions({"Désinstaller les 2 polices sélectionnées"});
    // The counter runs on through the test: two steps from the install plus two from the removal.
    // The same two fonts were still selected.
    EXPECT_EQ(pas, 4);
    EXPECT_TRUE(tout_actif());
    EXPECT_EQ(ligne("MsiT24L")->text(2), u"non installée");

    // An install that fontconfig does not see at once: busy until the engine's verification ends.
    ecrit_configuration({utilisateur()});
    // The configuration just written lists only the user folder, so a font put in the computer
    // folder stays unknown to fontconfig and the verification has to run to its end.
    clique("MsiT36L");
    QTimer sonde;
    bool occupe_pendant_verification = false;
    QObject::connect(&sonde, &QTimer::timeout, [&] {
        // Samples count only while a verification is pending; otherwise the busy state of the copy
        // itself could satisfy the check. One busy sample is enough.
        if (installation_en_cours().verification_en_attente)
            occupe_pendant_verification = occupe_pendant_verification || tout_inactif();
    });
    // The timer fires from the event loop that runs while the action waits, which lets it look at
    // the window in the middle of the operation.
    sonde.start(1);
    actions({installer_une, "ordinateur"});
    // Stopped before the expectations, so no further sample is taken.
    sonde.stop();
    EXPECT_TRUE(occupe_pendant_verification);
    EXPECT_TRUE(tout_actif());
    // The file was written but never seen by fontconfig, so the install is told as an error, and
    // the controls come back all the same.
    EXPECT_EQ(messages.montres.last(),
              u"Une erreur semble être survenue pendant l'installation d'une police !");

    // The engine gives up: no computer folder.
    ASSERT_TRUE(QDir(ordinateur()).removeRecursively());
    // With the computer folder deleted the install cannot start; this is the early way out, which
    // must free the controls too.
    clique("MsiT48L");
    actions({installer_une, "ordinateur"});
    EXPECT_TRUE(tout_actif());
    EXPECT_EQ(messages.montres.last(),
              u"Pour une raison indéterminée, le dossier des polices de la bibliothèque "
              u"ordinateur est inaccessible.\n\nL'opération est abandonnée.");

    // A question answered "Annuler" never makes it busy.
    messages.reponse = "Annuler";
    // A font has to be installed for the removal to have something to ask about.
    place_police("MsiT60L", utilisateur());
    maj_t_polices_actives();
    // The bar not moving is the sign that the cancelled removal never reached the engine.
    const int avant = pas;
    actions({desinstaller_tout});
    EXPECT_EQ(pas, avant);
    EXPECT_TRUE(tout_actif());
    EXPECT_TRUE(toujours_occupe);
}

TEST_F(VoletPolicesManu, StatusesFollowChangesWithoutLosingTheViewAndPrefListsAgain) {
    clique("Code 39");
    clique(QStringLiteral(u"Code 39, sans légende"));
    clique("C39T24N");
    // Both files appear while the pane is on screen and nothing tells the program; the statuses
    // change only when the pane is shown again.
    place_police("C39T24N", utilisateur());
    place_police("C39T36N", ailleurs());
    // The pane shown again reads the active fonts anew.
    w().montrer(shell::contenu::polices_auto, 0);
    w().montrer(shell::contenu::polices_manu, 0);
    EXPECT_EQ(ligne("C39T24N")->text(2), "dossier utilisateur");
    EXPECT_EQ(ligne("C39T36N")->text(2), u"installation spéciale");
    // Only the status texts are refreshed: the rows are not rebuilt, so the open group and the
    // selection are kept.
    EXPECT_TRUE(ligne(QStringLiteral(u"Code 39, sans légende"))->isExpanded());
    EXPECT_TRUE(ligne("C39T24N")->isSelected());
    verifie_contre_fontconfig();
    // These three words leave the list alone, while the preferences word below builds it again,
    // closed and with nothing selected.
    for (const mot_maj mot : {mot_maj::etat, mot_maj::codage, mot_maj::options}) {
        manu().maj_depuis(mot);
        EXPECT_TRUE(ligne("C39T24N")->isSelected());
    }
    manu().maj_depuis(mot_maj::pref);
    EXPECT_EQ(lignes().size(), 23);
    EXPECT_TRUE(arbre().selectedItems().isEmpty());
}

TEST_F(VoletPolicesManu, OpensOnOneFontListedByName) {
    // The pane starts by symbology, so the call has to change the listing as well as select the
    // font.
    manu().affiche_polices_avec_une_selectionnee("C39T36N");
    EXPECT_EQ(manu().popup_lister_par()->currentText(), "noms");
    EXPECT_EQ(lignes().size(), 141);
    ASSERT_EQ(arbre().selectedItems().size(), 1);
    EXPECT_EQ(arbre().selectedItems()[0]->text(0), "C39T36N");
    EXPECT_EQ(arbre().itemAt(5, 5), ligne("C39T36N")) << "scrolled to the top of the view";
    manu().affiche_polices_avec_une_selectionnee("UpcT84L");
    ASSERT_EQ(arbre().selectedItems().size(), 1);
    // UpcT84L is the last of the 141 rows, index 140, and has no rows after it to let it scroll to
    // the top, so only its selection is checked.
    EXPECT_EQ(arbre().selectedItems()[0], arbre().topLevelItem(140));
    // A name the list does not hold also clears the previous selection, so the pane never shows a
    // font that was not asked for.
    manu().affiche_polices_avec_une_selectionnee("XYZ");
    EXPECT_TRUE(arbre().selectedItems().isEmpty());
}

TEST_F(VoletPolicesManu, ListModeIsSavedAndOnlyARowOfThePopUpRestored) {
    preferences::dictionnaire_parametres.clear();
    par_noms();
    manu().import_export_parametres(contexte_parametres::etat, direction_parametres::exporte);
    EXPECT_EQ(preferences::dictionnaire_parametres["polices_manu_popup_lister_par"], "1");
    // The pop-up has rows 0 and 1, so 2 and -1 are the nearest values outside it. They leave the
    // listing by name in place.
    for (const char* ignore : {"2", "-1"}) {
        preferences::dictionnaire_parametres["polices_manu_popup_lister_par"] = ignore;
        manu().import_export_parametres(contexte_parametres::init, direction_parametres::importe);
        EXPECT_EQ(manu().popup_lister_par()->currentText(), "noms");
    }
    // A valid row goes through the pop-up and rebuilds the list, which is why the 23 symbologies
    // come back.
    preferences::dictionnaire_parametres["polices_manu_popup_lister_par"] = "0";
    manu().import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_EQ(lignes().size(), 23);
    preferences::dictionnaire_parametres.clear();
}

TEST_F(VoletPolicesManu, ContextualMenuShowsTheFolderOfTheFontUnderThePointer) {
    place_police("ItfT96N", utilisateur() + "/Veldarix");
    maj_t_polices_actives();
    par_noms();
    clique("ItfT96N");
    // The menu is composed but not opened, so the test can read its entries without a modal loop.
    const std::unique_ptr<QMenu> menu = manu().menu_manuel_compose(polices_manu::depuis_liste);
    EXPECT_EQ(menu->actions().last()->text(), "Voir le dossier Veldarix utilisateur");
    // Each entry carries in its data the number that the handler acts on; passing it directly does
    // what a click would.
    manu().menu_manuel_traite(menu->actions().last()->data().toLongLong());
    // Opened folders are journaled with the prefix "ouvre:", and the filter sets aside the other
    // entries.
    EXPECT_THAT(ui.journal.filter("ouvre:"), ElementsAre("ouvre:" + utilisateur() + "/Veldarix"));
    EXPECT_EQ(manu().selection().nb_util_Veldarix, 1);
}

TEST_F(VoletPolicesManu, LayoutWalkthroughAndLinkToTheAutomaticPane) {
    csp_polices_manu& v = manu();
    EXPECT_EQ(v.label_selection_multiple()->text(), u"Pour sélectionner plusieurs polices, cliquez avec la "
                                                    u"touche « majuscule\u00a0» ou «\u00a0ctrl\u00a0» "
                                                    u"enfoncée");
    // The progress bar shows only while the engine works.
    EXPECT_TRUE(v.pb_polices()->isHidden());
    EXPECT_EQ(v.nombre_etapes(), 6);
    EXPECT_EQ(v.messages_formation()[4],
              u"Ce lien amène à l'onglet permettant de gérer automatiquement la police "
              u"utilisée par «\u00a0Créer\u00a0un\u00a0code-barres\u00a0».");
    // Ticking the menu entry does not by itself set the tool tips; the window's update call
    // applies it, here and when it is unticked.
    shell::menu_w_main::instance().menu_aide_contextuelle()->setChecked(true);
    w().maj_aide_contextuelle();
    // The contextual help reuses the walkthrough's text for the same control, so the two cannot
    // drift apart.
    EXPECT_EQ(v.lb_polices()->toolTip(), v.messages_formation()[2]);
    // The menu is a single shared instance, so the setting is put back for the tests that follow.
    shell::menu_w_main::instance().menu_aide_contextuelle()->setChecked(false);
    w().maj_aide_contextuelle();
    QTest::mouseClick(v.lien_actions_auto(), Qt::LeftButton);
    EXPECT_EQ(w().contenu_courant, shell::contenu::polices_auto);
}

// Damaged rows of the font library (a font cut short, which fontconfig would still list under its
// file's name, garbage, nothing) are told as failed installs and leave no file; the sound rows of the
// same library are installed.
TEST_F(VoletPolicesManu, DamagedFontsOfTheLibraryAreReportedAsFailedAndWriteNothing) {
    // Gets a sound font's bytes by having it placed in a side folder, outside the install folders,
    // and reading the file back. An unreadable file gives an empty array.
    const auto police = [this](const QString& nom) {
        place_police(nom, chemin("saines"));
        QFile fichier(chemin("saines/" + nom + ".ttf"));
        return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
    };
    // Kept aside because it serves twice: as a sound row, and for the length of the garbage row.
    const QByteArray codt48l = police("CodT48L");
    // Three kinds of damage: a font cut at 1000 bytes, garbage exactly as long as a real font so
    // that a length check alone would miss it, and an empty entry. The last two rows are sound.
    bibliotheque_de_lignes({{"CodT24L", police("CodT24L").left(1000)},
                            {"CodT30L", QByteArray(codt48l.size(), 'x')},
                            {"CodT36L", QByteArray()},
                            {"CodT48L", codt48l},
                            {"CodT60L", police("CodT60L")}});
    par_noms();
    clique("CodT24L");
    for (const char* nom : {"CodT30L", "CodT36L", "CodT48L", "CodT60L"})
        clique(nom, Qt::ControlModifier);
    // The damage does not show before the install: all five are listed and offered.
    actions({"Installer les 5 polices sélectionnées dans le dossier", "utilisateur"});
    // One message covers the whole batch: five asked, three refused, two installed.
    EXPECT_THAT(
        messages.montres,
        ElementsAre(u"Une erreur semble être survenue pendant l'installation de plusieurs polices !\n\n"
                    u"Seules 2 polices sur 5 semblent avoir été installées !"));
    // Hidden files are listed too, so a temporary file left behind under a dotted name would fail
    // the check.
    EXPECT_THAT(QDir(utilisateur()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
                ElementsAre("CodT48L.ttf", "CodT60L.ttf"));
    // A refused font keeps its old status, and a failure early in the batch does not stop the
    // sound fonts after it.
    for (const char* nom : {"CodT24L", "CodT30L", "CodT36L"})
        EXPECT_EQ(ligne(nom)->text(2), u"non installée") << nom;
    for (const char* nom : {"CodT48L", "CodT60L"})
        EXPECT_EQ(ligne(nom)->text(2), "dossier utilisateur") << nom;
    EXPECT_TRUE(tout_actif());
}

} // namespace veldarix::essais_polices
