#pragma once
// The character map of the EAN and UPC fonts: which character of a font string draws which piece of
// the symbol. The encoders write these characters and the fonts draw them; the font generator has its
// own copy of the map (tools/fontgen/ean_upc.json), which a test of the font folder checks against
// this one. Every glyph is plain printable ASCII (35 to 126).
//
// A digit "0" to "9" becomes a glyph by adding its family's offset to the digit's character code:
//
//   family         offset             "0".."9"                 draws
//   chiffre        +0                 "0".."9"                 EAN font: EAN-13 leading digit with its left
//                                                              quiet zone. UPC font: a human-readable digit
//                                                              outside the guards
//   jeu_a          +17                "A".."J"                 number set A (odd parity)
//   jeu_b          +27                "K".."T"                 number set B (even parity)
//   jeu_c          +37                "U".."^"                 number set C (right half)
//   tete           -13 for 0..3,      "#$%&()*+,-"             EAN font: EAN-13 leading digit, no quiet
//                  -12 for 4..9       (39, the apostrophe,     zone. UPC font: UPC-A's first digit as its
//                                     is skipped)              first symbol character (set A)
//   controle_upc   +69                "uvwxyz{|}~"             UPC font: UPC-A's check digit as its last
//                                                              symbol character (set C)
//   extension_a    +49                "a".."j"                 an add-on digit in number set A
//   extension_b    +59                "k".."t"                 an add-on digit in number set B
//
// The same character means different pieces in the EAN font and in the UPC font for the families
// chiffre and tete; the other families and the literal glyphs below mean the same in both.

namespace veldarix::transcription_bibliotheque::ean_upc {

enum class famille : unsigned char {
    chiffre,
    jeu_a,
    jeu_b,
    jeu_c,
    tete,
    controle_upc,
    extension_a,
    extension_b
};

// The glyph of a digit character ("0" to "9") in a family. Defined for the ten digits only.
constexpr char32_t glyphe(char32_t chiffre, famille f) noexcept {
    switch (f) {
    case famille::chiffre:
        return chiffre;
    case famille::jeu_a:
        return chiffre + 17;
    case famille::jeu_b:
        return chiffre + 27;
    case famille::jeu_c:
        return chiffre + 37;
    case famille::tete:
        return chiffre <= U'3' ? chiffre - 13 : chiffre - 12;
    case famille::controle_upc:
        return chiffre + 69;
    case famille::extension_a:
        return chiffre + 49;
    case famille::extension_b:
        return chiffre + 59;
    }
    return chiffre;
}

// Guards, quiet zones and add-on marks.
inline constexpr char32_t garde_normale = U':';        // start guard; EAN end guard too
inline constexpr char32_t garde_centrale = U'=';       // centre guard of EAN-13, EAN-8, UPC-A
inline constexpr char32_t garde_fin_upc_a = U'.';      // UPC font: UPC-A end guard
inline constexpr char32_t garde_fin_upc_e = U'/';      // UPC font: UPC-E end guard
inline constexpr char32_t zone_calme_gauche = U'<';    // EAN font: left of EAN-8's start guard
inline constexpr char32_t zone_calme_droite = U'>';    // EAN font: right of the end guard, no add-on
inline constexpr char32_t debut_extension = U'?';      // gap after the main symbol and add-on start guard
inline constexpr char32_t separateur_extension = U'@'; // delineator between two add-on digits
inline constexpr char32_t zone_calme_extension = U';'; // quiet zone right of the add-on

} // namespace veldarix::transcription_bibliotheque::ean_upc
