#pragma once
// Glyphs of the 2 of 5 fonts: the interleaved pair glyphs and the single-digit glyphs that end a Code S
// or CIP HR symbol. The check digit is c25_checksum (controles.hpp).

#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {

// Pair glyphs of elements 0 and 1, 2 and 3, ... of a digit array; an odd last element is left out.
// A pair holding a character other than "0" to "9" has no glyph and gives nothing.
chaine c25_entrelace(const texte& caracteres);

// Single-digit glyph of the first character of chiffre, or the empty string when it is not a digit.
chaine c25_caractereS(const chaine& chiffre);

} // namespace veldarix::transcription_bibliotheque
