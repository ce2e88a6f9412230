/*
 * Turns fields into the transcriber's code points and its results back into UTF-16, refilling
 * buffers the caller owns. Bytes take a single-pass shortcut when they are all ASCII, and
 * otherwise go through a decoded QString to the UTF-16 overload.
 */
#include "ui/file/jobs/transcription_champ.hpp"

#include "foundation/codage_texte.hpp"

namespace veldarix {

void vers_texte(QStringView champ, texte& donnee) {
    donnee.car.clear();
    const qsizetype n = champ.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = champ[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(champ[i + 1].unicode())) {
            // Two UTF-16 units make one code point, so the index also skips the second: D83D DE00
            // gives the single U+1F600.
            donnee.car.push_back(QChar::surrogateToUcs4(u, champ[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            donnee.car.push_back(U'\uFFFD');
        } else {
            donnee.car.push_back(u);
        }
    }
}

void vers_texte(std::string_view octets, codage::encodage encodage, texte& donnee, QString& dechiffre) {
    // ASCII bytes are the same characters in the 8-bit encodings and UTF-8.
    if (encodage != codage::encodage::utf16_le && encodage != codage::encodage::utf16_be) {
        donnee.car.resize(octets.size());
        char32_t* c = donnee.car.data();
        unsigned char ou = 0;
        for (const char octet : octets) {
            const auto o = static_cast<unsigned char>(octet);
            *c++ = o;
            ou |= o;
        }
        // The OR of the bytes stays below 0x80 only if none has its top bit set. A single 0xE9
        // fails the test, and the decoding then replaces the widened bytes already stored.
        if (ou < 0x80)
            return;
    }
    codage::decode(octets, encodage, dechiffre);
    vers_texte(dechiffre, donnee);
}

void vers_qstring(const std::u32string& texte_unicode, QString& cible) {
    // Written straight into the text's room: Qt's general conversion costs more than the transcription.
    cible.resize(static_cast<qsizetype>(codage::taille_utf16(texte_unicode)));
    codage::ecrit_utf16(texte_unicode, reinterpret_cast<char16_t*>(cible.data()));
}

QString vers_qstring(const std::u32string& texte_unicode) {
    QString texte;
    vers_qstring(texte_unicode, texte);
    return texte;
}

} // namespace veldarix
