#pragma once
// The module patterns of the standards, written out apart from the glyph tables, for the symbologies
// that no decoder here reads: N is a narrow element of one module, W a wide one of three, bars and
// spaces alternating from the first bar. Each takes the data really encoded.

#include <string>

std::string msi(const std::u32string& chiffres);
std::string deux_sur_cinq_industriel(const std::u32string& chiffres);
// Interleaved pairs, and a last odd digit in the bars alone (Code S, CIP HR).
std::string entrelace(const std::u32string& chiffres);
