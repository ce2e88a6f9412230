#pragma once
// The clipboard content of an exported column, built row by row on the worker thread and written in
// one piece on the main thread: the printed rows as plain text (with its Mac Roman copy) or as one
// RTF or HTML document, then the marker flavour that names the export format. The RTF and HTML
// documents set every row in the barcode font at the body size, the rows in error in Arial 11 pt.

#include "foundation/sortie_html.hpp"
#include "foundation/sortie_rtf.hpp"
#include "ui/column/actions_colonne.hpp"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace veldarix::colonne {

// One flavour of the clipboard content: its MIME type and its data.
struct saveur_exportee {
    QString type_mime;
    QByteArray donnees;
    bool operator==(const saveur_exportee&) const = default;
};
using contenu_export = std::vector<saveur_exportee>;

// A row of the protected text format: between double quotes, its own quotes doubled so that a
// spreadsheet reads the row back whole; an empty row becomes one space. convertir_fins_de_ligne makes
// every line end one line feed first.
QString protege_texte(const QString& texte, bool convertir_fins_de_ligne);

class export_colonne {
  public:
    // The font name and the whole body size serve the RTF and HTML formats; the protection the text
    // format only.
    export_colonne(enum_formats format, bool protection_texte, const QString& police, std::int64_t corps);

    // The next printed row, and whether it is a row in error.
    void ajoute(const QString& a_imprimer, bool erreur);
    // The flavours of the rows added so far, in the order of writing, the marker last.
    contenu_export contenu() const;

  private:
    enum_formats format_;
    bool protection_;
    QStringList lignes_;
    std::optional<sortie_rtf> rtf_;
    std::optional<sortie_html> html_;
};

} // namespace veldarix::colonne
