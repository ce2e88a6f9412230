#include "foundation/preferences_nombres.hpp"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace veldarix::preferences {

namespace {

// The ASCII run that can hold the leading number, without leading blanks or a "+".
std::string tete_numerique(QStringView texte) {
    qsizetype debut = 0;
    while (debut < texte.size() && (texte[debut] == u' ' || texte[debut] == u'\t'))
        ++debut;
    if (debut < texte.size() && texte[debut] == u'+')
        ++debut;
    std::string ascii;
    for (qsizetype i = debut; i < texte.size() && texte[i].unicode() < 0x80; ++i)
        ascii += static_cast<char>(texte[i].unicode());
    return ascii;
}

} // namespace

double lit_decimal(QStringView texte) {
    const std::string ascii = tete_numerique(texte);
    double valeur = 0;
    const auto erreur = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valeur).ec;
    // A number beyond the range of a double reads as no number, and so do "inf" and "nan": a state file
    // is outside input, and no setting means either.
    return erreur == std::errc() && std::isfinite(valeur) ? valeur : 0;
}

std::int64_t lit_entier(QStringView texte) {
    // Whole numbers are read exactly: beyond 2^53 a double would change them.
    const std::string ascii = tete_numerique(texte);
    std::int64_t entier = 0;
    const auto [fin, erreur] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), entier);
    const bool suite_decimale =
        fin != ascii.data() + ascii.size() && (*fin == '.' || *fin == 'e' || *fin == 'E');
    if (erreur == std::errc() && !suite_decimale)
        return entier;
    const double valeur = std::trunc(lit_decimal(texte));
    if (std::isnan(valeur))
        return 0;
    if (valeur >= 0x1p63)
        return std::numeric_limits<std::int64_t>::max();
    if (valeur < -0x1p63)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(valeur);
}

QString texte_decimal(double valeur) {
    char tampon[40];
    const auto resultat = std::to_chars(tampon, tampon + sizeof tampon, valeur);
    return QString::fromLatin1(tampon, resultat.ptr - tampon);
}

} // namespace veldarix::preferences
