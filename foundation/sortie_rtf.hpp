#pragma once
// The RTF writer: turns font strings into an RTF document held in memory, for the clipboard and
// drags of one result (a paragraph for word processors, a table row for spreadsheets) and for the
// export of a transcribed column (paragraphs or the rows of a one-column table). Ordinary lines are
// set in the barcode font at the body size; the error lines of a column in Arial 11 pt.
//
// One writer per document, used by one thread; writers share nothing, so the column pane's worker
// may build its document while the interface builds another.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix {

class sortie_rtf {
  public:
    // The font name goes into the font table as it stands: callers pass a name that the program
    // built, never one typed by the user. The body is a whole number of points (corps_entier).
    sortie_rtf(const QString& police, std::int64_t corps);

    // The whole document built from the lines added so far.
    QString resultat_colonne() const;

    // One result: appends its paragraph or its one-cell table row and returns the document.
    QString creer_un_traitement_de_texte(const QString& texte);
    QString creer_un_tableur(const QString& texte);

    // One cell of a column, in the order of the cells, with the same form for the whole column;
    // erreur marks a failed transcription, set in Arial 11 pt.
    void ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur);
    void ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur);

  private:
    // The font that the last column line left active; font and size are written only where it
    // changes.
    enum class enum_police_en_cours { aucune, police_cb, arial };

    // "\f0\fsN ": the barcode font at the body size.
    QString police_et_corps() const;
    // The prefix that switches to the font of the line, or nothing when that font is active.
    QString changement_de_police(bool erreur);

    QStringList t_lignes;
    bool presence_erreur = false;
    QString police;
    QString double_corps; // the argument of \fs, in half-points
    enum_police_en_cours police_en_cours = enum_police_en_cours::aucune;
};

} // namespace veldarix
