#pragma once
// Conversions between texts and the bytes of the five text encodings of data files.

#include "instantane/codage_octets.hpp"
#include "transcription/texte.hpp"

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace veldarix::codage {

// Appends the text in the encoding, as the UTF-16 version of ajoute_encode does.
void ajoute_encode(std::string& sortie, QStringView texte, encodage e);

// The text of the bytes. Invalid UTF-8 gives U+FFFD; a lone last byte of UTF-16 gives U+FFFD.
QString decode(std::string_view octets, encodage e);
// The same into the room of a text no one else shares, for a reader that decodes field after field.
void decode(std::string_view octets, encodage e, QString& cible);

// The text of a file path given as bytes, for a message: each byte that is not part of valid UTF-8 shows
// as "?".
QString chemin_affichable(std::string_view octets);

// The tag that data decoded from the encoding keep for the encoders: the 8-bit sets name theirs, the
// encoders then test the byte of each character; UTF-8 and UTF-16 give Unicode.
encodage_texte encodage_des_donnees(encodage e);

// The code points as UTF-16 units, each beyond the basic plane as a pair of surrogates: the count of the
// units, and the units written from sortie on (room for that count).
std::size_t taille_utf16(std::u32string_view points);
void ecrit_utf16(std::u32string_view points, char16_t* sortie);
void vers_utf16(std::u32string_view points, std::u16string& unites);

// The bytes with the two bytes of every pair swapped; an odd last byte stays as it is.
std::string inverse_utf16(std::string_view octets);

} // namespace veldarix::codage
