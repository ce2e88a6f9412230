#pragma once
// The Codabar check character, apart from the encoder so that it can be checked on its own.

#include "transcription/texte.hpp"

#include <string>

namespace veldarix::transcription_bibliotheque {

// Mod-16 check character of Codabar characters (digits, "-$:/.+", A to D, a to d): the character
// whose value brings the sum of all values to a multiple of 16. Never a letter.
std::u32string codabar_calcule_checksum(const veldarix::texte& caracteres);

} // namespace veldarix::transcription_bibliotheque
