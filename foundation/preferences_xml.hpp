#pragma once
// The file format shared by the preferences file and the state files: one document element
// "veldarix", and under it one element per key whose only content is the value's text.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace veldarix::preferences {

// The document of preferences_dictionnaire's dictionary, UTF-8. It begins exactly with
// <?xml version="1.0" encoding="UTF-8"?><veldarix : the server recognises a state file by these
// bytes. Characters that XML 1.0 forbids are left out of the values, so the file always reads back;
// a key that is no XML name is left out (and traced) rather than making the whole file unreadable.
QByteArray cree_xml_depuis_dictionnaire_parametres();

// Writes the document into the file through a temporary file in the same folder, renamed into
// place once complete: a failed write leaves the earlier file whole. Shows nothing; false on failure.
bool exporte_xml(const QString& fichier);

// Read the entries into the dictionary (a key given twice keeps its later value). The result is the
// number of entries in the dictionary; 0 for a file that cannot be read, text that is not
// well-formed XML, or a document element without children; -1 for a document element of another
// name, which adds nothing.
std::int64_t importe_xml_depuis_fichier(const QString& fichier);
std::int64_t importe_xml_depuis_string(const QString& texte);

} // namespace veldarix::preferences
