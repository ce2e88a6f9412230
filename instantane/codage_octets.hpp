#pragma once
// The five text encodings of data files and results, and the bytes of a UTF-16 text in each.

#include <cstdint>
#include <string>
#include <string_view>

namespace veldarix::codage {

enum class encodage { mac_roman, windows_latin_1, utf8, utf16_le, utf16_be };

// Appends the UTF-16 text in the encoding. A character that Mac OS Roman or Windows-1252 cannot hold
// becomes "?" (a character outside the basic plane counts once); in UTF-8 an unpaired surrogate
// becomes U+FFFD, in UTF-16 it is kept as it is. Mac OS Roman also takes U+0394 for its byte C6, as
// some converters map that byte to it.
void ajoute_encode(std::string& sortie, std::u16string_view texte, encodage e);

// Writes one byte per code point into octets, which has room for them all, when they are all ASCII and
// the encoding writes ASCII as its own bytes (UTF-8, Mac OS Roman, Windows-1252): the bytes ajoute_encode
// gives for their UTF-16 text. False otherwise, the bytes written then meaning nothing.
bool ecrit_ascii(std::u32string_view points, encodage e, char* octets);

// The byte-order mark of a server mark code: 3 UTF-8, 2 UTF-16 LE, -2 UTF-16 BE; none for the others.
std::string_view marque_ordre_octets(std::int64_t code_bom);

} // namespace veldarix::codage
