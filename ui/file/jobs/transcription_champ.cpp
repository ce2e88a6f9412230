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

QString vers_qstring(const std::u32string& texte_unicode) {
    return QString::fromUcs4(texte_unicode.data(), static_cast<qsizetype>(texte_unicode.size()));
}

} // namespace veldarix
