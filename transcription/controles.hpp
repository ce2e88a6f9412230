#pragma once
// Check-digit routines shared by several symbology families. A character array is a datum split
// into its characters; a routine reads the characters' codes through texte::code().

#include "transcription/texte.hpp"

#include <cstdint>
#include <string>

namespace veldarix::transcription_bibliotheque {

// GS1 mod-10 check digit (weights 3 and 1) of the first n digits, computed, or verified when the
// array holds n + 1, n + 3 or n + 6 characters. Returns 0, 2 (p := position of the first non-digit)
// or 4 (p := n + 1). On 0, controle receives the check digit and p is left alone.
std::int64_t ean_upc_calcule_verifie_checksum(const veldarix::texte& caracteres, std::u32string& controle,
                                              std::int64_t& p, std::int64_t n);

// Mod-11 check digit of CIP 7 and PZN over the code of length longueur starting at index debut.
// Verifies a typed check digit, or appends the computed one to the array. Returns 0, 1, 2, 4 or 5.
std::int64_t cip7_pzn_calcule_verifie_checksum(veldarix::texte& caracteres, std::u32string& controle,
                                               std::int64_t& p, std::int64_t debut, std::int64_t longueur);

// 2 of 5 mod-10 check digit (0 to 9) of the digits premier..dernier (inclusive), weight 3 on the last.
std::int64_t c25_checksum(const veldarix::texte& caracteres, std::int64_t premier, std::int64_t dernier);

} // namespace veldarix::transcription_bibliotheque
