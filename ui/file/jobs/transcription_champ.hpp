#pragma once
// The passage between the fields of a delimited file (Qt texts) and the transcriber's texts, made for a
// job that transcribes one field per record: the room of the datum and of the results is reused from
// one record to the next.
#include "foundation/codage_texte.hpp"
#include "transcription/texte.hpp"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace veldarix {

// The field as the transcriber's datum, in the given room; a lone surrogate becomes U+FFFD.
void vers_texte(QStringView champ, texte& donnee);
// The same from the field's bytes in the encoding of the file read, decoded as the reader decodes them
// (through the room of dechiffre, when they are not all ASCII).
void vers_texte(std::string_view octets, codage::encodage encodage, texte& donnee, QString& dechiffre);
// A result as a Qt text; the second form writes it into the room of a text no one else shares.
QString vers_qstring(const std::u32string& texte_unicode);
void vers_qstring(const std::u32string& texte_unicode, QString& cible);

} // namespace veldarix
