#pragma once
// The 2- and 5-digit add-ons of EAN-13, EAN-8, UPC-A, UPC-E and ISBN: a small second symbol whose
// digits are each in add-on set A or set B, the choice following the add-on's value.

#include <string>
#include <string_view>

namespace veldarix::transcription_bibliotheque {

// The add-on string for exactly two (or five) digits "0" to "9", which the caller has checked:
// "?", the digit glyphs separated by "@", then ";" when the quiet-zone flag q is set.
std::u32string ean_upc_extension_deux(std::u32string_view chiffres, bool q);
std::u32string ean_upc_extension_cinq(std::u32string_view chiffres, bool q);

// Appends the add-on string of two or five digits to a font string, as the builders above make it.
void ajoute_extension(std::u32string& f, std::u32string_view chiffres, bool q);

} // namespace veldarix::transcription_bibliotheque
