#include "foundation/codage_texte.hpp"

#include "transcription/mac_roman.hpp"
#include "transcription/windows_1252.hpp"

#include <QtEndian>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace veldarix::codage {
namespace {

int octet_mac_roman(char32_t c) {
    return c == 0x0394 ? 0xC6 : mac_roman::depuis_unicode(c);
}

template <typename Table> void ajoute_8_bits(std::string& sortie, QStringView texte, Table octet_de) {
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = texte[i].unicode();
        if (u < 0x80) {
            sortie.push_back(static_cast<char>(u));
            continue;
        }
        if (QChar::isHighSurrogate(u) && i + 1 < n && texte[i + 1].isLowSurrogate()) {
            ++i; // one character outside the basic plane: one "?"
            sortie.push_back('?');
            continue;
        }
        const int octet = octet_de(u);
        sortie.push_back(octet < 0 ? '?' : static_cast<char>(octet));
    }
}

void ajoute_utf8(std::string& sortie, QStringView texte) {
    // At most three bytes per UTF-16 unit; the text is written in place, then the rest cut off.
    const qsizetype n = texte.size();
    const std::size_t debut = sortie.size();
    sortie.resize(debut + static_cast<std::size_t>(n) * 3);
    char* o = sortie.data() + debut;
    const char16_t* u = texte.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        // Four ASCII units at a time, the common case of data files.
        while (i + 4 <= n) {
            std::uint64_t quatre;
            std::memcpy(&quatre, u + i, sizeof quatre);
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
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(u[i + 1])) {
                c = QChar::surrogateToUcs4(static_cast<char16_t>(c), u[++i]);
            } else {
                c = 0xFFFD;
            }
        } else if (QChar::isLowSurrogate(c)) {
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

void ajoute_utf16(std::string& sortie, QStringView texte, bool little_endian) {
    const auto debut = sortie.size();
    sortie.resize(debut + static_cast<std::size_t>(texte.size()) * 2);
    if (little_endian) {
        qToLittleEndian<char16_t>(texte.utf16(), texte.size(), sortie.data() + debut);
    } else {
        qToBigEndian<char16_t>(texte.utf16(), texte.size(), sortie.data() + debut);
    }
}

template <typename Table> void decode_8_bits(std::string_view octets, Table vers_unicode, QString& cible) {
    cible.resize(static_cast<qsizetype>(octets.size()));
    QChar* sortie = cible.data();
    for (const char o : octets) {
        *sortie++ = QChar(static_cast<char16_t>(vers_unicode(static_cast<unsigned char>(o))));
    }
}

void decode_utf16(std::string_view octets, bool little_endian, QString& cible) {
    const auto unites = static_cast<qsizetype>(octets.size() / 2);
    const bool octet_isole = octets.size() % 2 != 0;
    cible.resize(unites + (octet_isole ? 1 : 0));
    if (little_endian) {
        qFromLittleEndian<char16_t>(octets.data(), unites, cible.data());
    } else {
        qFromBigEndian<char16_t>(octets.data(), unites, cible.data());
    }
    if (octet_isole) {
        cible[unites] = QChar::ReplacementCharacter;
    }
}

void decode_utf8(std::string_view octets, QString& cible) {
    // The common case of data files, plain ASCII, is widened in place; the rest goes through Qt.
    for (const char o : octets) {
        if (static_cast<unsigned char>(o) >= 0x80) {
            cible = QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
            return;
        }
    }
    cible.resize(static_cast<qsizetype>(octets.size()));
    std::copy(octets.begin(), octets.end(), reinterpret_cast<char16_t*>(cible.data()));
}

} // namespace

void ajoute_encode(std::string& sortie, QStringView texte, encodage e) {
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

void decode(std::string_view octets, encodage e, QString& cible) {
    switch (e) {
    case encodage::mac_roman:
        decode_8_bits(octets, mac_roman::vers_unicode, cible);
        break;
    case encodage::windows_latin_1:
        decode_8_bits(octets, windows_1252::vers_unicode, cible);
        break;
    case encodage::utf8:
        decode_utf8(octets, cible);
        break;
    case encodage::utf16_le:
        decode_utf16(octets, true, cible);
        break;
    case encodage::utf16_be:
        decode_utf16(octets, false, cible);
        break;
    }
}

QString decode(std::string_view octets, encodage e) {
    QString texte;
    decode(octets, e, texte);
    return texte;
}

encodage_texte encodage_des_donnees(encodage e) {
    switch (e) {
    case encodage::mac_roman:
        return encodage_texte::mac_roman;
    case encodage::windows_latin_1:
        return encodage_texte::windows_latin_1;
    default:
        return encodage_texte::unicode;
    }
}

std::string inverse_utf16(std::string_view octets) {
    std::string resultat(octets);
    for (std::size_t i = 0; i + 1 < resultat.size(); i += 2) {
        std::swap(resultat[i], resultat[i + 1]);
    }
    return resultat;
}

} // namespace veldarix::codage
