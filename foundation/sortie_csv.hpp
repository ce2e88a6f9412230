#pragma once
// The CSV writer: the spreadsheet form of a font string as one CSV field, held in memory; the
// create-one pane hands it as the plain text of a copy or a drag towards a spreadsheet. It also
// joins such fields into a column, one a line.
//
// One writer per result or column, used by one thread; writers share nothing.

#include <QString>
#include <QStringList>

namespace veldarix {

class sortie_csv {
  public:
    // The text as one field, with no line end: unchanged, or between double quotes with every
    // inner double quote doubled when it holds a double quote, a line end (LF or CR), a comma or a
    // semicolon. The writer is left unchanged.
    QString creer_un_tableur(const QString& texte) const;

    // Appends the field of the text as one line of the column.
    void ajoute_ligne_transcrire_colonne_texte(const QString& texte);
    // The fields of the column joined by CR, nothing after the last; empty for no line.
    QString resultat_colonne() const;

  private:
    QStringList t_lignes;
};

} // namespace veldarix
