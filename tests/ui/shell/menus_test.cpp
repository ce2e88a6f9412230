// The main menu bar: its items, captions, shortcuts and auto-enabling; the handlers bound by name,
// shared by two windows; the Edit items carried out by a focused text field or by a pane's handler;
// and each action of the main window's menus, chosen from the menus and by their shortcuts.
#include "captures.hpp"
#include "foundation/preferences_liaisons.hpp"
#include "foundation/widgets/page_web.hpp"
#include "outils_shell.hpp"
#include "tests/support/annulation_en_deux_temps.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/shell/actions_serveur.hpp"
#include "ui/shell/contenus.hpp"
#include "ui/shell/fenetres_annexes.hpp"
#include "ui/shell/formation.hpp"
#include "ui/shell/menus/menu_w_main.hpp"
#include "ui/shell/menus/table_menus.hpp"
#include "ui/shell/page_provisoire.hpp"
#include "volets_essai.hpp"

#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>

using namespace veldarix;
using namespace veldarix::shell;

namespace {

// There is one menu bar object for the whole test program: a tick left on by one test is still
// there in the next, which is why the tests undo what they toggle.
menu_w_main& barre() {
    return menu_w_main::instance();
}

// Without an index, a name shared by several items gives the first in menu order; an unknown name
// gives a null pointer.
QAction* item(const char* nom, int index = -1) {
    return barre().item(QString::fromLatin1(nom), index);
}

// A choice from the menus: the update pass runs when a menu opens, then the item is triggered.
void choisit(QAction* action) {
    // Qt ignores a trigger on a disabled action, so without this pass an item left disabled
    // earlier would silently do nothing.
    barre().EnableMenuItems();
    action->trigger();
}
// Reaches only the first of the items that share a name; the second has to be passed as an action.
void choisit(const char* nom) {
    choisit(item(nom));
}

// Records the web addresses opened and the state-file dialogs asked for.
struct sorties_enregistrees {
    QStringList adresses;
    QStringList dialogues;
    // Puts recorders in place of the browser and the file dialogs, so the tests neither open a
    // page nor wait for an answer. The lambdas hold "this", so the object must stay where it was
    // built.
    sorties_enregistrees() {
        bibliotheque::definit_ouvreur_adresse([this](const QUrl& adresse) {
            adresses << adresse.toString();
            // Reports the address as opened.
            return true;
        });
        preferences::liaisons_application l;
        l.choisit_fichier_a_enregistrer = [this](const QString& nom) -> std::optional<QString> {
            dialogues << "enregistrer " + nom;
            // No value stands for a cancelled dialog: the request is recorded, but no state file
            // is written.
            return std::nullopt;
        };
        l.choisit_fichier_a_lire = [this](const QString&) -> std::optional<QString> {
            dialogues << QStringLiteral("lire");
            return std::nullopt;
        };
        preferences::installe_liaisons(std::move(l));
    }
    // Both sets of hooks point into this object, so they are replaced by empty ones before it
    // goes.
    ~sorties_enregistrees() {
        bibliotheque::definit_ouvreur_adresse({});
        preferences::installe_liaisons({});
    }
};

} // namespace

