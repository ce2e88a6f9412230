/*
 * Turns UTF-16 text into bytes appended to the caller's string, with ajoute_encode choosing the
 * routine for the encoding. The two single-byte encodings share one loop that takes the character
 * lookup as a parameter, while UTF-8 and UTF-16 enlarge the string first and write through a
 * pointer. ecrit_ascii is a shortcut for code points, writing to a buffer the caller has sized.
 * Byte-order marks are looked up separately, as the encoders add none themselves.
 */
#include "instantane/codage_octets.hpp"

#include "transcription/mac_roman.hpp"
#include "transcription/windows_1252.hpp"

#include <cstring>

namespace veldarix::codage {
namespace {

bool est_haute(char32_t u) {
    return u >= 0xD800 && u <= 0xDBFF;
}
bool est_basse(char32_t u) {
    return u >= 0xDC00 && u <= 0xDFFF;
}

int octet_mac_roman(char32_t c) {
    return c == 0x0394 ? 0xC6 : mac_roman::depuis_unicode(c);
}

template <typename Table> void ajoute_8_bits(std::string& sortie, std::u16string_view texte, Table octet_de) {
    const std::size_t n = texte.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char16_t u = texte[i];
        if (u < 0x80) {
            sortie.push_back(static_cast<char>(u));
            continue;
        }
        if (est_haute(u) && i + 1 < n && est_basse(texte[i + 1])) {
            ++i; // one character outside the basic plane: one "?"
            sortie.push_back('?');
            continue;
        }
        // A negative result means the encoding has no byte for this unit; an unpaired surrogate is
        // looked up here too.
        const int octet = octet_de(u);
        sortie.push_back(octet < 0 ? '?' : static_cast<char>(octet));
    }
}

void ajoute_utf8(std::string& sortie, std::u16string_view texte) {
    // At most three bytes per UTF-16 unit; the text is written in place, then the rest cut off.
    const std::size_t n = texte.size();
    const std::size_t debut = sortie.size();
    sortie.resize(debut + n * 3);
    // Taken only after the resize, which may move the string's storage.
    char* o = sortie.data() + debut;
    const char16_t* u = texte.data();
    for (std::size_t i = 0; i < n; ++i) {
        // Four ASCII units at a time, the common case of data files.
        while (i + 4 <= n) {
            std::uint64_t quatre;
            std::memcpy(&quatre, u + i, sizeof quatre);
            // The mask is the same for each 16-bit unit, so host byte order does not matter: any
            // bit from 7 up, meaning a unit of 0x80 or more, sends the group to the slower path.
            if ((quatre & 0xFF80FF80FF80FF80ULL) != 0) {
                break;
            }
            o[0] = static_cast<char>(u[i]);
            o[1] = static_cast<char>(u[i + 1]);
            o[2] = static_cast<char>(u[i + 2]);
            o[3] = static_cast<char>(u[i + 3]);
            o += 4;
            i += 4;
        }
        if (i == n) {
            break;
        }
        char32_t c = u[i];
        if (c < 0x80) {
            *o++ = static_cast<char>(c);
            continue;
        }
        if (est_haute(c)) {
            if (i + 1 < n && est_basse(u[i + 1])) {
                // The increment consumes the low half too. For D83D DE00: 0x10000 + 0xF400 + 0x200
                // = 0x1F600.
                c = 0x10000 + ((c - 0xD800) << 10) + (u[++i] - 0xDC00);
            } else {
                c = 0xFFFD;
            }
        } else if (est_basse(c)) {
            c = 0xFFFD;
        }
        if (c < 0x800) {
            *o++ = static_cast<char>(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *o++ = static_cast<char>(0xE0 | (c >> 12));
            *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        } else { // four bytes for a surrogate pair: two units
            *o++ = static_cast<char>(0xF0 | (c >> 18));
            *o++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *o++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *o++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    sortie.resize(static_cast<std::size_t>(o - sortie.data()));
}

void ajoute_utf16(std::string& sortie, std::u16string_view texte, bool little_endian) {
    const std::size_t debut = sortie.size();
    sortie.resize(debut + texte.size() * 2);
    char* o = sortie.data() + debut;
    // Offset of the high byte in each pair, independent of the host's order: U+20AC is written AC
    // 20 in little-endian, 20 AC in big-endian.
    const int poids_fort = little_endian ? 1 : 0;
    for (const char16_t u : texte) {
        o[poids_fort] = static_cast<char>(u >> 8);
        o[1 - poids_fort] = static_cast<char>(u & 0xFF);
        o += 2;
    }
}

} // namespace

void ajoute_encode(std::string& sortie, std::u16string_view texte, encodage e) {
    switch (e) {
    case encodage::mac_roman:
        ajoute_8_bits(sortie, texte, octet_mac_roman);
        break;
    case encodage::windows_latin_1:
        ajoute_8_bits(sortie, texte, windows_1252::depuis_unicode);
        break;
    case encodage::utf8:
        ajoute_utf8(sortie, texte);
        break;
    case encodage::utf16_le:
        ajoute_utf16(sortie, texte, true);
        break;
    case encodage::utf16_be:
        ajoute_utf16(sortie, texte, false);
        break;
    }
}

bool ecrit_ascii(std::u32string_view points, encodage e, char* octets) {
    // Refused before anything is written: UTF-16 needs two bytes per character, and octets may
    // have room for only one.
    if (e == encodage::utf16_le || e == encodage::utf16_be) {
        return false;
    }
    // Copied and checked in one pass: font strings are short and nearly always ASCII.
    char32_t au_dela = 0;
    for (const char32_t point : points) {
        au_dela |= point;
        *octets++ = static_cast<char>(point);
    }
    // A bit above the low seven in any point survives the OR: 0x41 and 0xE9 give 0xE9, hence
    // false. An empty text gives true.
    return au_dela < 0x80;
}

std::string_view marque_ordre_octets(std::int64_t code_bom) {
    switch (code_bom) {
    case 3:
        // The views point at string literals, so they stay valid after the return.
        return {"\xEF\xBB\xBF", 3};
    case 2:
        return {"\xFF\xFE", 2};
    case -2:
        return {"\xFE\xFF", 2};
    default:
        return {};
    }
}

} // namespace veldarix::codage
