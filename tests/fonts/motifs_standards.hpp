#pragma once
// The module patterns of the public standards where no decoder here knows the symbology, written out
// apart from the glyph tables: N is a narrow element of one module, W a wide one of three. Each gives
// the pattern of the data really encoded, from the first bar to the last.

#include <string>
#include <vector>

std::string msi(const std::u32string& chiffres);
std::string deux_sur_cinq_industriel(const std::u32string& chiffres);
// Interleaved pairs, and a last odd digit in the bars alone (Code S, CIP HR).
std::string entrelace(const std::u32string& chiffres);

// The pattern as element widths in modules.
std::vector<int> largeurs_modules(const std::string& motif);