TEST(Menus, TableDesItems) {
    const QStringList titres = [] {
        QStringList t;
        for (QMenu* m : barre().menus()) {
            t << m->title();
        }
        return t;
    }();
    // The ampersand marks the keyboard mnemonic and is part of the text Qt returns, so it has to
    // appear in the expected titles and captions.
    EXPECT_EQ(titres, (QStringList{"&Fichier", "Édition", "Code-barres", "Serveur", "Gestion", "Aide"}));
    struct cas {
        const char* nom;
        const char* legende;
        const char* raccourci;
    };
    for (const cas& c :
         {cas{"menu_enregistrer_memo", "Enregistrer l'état du logiciel sous…", ""},
          cas{"menu_ouvrir_memo", "Restaurer un état enregistré du logiciel…", ""},
          cas{"menu_quitter", "&Quitter", "Ctrl+Q"}, cas{"EditCut", "Couper", "Ctrl+X"},
          cas{"EditCopy", "&Copier", "Ctrl+C"}, cas{"EditPaste", "Coller", "Ctrl+V"},
          cas{"EditClear", "Effacer", ""}, cas{"EditSelectAll", "Tout sélectionner", "Ctrl+A"},
          cas{"menu_formation", "Mode d'autoformation", "Ctrl+?"}, cas{"menu_apropos", "À propos…", "Ctrl+I"},
          cas{"menu_serveur_executer", "Exécuter un fichier d'instructions", ""}}) {
        QAction* a = item(c.nom);
        // Ends the test here if the item is missing, as the lines below use the pointer.
        ASSERT_NE(a, nullptr) << c.nom;
        EXPECT_EQ(a->text(), QString::fromUtf8(c.legende)) << c.nom;
        // An empty text gives an empty key sequence, so this also checks that an item has no
        // shortcut.
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.raccourci))) << c.nom;
    }
    // The caption must end with the single ellipsis character, not with three dots.
    EXPECT_EQ(item("menu_enregistrer_memo")->text().back(), QChar(0x2026));
    // Two items share each of two names; the separators named menu_separation carry 0 and 1.
    EXPECT_EQ(barre().items(QStringLiteral("menu_transcrire_fichier")).size(), 2u);
    EXPECT_EQ(barre().items(QStringLiteral("menu_creer_fichier")).size(), 2u);
    QMenu* fichier = barre().menus()[0];
    const QList<QAction*> lignes = fichier->actions();
    // The positions count the separators too: the first stands third in the File menu, the second
    // sixth.
    EXPECT_EQ(item("menu_separation", 0), lignes[2]);
    EXPECT_EQ(item("menu_separation", 1), lignes[5]);
    EXPECT_EQ(item("menu_transcrire_fichier"), lignes[0]) << "the first in menu order";
    EXPECT_EQ(item("inconnu"), nullptr);
    // Only two items carry a check mark.
    int cochables = 0;
    for (const ligne_menu& l : table_menus()) {
        // Looks each line up by name and index, so that items sharing a name are each counted
        // once; lines without an action are passed over. The two expected are self-training and
        // context help.
        if (QAction* a = item(l.nom, l.index); a != nullptr && a->isCheckable()) {
            ++cochables;
        }
    }
    EXPECT_EQ(cochables, 2);
}

TEST(Menus, ActivationAutomatiqueEtChampTexte) {
    test::fenetre_principale f;
    // The enabled state is worked out only when this pass runs, so it is called again after each
    // change of focus or selection before the items are examined.
    barre().EnableMenuItems();
    EXPECT_TRUE(item("menu_creer_unit")->isEnabled()) << "a handler is bound in the front window";
    EXPECT_TRUE(item("menu_quitter")->isEnabled());
    for (const char* edition : {"EditCut", "EditCopy", "EditPaste", "EditSelectAll", "EditClear"}) {
        EXPECT_FALSE(item(edition)->isEnabled()) << edition;
    }
    // A focused field enables the Edit items it can carry out, and carries them out.
    auto* champ = new QLineEdit(f.w.page(contenu::apropos));
    champ->setText(QStringLiteral("400638133393"));
    champ->show();
    champ->setFocus();
    // Focus arrives through the event loop, so the test waits for it; a pass run too early would
    // find no field to serve.
    QTRY_VERIFY(champ->hasFocus());
    barre().EnableMenuItems();
    EXPECT_TRUE(item("EditSelectAll")->isEnabled());
    // The field has text but no selection: there is something to select and nothing to copy yet.
    EXPECT_FALSE(item("EditCopy")->isEnabled());
    choisit("EditSelectAll");
    barre().EnableMenuItems();
    EXPECT_TRUE(item("EditCopy")->isEnabled());
    EXPECT_TRUE(item("EditClear")->isEnabled());
    choisit("EditCopy");
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("400638133393"));
    // Clears the selection made by Select All, hence the whole text, and leaves the clipboard
    // alone.
    choisit("EditClear");
    EXPECT_TRUE(champ->text().isEmpty());
    // Deleting the field takes it out of its parent page, so the window does not delete it a
    // second time.
    delete champ;
}

// Édition > Couper, Coller or Effacer after typing in one of the program's fields is undone alone, and
// Coller takes the clipboard's line ends as the field's own paste does.
TEST(Menus, LEditionDansUnChampSAnnuleSeule) {
    test::fenetre_principale f;
    const struct {
        const char* genre;
        std::function<QWidget*(QWidget*)> cree;
        // With 123 in the field, pasting 9, a Windows line end and 9 gives 12399 on one line,
        // where the break is dropped, and 1239, a line feed and 9 in the text area.
        std::string apres_collage;
    } champs[] = {
        {"une ligne", [](QWidget* page) { return new textfield_saisie(page); }, "12399"},
        {"zone", [](QWidget* page) { return new textarea_saisie(page); }, "1239\n9"},
    };
    for (const auto& c : champs) {
        for (const QString commande : {"EditCut", "EditPaste", "EditClear"}) {
            SCOPED_TRACE(std::string(c.genre) + ", " + commande.toStdString());
            // Set again at each turn because Cut replaces the clipboard's content, and Paste comes
            // after it.
            QApplication::clipboard()->setText(QStringLiteral("9\r\n9"));
            // A new field for each command starts with an empty undo history; it is destroyed at
            // the end of the turn, before the page that holds it.
            const std::unique_ptr<QWidget> champ(c.cree(f.w.page(contenu::apropos)));
            champ->show();
            champ->setFocus();
            QTRY_VERIFY(champ->hasFocus());
            test::verifie_annulation_en_deux_temps(*champ, [&] {
                if (commande != "EditPaste") {
                    // Shift+Left selects the last character, without which Cut and Clear would
                    // have nothing to act on. Paste is left without a selection, so it inserts at
                    // the cursor.
                    QTest::keyClick(champ.get(), Qt::Key_Left, Qt::ShiftModifier);
                }
                choisit(commande.toLatin1().constData());
                if (commande == "EditPaste") {
                    EXPECT_EQ(test::texte_du_champ(*champ).toStdString(), c.apres_collage);
                }
            });
        }
    }
}

