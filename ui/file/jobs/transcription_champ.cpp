#include "ui/file/jobs/transcription_champ.hpp"

namespace veldarix {

void vers_texte(QStringView champ, texte& donnee) {
    donnee.car.clear();
    const qsizetype n = champ.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = champ[i].unicode();
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(champ[i + 1].unicode())) {
            donnee.car.push_back(QChar::surrogateToUcs4(u, champ[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            donnee.car.push_back(U'\uFFFD');
        } else {
            donnee.car.push_back(u);
        }
    }
}

void vers_qstring(const std::u32string& texte_unicode, QString& cible) {
    // Written straight into the text's room: Qt's general conversion costs more than the transcription.
    qsizetype taille = 0;
    for (const char32_t c : texte_unicode)
        taille += c > 0xFFFF ? 2 : 1;
    cible.resize(taille);
    char16_t* sortie = reinterpret_cast<char16_t*>(cible.data());
    for (const char32_t c : texte_unicode) {
        if (c > 0xFFFF) {
            *sortie++ = QChar::highSurrogate(c);
            *sortie++ = QChar::lowSurrogate(c);
        } else {
            *sortie++ = static_cast<char16_t>(c);
        }
    }
}

QString vers_qstring(const std::u32string& texte_unicode) {
    QString texte;
    vers_qstring(texte_unicode, texte);
    return texte;
}

} // namespace veldarix
