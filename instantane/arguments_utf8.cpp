#include "instantane/arguments_utf8.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace veldarix::instantane {
namespace {

constexpr std::string_view marque = "\xEF\xBB\xBF";

std::string_view sans_marque(std::string_view octets) {
    return octets.starts_with(marque) ? octets.substr(marque.size()) : octets;
}

// Decodes well-formed UTF-8, writing its units from suite on when ecrit (UTF-16 units, or code points
// when unite is char32_t); false, where the decoding stopped, for malformed UTF-8 (surrogates, overlong
// forms and code points above U+10FFFF included).
template <bool ecrit, typename unite = char16_t> bool decode_utf8(std::string_view octets, unite*& suite) {
    const auto* o = reinterpret_cast<const unsigned char*>(octets.data());
    const std::size_t n = octets.size();
    std::size_t i = 0;
    while (i < n) {
        // ASCII, most of an argument, eight bytes at a time, then byte by byte.
        for (std::uint64_t huit; i + 8 <= n; i += 8) {
            std::memcpy(&huit, o + i, sizeof huit);
            if ((huit & 0x8080808080808080ULL) != 0) {
                break;
            }
            if constexpr (ecrit) {
                std::copy(o + i, o + i + 8, suite);
                suite += 8;
            }
        }
        for (; i < n && o[i] < 0x80; ++i) {
            if constexpr (ecrit) {
                *suite++ = o[i];
            }
        }
        if (i == n) {
            break;
        }
        const unsigned char tete = o[i];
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
        if constexpr (ecrit && sizeof(unite) == 4) {
            *suite++ = c;
        } else if constexpr (ecrit) {
            if (c >= 0x10000) {
                *suite++ = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                *suite++ = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                *suite++ = static_cast<char16_t>(c);
            }
        }
        i += longueur;
    }
    return true;
}

// Appends the decoded units (UTF-16 units or code points) of well-formed UTF-8 bytes to texte.
template <typename Texte> bool ajoute_decode(std::string_view octets, Texte& texte) {
    // One unit per byte at most: the room is made once, the units written in it, the rest cut off.
    const std::size_t debut = texte.size();
    texte.resize(debut + octets.size());
    auto* suite = texte.data() + debut;
    const bool bien_forme = decode_utf8<true>(octets, suite);
    texte.resize(static_cast<std::size_t>(suite - texte.data()));
    return bien_forme;
}

} // namespace

bool lit_utf8(std::string_view octets, std::u16string& texte) {
    texte.clear();
    return ajoute_utf8(octets, texte);
}

std::string_view arguments_processus::operator[](std::size_t i) const noexcept {
    return sans_marque(argv_[i + 1]);
}

bool ajoute_utf8(std::string_view octets, std::u16string& texte) {
    return ajoute_utf8_tel_quel(sans_marque(octets), texte);
}

bool ajoute_utf8_tel_quel(std::string_view octets, std::u16string& texte) {
    return ajoute_decode(octets, texte);
}

bool lit_utf8_points_tel_quel(std::string_view octets, std::u32string& points) {
    // Written over the room points already has, which a text read item after item seldom outgrows: no
    // filling of fresh room that the decoding would overwrite.
    if (points.size() < octets.size()) {
        points.resize(octets.size());
    }
    char32_t* suite = points.data();
    const bool bien_forme = decode_utf8<true>(octets, suite);
    points.resize(static_cast<std::size_t>(suite - points.data()));
    return bien_forme;
}

bool est_utf8(std::string_view octets) {
    char16_t* rien = nullptr;
    return decode_utf8<false>(octets, rien);
}

} // namespace veldarix::instantane
