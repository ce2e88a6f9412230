/*
 * Cuts typed Code 128 data into elements and writes the labels and spaces that stand for special
 * characters. lit_element looks at up to three characters, and its caller moves on by the length
 * returned. A "§" that begins no escape counts for one character, so what follows is read afresh.
 */
#include "transcription/c128_caracteres.hpp"

#include "transcription/mac_roman.hpp"

namespace veldarix::transcription_bibliotheque::c128 {
namespace {

bool est_chiffre(char32_t c) noexcept {
    return c >= U'0' && c <= U'9';
}

} // namespace

// The table takes one byte, so a code above 0xFF is returned as it is rather than cut down by the
// cast.
char32_t reconnu_mac_roman(const veldarix::texte& d, std::size_t i) {
    const char32_t c = d.code(i);
    return c > 0xFF ? c : veldarix::mac_roman::vers_unicode(static_cast<unsigned char>(c));
}

element lit_element(const veldarix::texte& d, std::size_t i) {
    const char32_t c = reconnu(d, i);
    switch (c) {
    case car_fnc1:
        return {genre_element::fonction, 1, 1};
    case car_fnc2:
        return {genre_element::fonction, 2, 1};
    case car_fnc3:
        return {genre_element::fonction, 3, 1};
    case car_fnc4:
        return {genre_element::fonction, 4, 1};
    case paragraphe:
        break;
    default:
        return {genre_element::caractere, c, 1};
    }
    const element isole{genre_element::paragraphe_isole, c, 1};
    if (d.size() - i < 3) {
        return isole;
    }
    const char32_t c1 = reconnu(d, i + 1);
    const char32_t c2 = reconnu(d, i + 2);
    if (c1 == paragraphe) {
        if (c2 >= U'1' && c2 <= U'4') {
            return {genre_element::fonction, c2 - U'0', 3};
        }
        if (c2 == U'7') {
            return {genre_element::caractere_127, 127, 3};
        }
        return isole;
    }
    // The first digit may be 4 but the numbers stop at 31: "§29" gives control code 29, while
    // "§32" falls through to the isolated "§".
    if (c1 >= U'0' && c1 <= U'4' && est_chiffre(c2)) {
        const char32_t numero = (c1 - U'0') * 10 + (c2 - U'0');
        if (numero <= 31) {
            return {genre_element::controle, numero, 3};
        }
    }
    return isole;
}

void ajoute_legende_regle(std::u32string& legende, std::size_t i, std::size_t longueur, std::size_t n) {
    if (i != 0 && i + longueur != n) {
        legende.push_back(U' ');
    }
}

void ajoute_etiquette_fonction(std::u32string& reel, char32_t numero) {
    reel.append(U"[FNC");
    reel.push_back(U'0' + numero);
    reel.push_back(U']');
}

// Writes two digits even for a small code: 5 gives "[ASCII_05]". Above 99 the first would no
// longer be a digit.
void ajoute_etiquette_controle(std::u32string& reel, char32_t code) {
    reel.append(U"[ASCII_");
    reel.push_back(U'0' + code / 10);
    reel.push_back(U'0' + code % 10);
    reel.push_back(U']');
}

} // namespace veldarix::transcription_bibliotheque::c128
