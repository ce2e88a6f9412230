#pragma once
// The process's arguments as UTF-16 texts, without Qt.

#include <string>
#include <string_view>

namespace veldarix::instantane {

// The UTF-16 text of well-formed UTF-8 bytes, a leading U+FEFF dropped as Qt's decoder drops it (Qt reads
// the arguments of the windowed program and the server so); false for malformed UTF-8 (surrogates, overlong
// forms and code points above U+10FFFF included), which only Qt's decoder reads as the program has
// always read it.
bool lit_utf8(std::string_view octets, std::u16string& texte);
// The same, appended to texte.
bool ajoute_utf8(std::string_view octets, std::u16string& texte);

} // namespace veldarix::instantane
