// The column pane in the main window, driven as a user drives it: its jobs through the action menu, the
// table and the error count at each stage (pictured), the busy state, the refusals of an import, the
// cell editor that transcribes a row again and exports the column again, the error navigation with its
// beeps, a change of symbology during a job, the quit during a job, the saved settings.
#include "outils_colonne.hpp"

#include "foundation/preferences_dictionnaire.hpp"
#include "ui/column/menus_colonne.hpp"
#include "ui/column/rapport_colonne.hpp"

#include <QElapsedTimer>

using namespace veldarix;
using namespace veldarix::test;
using namespace veldarix::colonne;
using enum enum_stade_colonne;

namespace {

// Twelve rows for Code 39, rows 4 and 9 in error (lower case), row 7 blank.
const QString douze_lignes = QStringLiteral("CODE1\r\nCODE2\r\nCODE3\r\nerreur\r\nCODE5\r\nCODE6\r\n\r\n"
                                            "CODE8\r\nminuscules\r\nCODE10\r\nCODE11\r\nCODE12\r\n");

QString texte_presse_papier() {
    return QGuiApplication::clipboard()->text();
}

// The private flavour holds the name of the exported format; the array is empty when the clipboard
// has no such flavour.
QByteArray marqueur() {
    return QGuiApplication::clipboard()->mimeData()->data("application/x-veldarix");
}

} // namespace

TEST(CspTransColonne, LesEtapesDUneColonne) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    EXPECT_EQ(v.modele()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Colonne à coder");
    EXPECT_FALSE(v.bt_erreurs()->isEnabled());
    EXPECT_TRUE(v.bt_annuler()->isHidden() && v.jt_colonnes()->isHidden() && v.label_mention()->isHidden());
    capture(f.w(), "01_vide");

    met_texte(douze_lignes);
    ASSERT_TRUE(f.action(action::importer));
    EXPECT_EQ(v.stade(), import_montre);
    EXPECT_EQ(v.modele()->rowCount(), 12);
    // Column 0 numbers the rows from 1 while the model counts from 0, so row 11 shows 12. Column 1
    // holds the imported text and columns 2 and 3 the result.
    EXPECT_EQ(f.cellule(11, 0), "12");
    EXPECT_EQ(f.cellule(3, 1), "erreur");
    EXPECT_TRUE(f.cellule(0, 2).isEmpty());
    EXPECT_TRUE(v.lb_colonnes()->selectionModel()->selectedRows().isEmpty());
    EXPECT_EQ(v.lb_colonnes()->columnWidth(0), 24 + 0) << "twelve rows need no wider number column";
    capture(f.w(), "02_importe");

    ASSERT_TRUE(f.action(action::transcrire));
    EXPECT_EQ(v.stade(), transcription_montree);
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "2");
    EXPECT_TRUE(v.bt_erreurs()->isEnabled());
    EXPECT_EQ(f.cellule(3, 3), "Erreur");
    // For a row in error, column 2 carries the message in the place where a valid row has its
    // encoded text. The blank row 6 leaves both result columns empty and is not counted as an
    // error.
    EXPECT_TRUE(f.cellule(3, 2).startsWith("Un caractère"));
    EXPECT_FALSE(f.cellule(0, 2).isEmpty());
    EXPECT_TRUE(f.cellule(6, 2).isEmpty() && f.cellule(6, 3).isEmpty());
    capture(f.w(), "03_transcrit");

    ASSERT_TRUE(f.action(action::exporter));
    EXPECT_EQ(v.stade(), export_montre);
    EXPECT_EQ(marqueur(), "format texte");
    const QStringList lignes = texte_presse_papier().split(u'\n');
    // Twelve pieces for twelve rows: the rows are joined by line feeds with none after the last,
    // which would give a thirteenth, empty piece.
    ASSERT_EQ(lignes.size(), 12);
    EXPECT_EQ(lignes[0], "\"" + f.cellule(0, 2) + "\"") << "protected by default";
    // The blank row still takes up a line, as a quoted space, so the exported rows stay level with
    // the imported ones.
    EXPECT_EQ(lignes[6], "\" \"");
    capture(f.w(), "04_exporte");

    // A picture of the pane at work: while the report of the chain is on screen.
    v.rapport_final = true;
    bool vu = false;
    f.messages.pendant_message = [&] {
        // The hook can run for more than one message; the exchange lets the checks and the picture
        // happen at the first one only.
        if (std::exchange(vu, true))
            return;
        EXPECT_FALSE(v.interface_active());
        EXPECT_FALSE(v.bt_annuler()->isHidden());
        EXPECT_TRUE(v.tf_nombre_erreurs()->isHidden());
        EXPECT_FALSE(v.lb_colonnes()->isEnabled());
        EXPECT_EQ(v.label_mention()->text(), "Export dans le presse-papier");
        capture(f.w(), "05_en_cours");
    };
    // The text is put back first because the clipboard now holds the pane's own export, which an
    // import refuses.
    met_texte(douze_lignes);
    ASSERT_TRUE(f.chaine_complete());
    // Without this line, a hook that never ran would leave its expectations unchecked and the test
    // would still pass.
    EXPECT_TRUE(vu);
    ASSERT_FALSE(f.messages.montres.isEmpty());
    EXPECT_TRUE(f.messages.montres.back().endsWith(
        QString::fromUtf16(u"12 lignes ont été importées puis transcrites puis exportées, dont\u00A0:\n"
                           u"- une a été détectée vierge\n- 2 ont été détectées en erreur de transcription")))
        << f.messages.montres.back().toStdString();
    EXPECT_TRUE(v.bt_annuler()->isHidden() && v.label_mention()->isHidden() && v.jt_colonnes()->isHidden());
}

