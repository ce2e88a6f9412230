#pragma once
// Reading typed Code 128 data: characters recognised whatever the text encoding of the datum, and
// the escape syntax by which typed data stands for control and function characters.

#include "transcription/texte.hpp"

#include <cstddef>
#include <string>

namespace veldarix::transcription_bibliotheque::c128 {

inline constexpr char32_t espace_insecable = 0xA0;
inline constexpr char32_t paragraphe = 0xA7; // "§", which begins an escape
inline constexpr char32_t car_fnc1 = 0xDC;   // "Ü"
inline constexpr char32_t car_fnc2 = 0xC5;   // "Å"
inline constexpr char32_t car_fnc3 = 0xC4;   // "Ä"
inline constexpr char32_t car_fnc4 = 0xD1;   // "Ñ"

char32_t reconnu_mac_roman(const veldarix::texte& d, std::size_t i);

// The character at index i as a Unicode code point, recognised through texte::code(), so that Mac
// Roman data and Unicode data holding the same characters read alike. Called for every character:
// ASCII and Unicode data need no table.
inline char32_t reconnu(const veldarix::texte& d, std::size_t i) {
    const char32_t c = d.car[i];
    return c < 0x80 || !d.est_mac_roman() ? c : reconnu_mac_roman(d, i);
}

enum class genre_element : unsigned char {
    caractere,        // one typed character; code is its Unicode code point
    controle,         // "§" and two digits 00 to 31; code is that control code
    fonction,         // "Ü", "Å", "Ä", "Ñ" or "§§1" to "§§4"; code is 1 to 4
    caractere_127,    // "§§7"; code is 127
    paragraphe_isole, // a "§" that begins no escape: invalid in every subset
};

// One symbol character of typed data, an escape joined into one.
struct element {
    genre_element genre;
    char32_t code;
    std::size_t longueur; // typed characters it takes: 1, or 3 for an escape
};

element lit_element(const veldarix::texte& d, std::size_t i);

// The legend shows nothing for a function or control character that is the first or the last symbol
// character of the data, and one space elsewhere. The element takes the typed characters i to
// i + longueur - 1 of n.
void ajoute_legende_regle(std::u32string& legende, std::size_t i, std::size_t longueur, std::size_t n);

// Labels in the data really encoded: "[FNC1]" to "[FNC4]", "[ASCII_00]" to "[ASCII_31]".
void ajoute_etiquette_fonction(std::u32string& reel, char32_t numero);
void ajoute_etiquette_controle(std::u32string& reel, char32_t code);

} // namespace veldarix::transcription_bibliotheque::c128