TEST(Menus, GestionnaireDeVoletEtDeuxiemeFenetre) {
    test::fenetre_principale f;
    // The pane is brought to the front first, as its handlers are to serve the menus of the active
    // window.
    f.w.montrer(contenu::creer_un, 1);
    classe_page& volet = *f.w.page(contenu::creer_un);
    int copies = 0;
    // Binding a handler is not enough for Copy: unlike the items enabled by the mere presence of a
    // handler, it stays off until a pane's enabling callback turns it on.
    barre().AddMenuHandler(volet, QStringLiteral("EditCopy"), [&] {
        ++copies;
        return true;
    });
    bool selection = false;
    // Runs within each update pass. It only ever enables, and relies on the pass to have disabled
    // the item beforehand.
    barre().AddEnableMenuItems(volet, [&] {
        if (selection) {
            barre().EditCopy()->setEnabled(true);
        }
    });
    barre().EnableMenuItems();
    EXPECT_FALSE(item("EditCopy")->isEnabled()) << "auto-enabling is off for Copy";
    selection = true;
    barre().EnableMenuItems();
    EXPECT_TRUE(item("EditCopy")->isEnabled());
    // The shortcut works because the pass just above enabled Copy; Qt does not fire the shortcut
    // of a disabled action.
    QTest::keyClick(&f.w, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copies, 1) << "Ctrl+C reaches the pane's handler";

    // A second window showing the same menus, without handlers of its own (the table preview).
    QMainWindow apercu;
    barre().installe_dans(*apercu.menuBar());
    apercu.show();
    apercu.activateWindow();
    // The checks below depend on which window is in front, so the test stops if the preview does
    // not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&apercu));
    barre().EnableMenuItems();
    EXPECT_FALSE(item("menu_creer_unit")->isEnabled()) << "no handler in the front window";
    // Quit needs no handler in the front window, unlike the item that shows a content.
    EXPECT_TRUE(item("menu_quitter")->isEnabled());
    barre().menu_aide_contextuelle()->setChecked(true);
    // Read through the second bar: sixth menu, Help, second line. The tick was set through the
    // shared item.
    EXPECT_TRUE(apercu.menuBar()->actions()[5]->menu()->actions()[1]->isChecked()) << "the same check mark";
    // The item is shared by all the tests, so the tick is taken off again.
    barre().menu_aide_contextuelle()->setChecked(false);
}