TEST(CspTransColonne, ImportsRefuses) {
    fenetre_colonne f;
    ASSERT_TRUE(f.action(action::importer));
    // value(0) gives an empty string when no message was shown, so a missing refusal fails here
    // instead of reading past the end of the list.
    EXPECT_EQ(f.messages.montres.value(0), rapport_initie(action::importer) + message_sans_texte);

    met_texte("A\rB");
    ASSERT_TRUE(f.chaine_complete());
    // A lone carriage return separates rows too. The complete chain ends with an export, which
    // leaves on the clipboard the marker that the next import must recognise.
    EXPECT_EQ(f.volet().modele()->rowCount(), 2);
    // The pane's own export is not imported again, even beside its text; the table stays.
    ASSERT_TRUE(f.action(action::importer_transcrire));
    EXPECT_EQ(f.messages.montres.last(),
              rapport_initie(action::importer_transcrire) + message_export_veldarix);
    EXPECT_EQ(f.volet().modele()->rowCount(), 2);
    EXPECT_EQ(f.volet().stade(), export_montre);
}

TEST(CspTransColonne, UnImportSansLigneLaisseLeTableauVide) {
    fenetre_colonne f;
    f.volet().rapport_final = true;
    met_texte("\r\n\r\n");
    ASSERT_TRUE(f.action(action::importer));
    EXPECT_EQ(f.volet().stade(), vide);
    // The whole list is compared: the refusal is the only message, and no final report follows it
    // although rapport_final is on.
    EXPECT_EQ(f.messages.montres, QStringList{rapport_initie(action::importer) +
                                              "Le presse-papier ne contient aucune ligne de texte.\r\r"
                                              "L'importation est abandonnée !"});
    EXPECT_TRUE(f.volet().interface_active());
}

