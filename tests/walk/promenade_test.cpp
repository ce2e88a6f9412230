// A new user's walk through the whole program, in one running application: the start behind the
// splash, the self-training window switched on, a symbology chosen and its options set, one barcode
// made and copied, a file transcribed through its preview, an incremented file made, a column
// transcribed through the clipboard, a font installed and removed, the server set up and a test file
// run, the version pane; the self-training window followed on each pane; the quit. Each step leaves
// its picture, and the contact sheet gathers them.
#include "promenade.hpp"

#include "app/lancement.hpp"
#include "server/reglages_serveur.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/column/actions_colonne.hpp"
#include "ui/column/csp_trans_colonne.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/label_lien.hpp"
#include "ui/create/csp_creer_un.hpp"
#include "ui/file/csp_trans_fichier.hpp"
#include "ui/file/w_previsu_table.hpp"
#include "ui/fonts/volets/controles_polices.hpp"
#include "ui/fonts/volets/csp_polices_manu.hpp"
#include "ui/fonts/volets/liste_polices.hpp"
#include "ui/home/cp_accueil.hpp"
#include "ui/home/cp_formation_memo.hpp"
#include "ui/increment/csp_creer_fichier.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_details.hpp"
#include "ui/server_setup/cp_serveur_programmer.hpp"
#include "ui/server_setup/csp_serveur_parametrer.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/symbologies/csp_objectif_codage.hpp"
#include "ui/version/csp_version.hpp"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidgetItemIterator>

using namespace veldarix;
using namespace veldarix::promenade;
namespace contenu = shell::contenu;

namespace {

// A file that cannot be opened reads as empty text, so the content checks of the callers fail
// instead of the read itself.
QString lit(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? QString::fromUtf8(fichier.readAll()) : QString();
}

// A failed ASSERT leaves this helper, not the walk. The file is closed when fichier goes out of
// scope, so the bytes are written before the program is asked to read them.
void ecrit(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

// Finds a descendant by its Qt object name and type. A missing one is reported but still returned
// as null, and the callers use the pointer unchecked, so a renamed control must be renamed here
// too.
template <class T = QWidget> T* controle(QWidget& volet, const char* nom) {
    T* c = volet.findChild<T*>(QString::fromLatin1(nom));
    EXPECT_NE(c, nullptr) << nom;
    return c;
}

// Selects a row of a pop-up from the keyboard, as a user who tabs to it and moves through it.
void choisit(QComboBox* popup, const QString& texte) {
    // The loop below stops at the wanted text alone, so a text missing from the list would keep it
    // running; this check returns first. The match is exact, case included.
    ASSERT_NE(popup->findText(texte), -1) << texte.toStdString();
    popup->setFocus();
    QTest::keyClick(popup, Qt::Key_Home);
    while (popup->currentText() != texte)
        QTest::keyClick(popup, Qt::Key_Down);
}

// A box already checked is left alone, since a click would uncheck it. The click goes near the
// left edge, on the indicator, because the middle of a wide check box can lie beyond its label,
// where Qt ignores it.
void coche(QAbstractButton* c) {
    if (!c->isChecked())
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(8, c->height() / 2));
}

} // namespace

