#pragma once
// A Code 128 decoder for the tests, written apart from the encoders: it reads a font string back to
// symbol values through the glyph rules of the font contract, recomputes the modulo-103 check, and
// turns the values back into characters by the subset rules of the Code 128 standard.

#include <optional>
#include <string>
#include <vector>

namespace veldarix::c128_test {

struct symbole_lu {
    bool reserves = false; // "ç" at both ends
    int depart = 0;        // 103, 104 or 105
    std::vector<int> valeurs;
    std::vector<bool> en_paires;    // the value was written with three check glyphs
    std::vector<bool> chiffre_seul; // the value was written with a single-digit glyph
    int controle = -1;
};

// Fails (nullopt) on any glyph outside the contract or a malformed string.
std::optional<symbole_lu> lit_glyphes(const std::u32string& chaine);

int controle_attendu(int depart, const std::vector<int>& valeurs);

// Characters of a symbol: ASCII 0 to 127, or fnc(1) to fnc(4).
constexpr int fnc(int n) {
    return -n;
}
// Fails on a value that has no meaning where it stands.
std::optional<std::vector<int>> decode_valeurs(int depart, const std::vector<int>& valeurs);

// The whole road: glyphs, check, characters. Fails when any step fails or the check is wrong.
std::optional<std::vector<int>> decode(const std::u32string& chaine);

// The characters as text: ASCII as such, FNC1 to FNC4 as "[FNC1]" to "[FNC4]".
std::u32string en_texte(const std::vector<int>& caracteres);

} // namespace veldarix::c128_test