TEST(CspTransColonne, UneCelluleEditeeEstTranscriteEtExporteeDeNouveau) {
    fenetre_colonne f;
    met_texte(douze_lignes);
    ASSERT_TRUE(f.chaine_complete());
    csp_trans_colonne& v = f.volet();
    ASSERT_EQ(v.tf_nombre_erreurs()->text(), "2");

    {
        // The object that answers the editor is declared before the press, so that it is in place
        // when the menu entry opens the editor.
        edition_cellule edition("ERREUR");
        const QStringList menu = presse_table(v, 3, 1, item::editer);
        EXPECT_EQ(menu.first(), item::inspecter);
        EXPECT_EQ(edition.avant, "erreur");
        EXPECT_EQ(edition.invite, rapport_initie({}) + "Ligne n° 4, information à coder :");
    }
    // The export that follows an edit goes on after the press has returned; the clipboard and the
    // count are read only once it has ended.
    ASSERT_TRUE(f.attend_fin()) << "the export that follows";
    EXPECT_EQ(f.cellule(3, 1), "ERREUR");
    EXPECT_TRUE(f.cellule(3, 3).isEmpty());
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "1");
    // The list holds indices counted from 0: row 9 of the column is 8, and the corrected row 4,
    // index 3, has left the list.
    EXPECT_EQ(f.donnees().tableau_indices_erreurs, std::vector<std::int64_t>{8});
    EXPECT_EQ(texte_presse_papier().split(u'\n').value(3), "\"" + f.donnees().tableau_a_imprimer[3] + "\"")
        << "the clipboard holds the column exported again";

    // A valid row made invalid before the remaining error: the list stays ascending.
    {
        edition_cellule edition("a\nb");
        presse_table(v, 1, 1, item::editer);
    }
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(f.donnees().tableau_a_coder[1], "a\rb")
        << "the editor's line feed is kept as a carriage return";
    // Index 1 was found last but stands before 8, so the list follows the order of the rows and
    // not the order of the edits.
    EXPECT_EQ(f.donnees().tableau_indices_erreurs, (std::vector<std::int64_t>{1, 8}));
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "2");

    // The same text, or a cancelled editor: nothing changes, nothing is exported.
    QGuiApplication::clipboard()->setText("autre");
    {
        // This is the text the cell already holds. The clipboard was given a foreign text just
        // before, so that an unwanted export would show as an overwrite.
        edition_cellule edition("CODE1");
        presse_table(v, 0, 1, item::editer);
    }
    {
        // The second argument cancels the editor, so the new text must not reach the cell.
        edition_cellule edition("CHANGE", false);
        presse_table(v, 0, 1, item::editer);
    }
    EXPECT_EQ(f.cellule(0, 1), "CODE1");
    // Emptied: the row turns blank; the clipboard holds another text and is left alone.
    {
        edition_cellule edition("");
        presse_table(v, 0, 1, item::editer);
    }
    // There is no wait here, unlike after the first two edits: the pane must be free at once,
    // since no export is started.
    EXPECT_TRUE(f.volet().interface_active());
    EXPECT_TRUE(f.cellule(0, 2).isEmpty());
    // Row 7 was the one blank row; the emptied row 1 makes two.
    EXPECT_EQ(f.donnees().nbLignesTranscritesVierges, 2);
    EXPECT_EQ(texte_presse_papier(), "autre");
}

// "Éditer la cellule" opens with its text field holding the keyboard, the cell's text selected: the text
// the user types at once replaces it.
TEST(CspTransColonne, LEditeurDeCelluleSOuvreAuClavier) {
    fenetre_colonne f;
    met_texte(douze_lignes);
    ASSERT_TRUE(f.chaine_complete());
    QString clavier;
    quand_visible tape(w_alerte::instance(), [&clavier] {
        w_alerte& editeur = w_alerte::instance();
        // A failure is recorded but the lambda goes on: a fatal assertion would return from it
        // before the click below and leave the editor open.
        if (!QTest::qWaitFor([&editeur] { return editeur.focusWidget() == editeur.ta_texte(); }, 1000))
            ADD_FAILURE() << "the text field has not the keyboard";
        clavier = editeur.focusWidget() ? editeur.focusWidget()->metaObject()->className() : "no control";
        // The keys go to the window and not to the text field, so they land wherever the focus
        // really is. Nothing clears the field first: the cell reads exactly ERREUR only if the old
        // text was selected.
        for (const char t : {'E', 'R', 'R', 'E', 'U', 'R'})
            QTest::keyClick(editeur.windowHandle(), t);
        editeur.bt_un()->click();
    });
    presse_table(f.volet(), 3, 1, item::editer);
    ASSERT_TRUE(tape.fait());
    EXPECT_EQ(clavier.toStdString(), "QPlainTextEdit");
    ASSERT_TRUE(f.attend_fin());
    EXPECT_EQ(f.cellule(3, 1).toStdString(), "ERREUR");
    EXPECT_EQ(f.volet().tf_nombre_erreurs()->text().toStdString(), "1");
}

