#pragma once
// Conversions between texts and the bytes of the five text encodings of data files.

#include "transcription/texte.hpp"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace veldarix::codage {

enum class encodage { mac_roman, windows_latin_1, utf8, utf16_le, utf16_be };

// Appends the text in the encoding. A character that Mac OS Roman or Windows-1252 cannot hold
// becomes "?" (a character outside the basic plane counts once); in UTF-8 an unpaired surrogate
// becomes U+FFFD, in UTF-16 it is kept as it is. Mac OS Roman also takes U+0394 for its byte C6, as
// some converters map that byte to it.
void ajoute_encode(std::string& sortie, QStringView texte, encodage e);

// The text of the bytes. Invalid UTF-8 gives U+FFFD; a lone last byte of UTF-16 gives U+FFFD.
QString decode(std::string_view octets, encodage e);
// The same into the room of a text no one else shares, for a reader that decodes field after field.
void decode(std::string_view octets, encodage e, QString& cible);

// The tag that data decoded from the encoding keep for the encoders: the 8-bit sets name theirs, the
// encoders then test the byte of each character; UTF-8 and UTF-16 give Unicode.
encodage_texte encodage_des_donnees(encodage e);

// The bytes with the two bytes of every pair swapped; an odd last byte stays as it is.
std::string inverse_utf16(std::string_view octets);

} // namespace veldarix::codage
