#include "foundation/codage_texte.hpp"

#include "transcription/mac_roman.hpp"
#include "transcription/windows_1252.hpp"

#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>

namespace veldarix::codage {
namespace {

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
    // The common case of data files, plain ASCII, is widened in place; the rest goes through Qt's decoder,
    // told to keep a leading U+FEFF: the bytes are a field or a line, and only a file's first bytes can be
    // a mark (its reader takes it off before).
    for (const char o : octets) {
        if (static_cast<unsigned char>(o) >= 0x80) {
            QStringDecoder decodeur(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
            cible = decodeur(QByteArrayView(octets.data(), static_cast<qsizetype>(octets.size())));
            return;
        }
    }
    cible.resize(static_cast<qsizetype>(octets.size()));
    std::copy(octets.begin(), octets.end(), reinterpret_cast<char16_t*>(cible.data()));
}

} // namespace

void ajoute_encode(std::string& sortie, QStringView texte, encodage e) {
    ajoute_encode(sortie, std::u16string_view(texte.utf16(), static_cast<std::size_t>(texte.size())), e);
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

QString chemin_affichable(std::string_view octets) {
    // Each such byte becomes a null character, which no path holds, then "?". The decoder keeps a last
    // byte that may begin a sequence for what follows: a "/" after it, read and dropped, settles it.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInvalidToNull);
    QString texte = utf8(QByteArray(octets.data(), static_cast<qsizetype>(octets.size())) + '/');
    texte.chop(1);
    return texte.replace(QChar(u'\0'), QChar(u'?'));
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

std::size_t taille_utf16(std::u32string_view points) {
    std::size_t taille = 0;
    for (const char32_t c : points) {
        taille += c > 0xFFFF ? 2 : 1;
    }
    return taille;
}

void ecrit_utf16(std::u32string_view points, char16_t* sortie) {
    for (const char32_t c : points) {
        if (c > 0xFFFF) {
            *sortie++ = QChar::highSurrogate(c);
            *sortie++ = QChar::lowSurrogate(c);
        } else {
            *sortie++ = static_cast<char16_t>(c);
        }
    }
}

void vers_utf16(std::u32string_view points, std::u16string& unites) {
    unites.resize(taille_utf16(points));
    ecrit_utf16(points, unites.data());
}

std::string inverse_utf16(std::string_view octets) {
    std::string resultat(octets);
    for (std::size_t i = 0; i + 1 < resultat.size(); i += 2) {
        std::swap(resultat[i], resultat[i + 1]);
    }
    return resultat;
}

} // namespace veldarix::codage