TEST(Menus, ChaqueActionDuMenu) {
    test::volets_enregistres v;
    sorties_enregistrees s;
    int dossiers = 0;
    int historiques = 0;
    // Replaces the two server actions by counters. They refer to local variables, hence the
    // harmless pair installed at the end of the test.
    installe_actions_serveur({[&] { ++dossiers; }, [&] { ++historiques; }});
    test::fenetre_principale f;

    struct bascule {
        const char* nom;
        std::int64_t contenu;
    };
    // Every item is followed by a check of the content shown, so each step starts from another
    // content than the one it expects. Numbers 9, 10 and 13 are not reached from this list.
    for (const bascule& b : {bascule{"menu_objectif_codage", 0}, bascule{"menu_objectif_options", 1},
                             bascule{"menu_creer_unit", 2}, bascule{"menu_transcrire_colonne", 3},
                             bascule{"menu_transcrire_fichier", 4}, bascule{"menu_creer_fichier", 5},
                             bascule{"menu_serveur_parametrer", 6}, bascule{"menu_polices_manu", 7},
                             bascule{"menu_police_auto", 8}, bascule{"menu_version", 11},
                             bascule{"menu_serveur_programmer", 12}, bascule{"menu_apropos", 14}}) {
        choisit(b.nom);
        EXPECT_EQ(f.w.contenu_courant, b.contenu) << b.nom;
    }
    // The second item of each shared name runs the same handler.
    choisit(barre().items(QStringLiteral("menu_creer_fichier"))[1]);
    EXPECT_EQ(f.w.contenu_courant, 5);
    choisit(barre().items(QStringLiteral("menu_transcrire_fichier"))[1]);
    EXPECT_EQ(f.w.contenu_courant, 4);

    choisit("menu_serveur_dossiers");
    choisit("menu_serveur_erreurs");
    EXPECT_EQ(dossiers, 1);
    EXPECT_EQ(historiques, 1);
    choisit("menu_serveur_executer");
    EXPECT_EQ(v.r.executions, 1);
    // Still the 4 left by the file transcription item above.
    EXPECT_EQ(f.w.contenu_courant, 4) << "the test run leaves the content shown";
    choisit("menu_serveur_documentation");
    choisit("menu_documentation");
    // Both addresses are compared in order and whole, language parameter included; they go to the
    // recorder and nothing is opened.
    EXPECT_EQ(s.adresses, (QStringList{"https://veldarix.example/utiliser/serveur.html?lg=fr",
                                       "https://veldarix.example/utiliser.html?lg=fr"}));
    choisit("menu_ouvrir_memo");
    choisit("menu_enregistrer_memo");
    EXPECT_EQ(s.dialogues, (QStringList{"lire", "enregistrer etat"}));

    // Self-training on: the state memo pane instead of the save dialog; the toggles.
    choisit("menu_formation");
    EXPECT_TRUE(w_formation().fenetre().isVisible());
    EXPECT_TRUE(barre().menu_formation()->isChecked());
    // With self-training on, the same item shows a pane; the dialog count must therefore stay at
    // the two requests made above.
    choisit("menu_enregistrer_memo");
    EXPECT_EQ(f.w.contenu_courant, contenu::formation_memo);
    EXPECT_EQ(s.dialogues.size(), 2);
    // A second choice of the same item closes the window and takes the tick off, which also leaves
    // self-training off for the next tests.
    choisit("menu_formation");
    EXPECT_FALSE(w_formation().fenetre().isVisible());
    EXPECT_FALSE(barre().menu_formation()->isChecked());
    choisit("menu_aide_contextuelle");
    EXPECT_TRUE(barre().menu_aide_contextuelle()->isChecked());
    EXPECT_FALSE(f.w.page(0)->toolTip().isEmpty()) << "every pane shows its help";
    choisit("menu_aide_contextuelle");
    EXPECT_TRUE(f.w.page(0)->toolTip().isEmpty());
    // The counters are about to go out of scope, so the actions that refer to them are replaced.
    installe_actions_serveur({[] {}, [] {}});
}

TEST(Menus, RestaureAvantDeBasculer) {
    test::fenetre_principale f;
    f.w.showMinimized();
    // The minimised flag follows a window event, so it is waited for; otherwise the choice could
    // be made before the window knows its state.
    QTRY_VERIFY(f.w.minimisee);
    choisit("menu_creer_unit");
    // Checked without waiting: the window has to be restored by the time the menu choice returns.
    EXPECT_FALSE(f.w.minimisee);
    EXPECT_EQ(f.w.contenu_courant, 2);
}

TEST(Menus, Raccourcis) {
    test::fenetre_principale f;
    // Starts from content 2, so that reaching About can only come from the shortcut.
    f.w.montrer(2, 1);
    QTest::keyClick(&f.w, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(f.w.contenu_courant, contenu::apropos);
    // The question mark is sent with Shift as well, as on keyboards where it is a shifted key; the
    // item's shortcut is written Ctrl+? all the same.
    QTest::keyClick(&f.w, Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(w_formation().fenetre().isVisible()) << "Ctrl+? toggles the self-training window";
    // The self-training window is not part of the main window made here, so it is hidden
    // explicitly.
    w_formation().cacher();
}

TEST(Menus, ChaqueMenuEnImage) {
    test::fenetre_principale f;
    f.w.montrer(2, 1);
    // The names follow the order of the menu bar, one for each of its six menus; a menu added to
    // the bar needs its name here, or the index runs past the end.
    const char* noms[] = {"menu_fichier", "menu_edition", "menu_code_barres",
                          "menu_serveur", "menu_gestion", "menu_aide"};
    int i = 0;
    for (QMenu* menu : barre().menus()) {
        // Run before the menu is shown, so that the picture has the enabled and greyed items a
        // user would see.
        barre().EnableMenuItems();
        // popup() returns at once, unlike exec(), which would block the test until the menu
        // closes; hence the wait for it to be visible.
        menu->popup(f.w.mapToGlobal(QPoint(10, 20)));
        QTRY_VERIFY(menu->isVisible());
        EXPECT_TRUE(test::enregistre(*menu, QString::fromLatin1(noms[i++])));
        menu->close();
    }
}
