#pragma once
// The HTML writer: turns font strings into an HTML document held in memory, for the clipboard and
// drags of one result (a styled paragraph for word processors, a one-cell table for spreadsheets)
// and for the export of a transcribed column (paragraphs or the rows of a one-column table). The
// barcode font and body size are given as CSS; the error lines of a column get Arial 11 pt.
//
// One writer per document, used by one thread; writers share nothing.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix {

class sortie_html {
  public:
    // Font name and body go into the CSS as they stand: callers pass a name that the program built,
    // never one typed by the user. The body is a whole number of points (corps_entier).
    sortie_html(const QString& police, std::int64_t corps);

    // The whole column document built from the lines added so far.
    QString resultat_colonne() const;

    // One result, a complete document with the font inline; the writer is left unchanged.
    QString creer_un_traitement_de_texte(const QString& texte) const;
    QString creer_un_tableur(const QString& texte) const;

    // One cell of a column, in the order of the cells, with the same form for the whole column;
    // erreur marks a failed transcription, set in Arial 11 pt.
    void ajoute_ligne_transcrire_colonne_paragraphes(const QString& texte, bool erreur);
    void ajoute_ligne_transcrire_colonne_tableau(const QString& texte, bool erreur);

  private:
    QString document_un_resultat(const QString& element) const;

    QStringList t_lignes;
    bool presence_erreur = false; // the style sheet then defines the class "er"
    bool tableau = false;         // the lines are then wrapped in a table
    QString police;
    QString corps;
};

} // namespace veldarix