// The blocks depend on one another and on their order. Code 39 and the check character, chosen in
// the first two, decide the results expected from the file, the column and the server; the font
// installed for the single barcode is the one the automatic fonts pane must name later. Most
// blocks end with verifie_alertes, so an unexpected alert is reported near the step that raised
// it.
TEST_F(Promenade, UnNouvelUtilisateurParcourtToutLeProgramme) {
    // ---- The start: the about pane as splash, a click ends it, the welcome pane follows.
    const app::issue_demarrage issue = programme->demarre({});
    ASSERT_TRUE(issue.boucle_evenements);
    // w() dereferences this pointer without a test, so the walk has to stop here if there is no
    // main window.
    ASSERT_NE(shell::w_main::courante(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w()));
    photographie(w(), "demarrage", "Démarrage : le volet « À propos » pendant le lancement");
    clic(w().p_apropos);
    ASSERT_TRUE(test::attend([&] { return w().contenu_courant == contenu::accueil; }));
    photographie(w(), "accueil", "Le volet d'accueil au premier lancement");
    verifie_alertes();

    // ---- The self-training mode, as the welcome pane offers it; its window follows every pane from now on.
    clic(dynamic_cast<cp_accueil&>(*w().p_accueil).bt_formation());
    // The click was made in the pane, so the checked menu item shows that both follow the same
    // mode.
    EXPECT_TRUE(shell::menu_w_main::instance().menu_formation()->isChecked());
    photographie(w(), "accueil_autoformation_choisie", "Le volet d'accueil, le mode d'autoformation choisi");
    autoformation("accueil");

    {
        SCOPED_TRACE("the symbology");
        ASSERT_TRUE(choisit_menu({"Code-barres", "Choisir le codage des codes à barres"}));
        auto& codage = volet<csp_objectif_codage>(contenu::objectif_codage);
        autoformation("codage");
        // Down the list with the arrows, from EAN-13 to Code 39.
        while (codage.tf_codage() != "Code 39" && codage.indice_codage() < 30)
            clic(codage.bt_surf(), QPoint(7, 17));
        EXPECT_EQ(codage.tf_codage(), "Code 39");
        photographie(w(), "codage", "Le codage choisi : Code 39");
        // Its link to the options leaves the chooser, which commits the symbology.
        clic(codage.lien_objectif_options());
        ASSERT_TRUE(test::attend([&] { return w().contenu_courant == contenu::objectif_options; }));
        // The same number is expected again after the state of the program has been restored.
        EXPECT_EQ(transcription_partage::numero_codage_appli, 3);
        verifie_alertes();
    }
    {
        SCOPED_TRACE("the options");
        QWidget& options = *w().page(contenu::objectif_options);
        autoformation("options");
        // From here on results carry a Code 39 check character: the sum of the characters' values
        // modulo 43, itself written as a character.
        coche(controle<QAbstractButton>(options, "cb_controle"));
        photographie(w(), "options", "Les options : caractère de contrôle ajouté");
        verifie_alertes();
    }
    {
        SCOPED_TRACE("one barcode");
        ASSERT_TRUE(clique_onglet("Créer code-barres"));
        ASSERT_TRUE(test::attend([&] { return w().contenu_courant == contenu::creer_un; }));
        auto& creer = volet<csp_creer_un>(contenu::creer_un);
        autoformation("creer_un");
        tape(creer.tf_entree(), "WALK-29");
        clic(creer.bt_coder);
        ASSERT_TRUE(test::attend([] { return w_sortie_locale().isVisible(); }));
        photographie(w(), "creer_un", "Un code à barres créé : WALK-29");
        photographie(w_sortie_locale(), "sortie_texte", "La fenêtre de sortie, en texte");
        // Shown in its barcode font, which the output window offers to install first: for the user,
        // in Veldarix's own folder.
        EXPECT_FALSE(creer.police_courante_installee());
        // Answers an alert by the label of the button to press. The offer to install is accepted,
        // and any other alert during the installation gets OK.
        alertes.choix = [](const test::repondeur_alertes::alerte& a) {
            return a.texte.contains("vous devez d'abord installer la police") ? QStringLiteral("Installer")
                                                                              : QStringLiteral("OK");
        };
        {
            // chemin_menu has to exist before the click that opens the menu. Afterwards suivi
            // tells whether its items were found and picked.
            test::chemin_menu choix({"Installer la police en dossier Veldarix utilisateur"});
            clic(w_sortie_locale().cc_sortie()->cb_police_cb(), QPoint(8, 8));
            // Waits for the pane to be active again as well as for the font, so that the next
            // gesture does not reach a pane still at work.
            EXPECT_TRUE(test::attend([&] {
                return creer.police_courante_installee() && creer.interface_active();
            })) << creer.tf_police().toStdString();
            EXPECT_TRUE(choix.suivi);
        }
        // Drops the special answer, so that the alerts of later steps are no longer answered by
        // this rule.
        alertes.choix = {};
        EXPECT_TRUE(QFileInfo::exists(chemin("data/fonts/Veldarix/" + creer.tf_police() + ".ttf")))
            << creer.tf_police().toStdString();
        photographie(w_sortie_locale(), "sortie", "La fenêtre de sortie, dans la police C39T36L");
        // The details of the result, in their own window.
        clic(creer.cb_details, QPoint(8, creer.cb_details->height() / 2));
        ASSERT_TRUE(test::attend([] { return w_details::instance().isVisible(); }));
        photographie(w_details::instance(), "details", "La fenêtre des détails du code à barres");
        // The same box closes the window again; the wait that follows expects it hidden.
        clic(creer.cb_details, QPoint(8, creer.cb_details->height() / 2));
        EXPECT_TRUE(test::attend([] { return !w_details::instance().isVisible(); }));
        // Emptied first, so that the text compared below can only have come from the Copy command.
        QGuiApplication::clipboard()->clear();
        w().activateWindow();
        ASSERT_TRUE(choisit_menu({"Édition", "Copier"}));
        // Without this check, an empty drawing string would equal a clipboard left empty and a
        // copy that did nothing would pass.
        EXPECT_FALSE(dessin_code_barres::chaine_cb_a_dessiner.isEmpty());
        EXPECT_EQ(QGuiApplication::clipboard()->text(), dessin_code_barres::chaine_cb_a_dessiner);
        verifie_alertes({"vous devez d'abord installer la police"});
    }
    {
        SCOPED_TRACE("a file, with its preview");
        ASSERT_TRUE(choisit_menu({"Fichier", "Transcrire ou enrichir un fichier existant"}));
        auto& fichier = volet<csp_trans_fichier>(contenu::trans_fichier);
        autoformation("fichier");
        // Three records under a header, with the semicolon as separator and UTF-8 as encoding: the
        // pop-ups below must describe this same layout, for the source and for the result.
        ecrit(chemin("Documents/clients.csv"), "Référence;Client\nA-001;Alpha\nA-002;Bravo\nA-003;Charlie\n");
        choisit(controle<QComboBox>(fichier, "popup_delimiteur_origine"), "point-virgule (*.csv)");
        // The first column, which holds the references, is the one to code; the client names must
        // come through unchanged.
        tape(controle(fichier, "tf_numero_colonne"), "1");
        choisit(controle<QComboBox>(fichier, "popup_codage_origine"), "Unicode UTF-8");
        choisit(controle<QComboBox>(fichier, "popup_delimiteur_final"), "point-virgule (*.csv)");
        choisit(controle<QComboBox>(fichier, "popup_codage_final"), "Unicode UTF-8");
        coche(controle<QAbstractButton>(fichier, "cb_previsualiser"));
        photographie(w(), "fichier", "Transcrire un fichier : ses réglages");
        a_lire = chemin("Documents/clients.csv");
        clic(controle(fichier, "bt_transcrire"));
        w_previsu_table& previsu = fichier.previsualisation();
        // The button in the preview shows when the whole file can be transcribed, so it is awaited
        // before the path for saving is set and the button is clicked.
        ASSERT_TRUE(test::attend([&] { return previsu.bt_transcrire_tout()->isVisible(); }));
        photographie(previsu, "previsualisation", "La prévisualisation du fichier");
        a_enregistrer = chemin("Documents/clients_codes.csv");
        clic(previsu.bt_transcrire_tout());
        // The result is read only when the stage is idle, the worker has stopped and the pane
        // accepts input again; read sooner, the file could still be incomplete.
        ASSERT_TRUE(test::attend([&] {
            return fichier.stade() == stade_fichier::inactif && !fichier.jt_transcrire().run_en_cours() &&
                   fichier.interface_active();
        }));
        const QString resultat = lit(chemin("Documents/clients_codes.csv"));
        // The header's accented letter is no Code 39 character: its line says so, the others are coded.
        EXPECT_TRUE(resultat.contains("A-001;<*A-0014*>;Alpha")) << resultat.toStdString();
        photographie(w(), "fichier_fait", "Le fichier transcrit");
        verifie_alertes({"Transcription d'un fichier de données variables"});
    }
    {
        SCOPED_TRACE("an incremented file");
        ASSERT_TRUE(choisit_menu({"Fichier", "Créer un nouveau fichier de données variables"}));
        auto& creation = volet<csp_creer_fichier>(contenu::creer_fichier);
        autoformation("increment");
        // Fixed text, start, step and number of lines: 001 raised by 1 over 5 lines runs from
        // LOT-001 to LOT-005, and the two checks on the file look at both ends of that range.
        tape(controle(creation, "tf_gauche"), "LOT-");
        tape(controle(creation, "tf_variable"), "001");
        tape(controle(creation, "tf_increment"), "1");
        tape(controle(creation, "tf_nb_lignes"), "5");
        photographie(w(), "increment", "Créer un fichier incrémenté : LOT-001, 5 lignes");
        a_enregistrer = chemin("Documents/lots.txt");
        clic(controle(creation, "bt_creer"));
        // As for the transcribed file, the pane must be idle and its worker finished before the
        // file is read.
        ASSERT_TRUE(test::attend([&] {
            return creation.stade() == enum_stade_creer::inactif && !creation.jt_creer().run_en_cours() &&
                   creation.interface_active();
        }));
        const QString lots = lit(chemin("Documents/lots.txt"));
        EXPECT_TRUE(lots.startsWith("LOT-001")) << lots.toStdString();
        EXPECT_TRUE(lots.contains("LOT-005")) << lots.toStdString();
        verifie_alertes({"5 lignes ont été créées correctement"});
    }
    {
        SCOPED_TRACE("a column through the clipboard");
        ASSERT_TRUE(choisit_menu({"Code-barres", "Transcrire une colonne"}));
        auto& colonne = volet<csp_trans_colonne>(contenu::trans_colonne);
        autoformation("colonne");
        QGuiApplication::clipboard()->setText("B-100\nB-101\nB-102");
        // The order matters: the import takes the three lines from the clipboard, the
        // transcription codes them, and the export puts the result back over the text that was
        // there.
        for (const QString& action :
             {colonne::action::importer, colonne::action::transcrire, colonne::action::exporter}) {
            test::chemin_menu choix({action});
            QTest::mousePress(colonne.bt_action(), Qt::LeftButton);
            QTest::mouseRelease(colonne.bt_action(), Qt::LeftButton);
            EXPECT_TRUE(choix.suivi) << action.toStdString();
            // The three actions share one pane and one worker, so each has to finish before the
            // menu is opened for the next.
            EXPECT_TRUE(test::attend(
                [&] { return colonne.interface_active() && !colonne.jt_colonnes()->run_en_cours(); }));
        }
        // The text put in the clipboard had no asterisk, the start character of Code 39, so
        // finding one before B-100 shows that the coded column was exported and not the old text
        // left in place.
        EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("*B-100"))
            << QGuiApplication::clipboard()->text().toStdString();
        photographie(w(), "colonne", "Une colonne importée, transcrite et exportée");
        verifie_alertes();
    }
    {
        SCOPED_TRACE("a font installed and removed");
        ASSERT_TRUE(choisit_menu({"Gestion", "Gérer les polices manuellement"}));
        auto& manu = volet<csp_polices_manu>(contenu::polices_manu);
        autoformation("polices_manu");
        // Takes the second row by position, whatever its text is. With fewer rows the text would
        // be empty and choisit would normally stop at its own check.
        choisit(manu.popup_lister_par(), manu.popup_lister_par()->itemText(1));
        // Selects a font as a user would, by its name in the first column. It returns false when
        // the list has no such row, which lets the caller stop before it acts on another
        // selection.
        const auto clique_police = [&](const QString& nom) {
            for (QTreeWidgetItemIterator it(manu.lb_polices()); *it; ++it)
                if ((*it)->text(0) == nom) {
                    // The row is scrolled into view first, because its rectangle is relative to
                    // the viewport and a click outside the visible part would miss it.
                    manu.lb_polices()->scrollToItem(*it);
                    QTest::mouseClick(manu.lb_polices()->viewport(), Qt::LeftButton, {},
                                      manu.lb_polices()->visualItemRect(*it).center());
                    return true;
                }
            return false;
        };
        // The parameter chemin hides the fixture's function of that name inside this lambda: here
        // it is the path of menu items, not a file path.
        const auto action = [&](const QStringList& chemin) {
            test::chemin_menu choix(chemin);
            clic(manu.bt_actions_manu());
            EXPECT_TRUE(test::attend([&] { return choix.suivi && manu.interface_active(); }))
                << chemin.join(" > ").toStdString();
        };
        // This installation puts the file directly in the user's font folder, while C39T36L went
        // into the Veldarix folder below it. The same path is then used to see the file appear and
        // disappear.
        const QString police = chemin("data/fonts/CodT48L.ttf");
        ASSERT_TRUE(clique_police("CodT48L"));
        action({"Installer la police sélectionnée dans le dossier", "utilisateur"});
        EXPECT_TRUE(test::attend([&] { return QFileInfo::exists(police); }));
        photographie(w(), "police_installee", "La police CodT48L installée pour l'utilisateur");
        // Selected afresh before the removal, since the action applies to the selected font.
        ASSERT_TRUE(clique_police("CodT48L"));
        action({"Désinstaller la police sélectionnée"});
        EXPECT_TRUE(test::attend([&] { return !QFileInfo::exists(police); }));
        photographie(w(), "police_desinstallee", "La police CodT48L désinstallée");
        // The comparison respects case, so an alert that says "Désinstallation réalisée" would not
        // match this text and would be reported.
        verifie_alertes({"Installation réalisée"});

        ASSERT_TRUE(choisit_menu({"Gestion", "Gérer les polices automatiquement"}));
        autoformation("polices_auto");
        EXPECT_EQ(controle<QLineEdit>(*w().page(contenu::polices_auto), "tf_police_courante")->text(),
                  "C39T36L")
            << "the create-one pane's current font";
        photographie(w(), "polices_auto", "Gérer les polices automatiquement");
        verifie_alertes();
    }
    {
        SCOPED_TRACE("the server");
        ASSERT_TRUE(choisit_menu({"Serveur", "Paramétrer la fonction serveur"}));
        auto& parametrer = volet<serveur_programmer::csp_serveur_parametrer>(contenu::serveur_parametrer);
        autoformation("serveur_parametrer");
        QComboBox* erreurs = parametrer.popup_erreur_hors_transcription();
        choisit(erreurs, erreurs->itemText(0));
        // The settings file must exist as soon as the choice is made, without a separate command
        // to save.
        EXPECT_TRUE(QFileInfo::exists(chemin("config/Veldarix/") + serveur::nom_fichier_reglages));
        photographie(w(), "serveur_parametrer", "Paramétrer le serveur");

        ASSERT_TRUE(choisit_menu({"Serveur", "Programmer un client du serveur"}));
        auto& programmer = volet<serveur_programmer::cp_serveur_programmer>(contenu::serveur_programmer);
        autoformation("serveur_programmer");
        // Unlike tape(), this types without clearing the field, so anything already in it would
        // become part of the data to code.
        programmer.ta_info_a_coder()->setFocus();
        QTest::keyClicks(programmer.ta_info_a_coder(), "WALK-29");
        photographie(w(), "serveur_programmer", "Programmer un client du serveur");
        const QString instructions = chemin("Documents/essai.veldarix");
        // One path serves both dialogs: the example is saved there, then given back as the file to
        // test.
        a_enregistrer = instructions;
        {
            test::chemin_menu choix({"Obtenir un exemple de fichier d'instructions"});
            clic(programmer.bt_obtenir_exemples());
            EXPECT_TRUE(choix.suivi);
        }
        // The walk stops here if the example was not saved, because the next step runs that very
        // file.
        ASSERT_TRUE(QFileInfo::exists(instructions));
        a_lire = instructions;
        {
            test::chemin_menu choix({"Tester un fichier d'instructions"});
            clic(programmer.bt_obtenir_autres());
            EXPECT_TRUE(choix.suivi);
        }
        // The results are listed without a wait, so the test run must have finished by the time
        // the click returns. Exactly one result is expected, so no earlier step may leave one in
        // this folder.
        const QDir resultats(chemin("Documents/Veldarix_Server/Results"));
        const QStringList faits = resultats.entryList({"Result_*"}, QDir::Files);
        ASSERT_EQ(faits.size(), 1) << resultats.path().toStdString();
        // The last 1 is the check character: W 32, A 10, L 21, K 20, the hyphen 36, then 2 and 9
        // make 130, and 130 modulo 43 is 1.
        EXPECT_EQ(lit(resultats.filePath(faits.first())), "<*WALK-291*>")
            << "Code 39 with its check character";
        verifie_alertes({"Le fichier d'instructions a été enregistré", "a été exécuté avec succès"});
    }
    {
        SCOPED_TRACE("the version");
        ASSERT_TRUE(choisit_menu({"Gestion", "Vérifier la version de ce logiciel"}));
        auto& version = volet<csp_version>(contenu::version);
        autoformation("version");
        // The number comes from the reply that SetUp gave to the local site, and the wait leaves
        // time for the request to be answered. If that reply changes, this text has to change with
        // it.
        EXPECT_TRUE(test::attend([&] { return version.tf_version_disponible()->text() == "6.1"; }));
        photographie(w(), "version", "La version : la plus récente");
        verifie_alertes();
    }
    {
        SCOPED_TRACE("the state of the program, saved and restored");
        // With the self-training window on, the menu first explains on its own pane.
        ASSERT_TRUE(choisit_menu({"Fichier", "Enregistrer l'état du logiciel sous…"}));
        ASSERT_TRUE(test::attend([&] { return w().contenu_courant == contenu::formation_memo; }));
        auto& memo = dynamic_cast<cp_formation_memo&>(*w().page(contenu::formation_memo));
        photographie(w(), "memo", "Enregistrer l'état du logiciel");
        autoformation("memo");
        const QString etat = chemin("Documents/promenade.veldarix");
        // The saved state is read back from the same path below, so both halves of the round trip
        // use one file.
        a_enregistrer = etat;
        clic(memo.bt_enregistrer());
        EXPECT_TRUE(test::attend([&] { return QFileInfo::exists(etat); }));
        a_lire = etat;
        clic(memo.bt_restaurer());
        EXPECT_TRUE(test::attend([&] { return a_lire.isEmpty(); }));
        EXPECT_EQ(transcription_partage::numero_codage_appli, 3) << "Code 39 restored";
        verifie_alertes({"L'état du logiciel a été correctement enregistré", "a été totalement restauré"});
    }
    {
        SCOPED_TRACE("the about pane and the server's windows");
        ASSERT_TRUE(choisit_menu({"Aide", "À propos…"}));
        ASSERT_TRUE(test::attend([&] { return w().contenu_courant == contenu::apropos; }));
        photographie(w(), "apropos", "Le volet « À propos »");
        ASSERT_TRUE(choisit_menu({"Serveur", "Ouvrir l'historique des erreurs"}));
        QWidget* historique = nullptr;
        // The lambda keeps the window it finds in historique, so that the picture and the close
        // below act on the window that ended the wait.
        ASSERT_TRUE(test::attend([&] { return (historique = fenetre_montree_autre()) != nullptr; }));
        photographie(*historique, "historique_erreurs", "L'historique des erreurs du serveur");
        historique->close();
        ASSERT_TRUE(choisit_menu({"Serveur", "Ouvrir les dossiers du serveur"}));
        // Opening the folder goes through the handler set for "file" addresses, which records it
        // in bureau instead of starting a file manager.
        EXPECT_TRUE(test::attend([&] { return !bureau.ouvertes.isEmpty(); }));
        // value(0) gives an empty address if nothing was recorded, so a failed wait above does not
        // lead to a read past the end. The first address is the one compared, so an earlier step
        // that opened a page or folder would break this check.
        EXPECT_EQ(bureau.ouvertes.value(0).toLocalFile(), chemin("Documents/Veldarix_Server"));
        verifie_alertes();
    }
    {
        SCOPED_TRACE("the self-training mode left from the Help menu");
        // The menu item is a toggle: the mode was switched on from the welcome pane, and the same
        // choice here switches it off and hides its window.
        ASSERT_TRUE(choisit_menu({"Aide", "Mode d'autoformation"}));
        EXPECT_TRUE(test::attend([] { return !shell::w_formation().fenetre().isVisible(); }));
        EXPECT_FALSE(shell::menu_w_main::instance().menu_formation()->isChecked());
    }
    {
        SCOPED_TRACE("the quit");
        ASSERT_TRUE(choisit_menu({"Fichier", "Quitter"}));
        // The panes agree, the settings are written and the windows close; a quit agreed to ends the
        // program's main loop, or keeps it from being entered, as here.
        EXPECT_TRUE(test::attend([&] { return programme->quitte_acceptee(); }));
        // The main window may be destroyed or just hidden by the quit, and either counts as
        // closed. The pointer is tested first because it may be null by then.
        EXPECT_TRUE(test::attend(
            [] { return shell::w_main::courante() == nullptr || !shell::w_main::courante()->isVisible(); }));
        // Ends the program before the preferences are counted. TearDown calls termine() again, so
        // it has to accept a second call.
        programme->termine();
        EXPECT_TRUE(QDir(chemin("config/Veldarix")).entryList(QDir::Files).size() >= 2)
            << "the preferences written beside the server settings";
        verifie_alertes();
    }
}
