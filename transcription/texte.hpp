#pragma once
// A datum with the text encoding it came in, and the UTF-8 conversions used at the edges.

#include <cstddef>
#include <string>
#include <string_view>

namespace veldarix {

enum class encodage_texte : unsigned char { unicode, mac_roman, windows_latin_1 };

// Characters are kept as Unicode code points whatever the encoding; code() gives what the
// encoders test: the byte of a character of Mac Roman or Windows Latin 1 data (an en dash is 208 in
// the one, 150 in the other), the Unicode code point otherwise. A character that the datum's 8-bit
// set cannot hold has no code there: it reads as U+FFFD, which no encoder accepts.
struct texte {
    std::u32string car;
    encodage_texte encodage = encodage_texte::unicode;

    std::size_t size() const noexcept { return car.size(); }
    bool empty() const noexcept { return car.empty(); }
    bool est_mac_roman() const noexcept { return encodage == encodage_texte::mac_roman; }
    char32_t code(std::size_t i) const noexcept;

    static texte depuis_utf8(std::string_view utf8, encodage_texte encodage = encodage_texte::unicode);
    bool operator==(const texte&) const = default;
};

// Invalid UTF-8 sequences become U+FFFD.
std::u32string depuis_utf8(std::string_view utf8);
std::string vers_utf8(std::u32string_view texte_unicode);

} // namespace veldarix