TEST(CspTransColonne, NavigationEntreLesErreurs) {
    fenetre_colonne f;
    met_texte(douze_lignes);
    ASSERT_TRUE(f.chaine_complete());
    csp_trans_colonne& v = f.volet();
    fleches_haut_bas& fleches = *v.bt_erreurs();
    // The control takes both directions, and the height of the click decides: two pixels from the
    // top means up, just above the bottom edge means down.
    const QPoint haut(fleches.width() / 2, 2);
    const QPoint bas(fleches.width() / 2, fleches.height() - 3);
    // Gives the first selected row, or -1 when nothing is selected.
    auto selection = [&v] {
        const auto lignes = v.lb_colonnes()->selectionModel()->selectedRows();
        return lignes.isEmpty() ? -1 : lignes.first().row();
    };

    QTest::mouseClick(&fleches, Qt::LeftButton, {}, bas);
    EXPECT_EQ(v.label_nombre_erreurs()->text(), "Erreur");
    // While navigating, the field shows the place among the errors and their total in lieu of the
    // count alone: 1/2 is row index 3, 2/2 is row index 8.
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "1/2");
    EXPECT_EQ(selection(), 3);
    capture(f.w(), "08_navigation");
    QTest::mouseClick(&fleches, Qt::LeftButton, {}, bas);
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "2/2");
    EXPECT_EQ(selection(), 8);
    EXPECT_EQ(f.messages.bips, 0);
    // The navigation does not wrap round: past the last error the selection stays on row 8 and the
    // beep is the only effect.
    QTest::mouseClick(&fleches, Qt::LeftButton, {}, bas);
    EXPECT_EQ(f.messages.bips, 1) << "no further error: a beep";
    EXPECT_EQ(selection(), 8);
    // The first click goes back from 2/2 to 1/2 without a sound; the second finds no earlier error
    // and adds the second beep.
    QTest::mouseClick(&fleches, Qt::LeftButton, {}, haut);
    QTest::mouseClick(&fleches, Qt::LeftButton, {}, haut);
    EXPECT_EQ(f.messages.bips, 2);
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "1/2");

    // A press in the table brings the count back.
    presse_table(v, 0, 0);
    EXPECT_EQ(v.label_nombre_erreurs()->text(), "Nombre d'erreurs");
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "2");
    // The press also drops the selection and the place in the list, so the next arrow starts
    // afresh instead of continuing from 1/2.
    EXPECT_EQ(selection(), -1);
    // Up first: the last error.
    QTest::mouseClick(&fleches, Qt::LeftButton, {}, haut);
    EXPECT_EQ(v.tf_nombre_erreurs()->text(), "2/2");
}

// The rows that one firing adds are laid out by the view only later: a job whose last firing adds rows
// must still end with the last row in sight, however many firings brought the rows in.
TEST(CspTransColonne, LaDerniereLigneEstEnVueALaFinDuTravail) {
    struct cas {
        QString action;
        int lignes;
    };
    const cas table[] = {
        {action::importer, 50},
        {action::importer, 300},
        {action::importer, 5000},
        {action::importer_transcrire, 300},
        {action::importer_transcrire_exporter, 300},
    };
    for (const cas& c : table) {
        SCOPED_TRACE(c.action.toStdString() + ", " + std::to_string(c.lignes) + " rows");
        fenetre_colonne f;
        f.volet().actions_multiples = true;
        QStringList lignes;
        for (int i = 1; i <= c.lignes; ++i)
            lignes << QString::number(i);
        // The join puts no line feed after the last number, so the column has exactly the number
        // of rows asked for.
        met_texte(lignes.join(u'\n'));
        ASSERT_TRUE(f.action(c.action));
        ASSERT_EQ(f.volet().modele()->rowCount(), c.lignes);
        const table_colonnes& t = *f.volet().lb_colonnes();
        const int derniere = c.lignes - 1;
        // The position is relative to the top of the viewport and negative for a row scrolled off
        // above it. The two bounds ask for the whole row: with a viewport 400 high and rows of 20,
        // it must lie between 0 and 380.
        const int haut = t.rowViewportPosition(derniere);
        EXPECT_GE(haut, 0) << "the view shows from row " << t.rowAt(0) + 1;
        EXPECT_LE(haut + t.rowHeight(derniere), t.viewport()->height());
        if (c.lignes == 300 && c.action == action::importer)
            capture(f.w(), "09_derniere_ligne_importee");
    }
}

