/*
 * Converts between UTF-8 and Unicode code points, and maps a stored character back to the byte of
 * its 8-bit set. Nothing here reports an error: what cannot be represented becomes U+FFFD. The
 * encoding tag does not influence decoding; it is stored beside the text and consulted by code().
 */
#include "transcription/texte.hpp"

#include "transcription/mac_roman.hpp"
#include "transcription/windows_1252.hpp"

namespace veldarix {

char32_t texte::code(std::size_t i) const noexcept {
    // The index is not checked, so i must be below size().
    const char32_t c = car[i];
    if (encodage == encodage_texte::unicode || c < 0x80) {
        return c;
    }
    const int octet = encodage == encodage_texte::mac_roman ? mac_roman::depuis_unicode(c)
                                                            : windows_1252::depuis_unicode(c);
    return octet < 0 ? U'\uFFFD' : static_cast<char32_t>(octet);
}

texte texte::depuis_utf8(std::string_view utf8, encodage_texte encodage) {
    // The veldarix:: qualifier is needed: inside the member, the plain name would find this static
    // function and not the free decoder.
    return texte{veldarix::depuis_utf8(utf8), encodage};
}

std::u32string depuis_utf8(std::string_view utf8) {
    std::u32string resultat;
    resultat.reserve(utf8.size());
    const auto n = utf8.size();
    for (std::size_t i = 0; i < n;) {
        const auto octet = static_cast<unsigned char>(utf8[i]);
        int suite = 0;
        char32_t c = 0;
        char32_t minimum = 0;
        if (octet < 0x80) {
            resultat.push_back(octet);
            ++i;
            continue;
        } else if ((octet & 0xE0) == 0xC0) {
            suite = 1, c = octet & 0x1F, minimum = 0x80;
        } else if ((octet & 0xF0) == 0xE0) {
            suite = 2, c = octet & 0x0F, minimum = 0x800;
        } else if ((octet & 0xF8) == 0xF0) {
            suite = 3, c = octet & 0x07, minimum = 0x10000;
        } else {
            resultat.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        // A byte that is not a continuation ends the sequence without being consumed, so it is
        // decoded afresh. E2 82 AC gives U+20AC, while E2 82 41 gives U+FFFD and then "A".
        for (; j < n && j <= i + static_cast<std::size_t>(suite); ++j) {
            const auto o = static_cast<unsigned char>(utf8[j]);
            if ((o & 0xC0) != 0x80) {
                break;
            }
            c = (c << 6) | (o & 0x3F);
        }
        const bool complet = j == i + 1 + static_cast<std::size_t>(suite);
        // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80. Surrogates and
        // values above 0x10FFFF are refused too, each complete sequence giving a single U+FFFD.
        const bool valide = complet && c >= minimum && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
        resultat.push_back(valide ? c : U'\uFFFD');
        i = j;
    }
    return resultat;
}

std::string vers_utf8(std::u32string_view texte_unicode) {
    std::string resultat;
    resultat.reserve(texte_unicode.size());
    for (char32_t c : texte_unicode) {
        // Replacing these values first keeps the output valid UTF-8 and guarantees that four bytes
        // suffice below. The loop variable is a copy, so the input is unchanged.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            c = U'\uFFFD';
        }
        if (c < 0x80) {
            resultat.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            // The lead byte takes the bits above the low six: U+00E9 gives C3 A9.
            resultat.push_back(static_cast<char>(0xC0 | (c >> 6)));
            resultat.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            resultat.push_back(static_cast<char>(0xE0 | (c >> 12)));
            resultat.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            resultat.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            resultat.push_back(static_cast<char>(0xF0 | (c >> 18)));
            resultat.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            resultat.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            resultat.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return resultat;
}

} // namespace veldarix
