// Reading the process number of a request.

#include "server/numero_process.hpp"

namespace veldarix::serveur {

// Reads blanks, a sign, then digits up to the first other character: " -12.5" gives -12 and "abc"
// gives 0.
std::int64_t numero_process(const QString& ligne) {
    qsizetype i = 0;
    while (i < ligne.size() && (ligne[i] == u' ' || ligne[i] == u'\t')) {
        ++i;
    }
    bool negatif = false;
    if (i < ligne.size() && (ligne[i] == u'-' || ligne[i] == u'+')) {
        negatif = ligne[i] == u'-';
        ++i;
    }
    std::int64_t valeur = 0;
    for (; i < ligne.size() && ligne[i] >= u'0' && ligne[i] <= u'9'; ++i) {
        valeur = valeur * 10 + (ligne[i].unicode() - u'0');
        // Checked at each digit, so valeur cannot overflow; leading zeros do not count:
        // "0000000007" gives 7.
        if (valeur > 999'999'999) {
            return 0;
        }
    }
    return negatif ? -valeur : valeur;
}

QString nom_fichier_resultat(std::int64_t numero) {
    return QStringLiteral("Result_%1.txt").arg(numero);
}

} // namespace veldarix::serveur
