#pragma once
// What the column pane makes of a clipboard text: the import of one spreadsheet column (the
// tab-separated text that spreadsheets copy, where a cell holding a line end, a tab or a quote is
// wrapped in double quotes with its quotes doubled, and a tab outside quotes starts a second column),
// the text of the clipboard preview, and the text pasted into one cell. Characters, never bytes.
// No widget, no clipboard: the pane reads the clipboard on the main thread and hands the text over.

#include <QString>

#include <cstdint>
#include <functional>

namespace veldarix::colonne {

// How an import ended. A cancel keeps the rows already imported; the other three stop with a
// message (importe_colonne does not show it: see message_import).
enum class issue_import {
    complete,
    annulee,
    aucune_ligne,             // an empty text, or line ends only
    plusieurs_colonnes_debut, // a tab as the first character of a line
    plusieurs_colonnes_suite, // a tab outside quotes after other characters of a line
};

// What the import reports while it runs (worker thread).
struct suivi_import {
    // The user's cancel, looked at after every character.
    std::function<bool()> annule;
    // The progress of each of the two phases: fait characters of total.
    std::function<void(std::int64_t fait, std::int64_t total)> progression;
    // The end of the first phase (the examination of the text), and the start of the second (the
    // cells are cut), which follows unless the text held no line.
    std::function<void()> fin_examen;
    std::function<void()> debut_decoupe;
    // One row and the blank rows before it: blank rows are kept only in front of a later cell.
    std::function<void(std::int64_t vierges, QString cellule)> ajoute;
};

// Imports the text. Every line end becomes one carriage return inside the cells; trailing line ends
// add no row. The text is taken by value and rewritten in place.
issue_import importe_colonne(QString texte, const suivi_import& suivi);

// The message of an import that stopped with one (after the report heading); empty for the others.
QString message_import(issue_import issue);
// The message when the clipboard holds no text once the import reads it.
inline const QString message_sans_colonne = QStringLiteral("Le presse-papier ne contient pas de colonne !");

// The clipboard preview: the text without its trailing line ends (empty: nothing to show).
QString texte_apercu(const QString& texte);

// The text pasted into one cell: line ends made carriage returns, trailing ones dropped, and a cell
// copied from a spreadsheet in quoted form (first and last characters quotes) unquoted.
QString texte_colle_dans_cellule(const QString& texte);

// The text of the cell editor back into a cell: its line feeds made carriage returns.
QString texte_edite(const QString& saisie);
// A cell's text for the editor: its carriage returns made line feeds.
QString texte_a_editer(const QString& cellule);

} // namespace veldarix::colonne
