#include "instantane/arguments_utf8.hpp"

#include <algorithm>
#include <cstdint>

namespace veldarix::instantane {

bool lit_utf8(std::string_view octets, std::u16string& texte) {
    texte.clear();
    return ajoute_utf8(octets, texte);
}

bool ajoute_utf8(std::string_view octets, std::u16string& texte) {
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const std::size_t n = octets.size();
    std::size_t i = octets.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    // The ASCII bytes that open the argument, most often all of them, widened at once.
    std::size_t ascii = i;
    while (ascii < n && o[ascii] < 0x80) {
        ++ascii;
    }
    const std::size_t debut = texte.size();
    texte.resize(debut + (ascii - i));
    std::copy(o + i, o + ascii, texte.begin() + static_cast<std::ptrdiff_t>(debut));
    i = ascii;
    while (i < n) {
        const unsigned char tete = o[i];
        if (tete < 0x80) {
            texte.push_back(tete);
            ++i;
            continue;
        }
        // The length of the sequence, the bits of its first byte and the least value it may encode.
        std::size_t longueur = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (tete >= 0xC2 && tete <= 0xDF) {
            longueur = 2, c = tete & 0x1F, minimum = 0x80;
        } else if (tete >= 0xE0 && tete <= 0xEF) {
            longueur = 3, c = tete & 0x0F, minimum = 0x800;
        } else if (tete >= 0xF0 && tete <= 0xF4) {
            longueur = 4, c = tete & 0x07, minimum = 0x10000;
        } else {
            return false;
        }
        if (i + longueur > n) {
            return false;
        }
        for (std::size_t k = 1; k < longueur; ++k) {
            if ((o[i + k] & 0xC0) != 0x80) {
                return false;
            }
            c = (c << 6) | (o[i + k] & 0x3F);
        }
        if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            return false;
        }
        if (c >= 0x10000) {
            texte.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
            texte.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
        } else {
            texte.push_back(static_cast<char16_t>(c));
        }
        i += longueur;
    }
    return true;
}

} // namespace veldarix::instantane