TEST(CspTransColonne, UnChangementDeCodagePendantUnTravailAttendSaFin) {
    fenetre_colonne f;
    f.volet().rapport_final = true;
    met_texte(douze_lignes);
    bool pendant = false;
    f.messages.pendant_message = [&] {
        if (std::exchange(pendant, true))
            return;
        // The change is announced while the final report is on screen, when the job still counts
        // as running; clearing the rows now would take them from under it.
        f.w().maj_depuis(mot_maj::codage);
        EXPECT_EQ(f.donnees().tableau_a_imprimer.size(), 12u) << "the rows of the running job stay";
    };
    ASSERT_TRUE(f.chaine_complete());
    ASSERT_TRUE(pendant);
    const donnees_colonne d = f.donnees();
    EXPECT_EQ(d.stade, import_montre) << "the transcription is cleared once the job has ended";
    EXPECT_TRUE(d.tableau_a_imprimer.empty());
    // Only the result is dropped: the twelve imported rows stay and can be transcribed again under
    // the new symbology.
    EXPECT_EQ(d.tableau_a_coder.size(), 12u);
    EXPECT_TRUE(f.cellule(0, 2).isEmpty());
    // The count is emptied rather than set to 0, which would claim a transcription without errors.
    EXPECT_TRUE(f.volet().tf_nombre_erreurs()->text().isEmpty());
}

TEST(CspTransColonne, QuitterPendantUnTravail) {
    fenetre_colonne f;
    f.volet().rapport_final = true;
    met_texte(douze_lignes);
    QElapsedTimer chrono;
    bool accepte = false;
    f.messages.pendant_message = [&] {
        // Starting the timer also serves as the signal that the message was reached: isValid()
        // stays false until then, and the wait below relies on it.
        chrono.start();
        accepte = f.volet().quitter();
    };
    f.volet().actions_multiples = true;
    // The menu choice is prepared before the mouse press that opens the menu.
    choix_menu choix(action::importer_transcrire);
    QTest::mousePress(f.volet().bt_action(), Qt::LeftButton);
    QTest::mouseRelease(f.volet().bt_action(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chrono.isValid(); }, 10000));
    EXPECT_TRUE(accepte);
    EXPECT_LT(chrono.elapsed(), 2000);
    EXPECT_FALSE(f.volet().jt_colonnes()->run_en_cours()) << "the worker has been joined";
}

TEST(CspTransColonne, ReglagesEnregistres) {
    fenetre_colonne f;
    csp_trans_colonne& v = f.volet();
    auto& dico = preferences::dictionnaire_parametres;
    v.actions_multiples = true;
    v.popup_format()->setCurrentIndex(4);
    dico.clear();
    v.import_export_parametres(contexte_parametres::init, direction_parametres::exporte);
    // The whole dictionary is compared, so an extra key fails as well. It is shared by the
    // program, hence the clear() before each export. Toggles are stored as True or False and the
    // format as its row in the pop-up.
    EXPECT_EQ(dico, (preferences::dictionnaire{{"transcription_colonne_actions_multiples", "True"},
                                               {"transcription_colonne_rapport_final", "False"},
                                               {"transcription_colonne_popup_format", "4"}}));
    dico.clear();
    v.import_export_parametres(contexte_parametres::etat, direction_parametres::exporte);
    EXPECT_EQ(dico, (preferences::dictionnaire{{"transcription_colonne_popup_format", "4"}}));

    // A state file sets the format row only; its area follows.
    v.popup_format()->setCurrentIndex(0);
    // The toggle is turned on so that the import below can be seen to leave it alone.
    v.rapport_final = true;
    v.import_export_parametres(contexte_parametres::etat, direction_parametres::importe);
    EXPECT_EQ(v.popup_format()->currentText(), "HTML tableau");
    EXPECT_TRUE(v.rapport_final);
    // Row 4 is an HTML format: the font link applies to it and the text protection does not, so
    // one shows and the other hides.
    EXPECT_FALSE(v.lien_police_corps()->isHidden());
    EXPECT_TRUE(v.popup_protection_texte()->isHidden());

    // The preferences file without the toggles turns them off; a row out of the pop-up is ignored.
    dico = {{"transcription_colonne_popup_format", "7"}};
    v.import_export_parametres(contexte_parametres::init, direction_parametres::importe);
    EXPECT_FALSE(v.actions_multiples);
    EXPECT_FALSE(v.rapport_final);
    // The stored 7 lies outside the five rows, 0 to 4, so the pop-up keeps the 4 it had.
    EXPECT_EQ(v.popup_format()->currentIndex(), 4);
    // The dictionary outlives the test, so it is left empty for whatever runs next in the process.
    dico.clear();
}
