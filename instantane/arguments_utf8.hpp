#pragma once
// The process's arguments as UTF-16 texts, without Qt.

#include <cstddef>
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
// The same with a leading U+FEFF kept: for a piece of an argument.
bool ajoute_utf8_tel_quel(std::string_view octets, std::u16string& texte);
// The same as code points, written over points.
bool lit_utf8_points_tel_quel(std::string_view octets, std::u32string& points);
// True when the bytes are well-formed UTF-8, as lit_utf8 reads them.
bool est_utf8(std::string_view octets);

// The process's arguments without the executable, as bytes, each without the U+FEFF that would open it.
class arguments_processus {
  public:
    arguments_processus(int argc, char** argv) : argv_(argv), nombre_(argc > 1 ? argc - 1 : 0) {}
    std::size_t size() const noexcept { return nombre_; }
    std::string_view operator[](std::size_t i) const noexcept;

  private:
    char** argv_;
    std::size_t nombre_;
};

} // namespace veldarix::instantane
