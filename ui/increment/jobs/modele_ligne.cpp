/*
 * Turns a serial number into the text of a line: left constant, zero-padded number, right
 * constant. chiffres_inverses splits the value into digits; largeur_variable uses it to size the
 * string and ecrit_variable to fill it, so both must agree on the width. donnees_saisies applies
 * the same model to the typed fields to show the first and last data.
 */
#include "ui/increment/jobs/modele_ligne.hpp"

#include <algorithm>
#include <array>

namespace veldarix {

namespace {

// The value's digits, last first; their count.
std::size_t chiffres_inverses(std::uint64_t valeur, std::array<char16_t, 20>& chiffres) {
    std::size_t n = 0;
    // The test comes last so that 0 still gives one digit. Twenty places hold the largest 64-bit
    // value, 18446744073709551615.
    do {
        chiffres[n++] = static_cast<char16_t>(u'0' + valeur % 10);
        valeur /= 10;
    } while (valeur != 0);
    return n;
}

// Writes the value zero-padded to the width at the given place; returns the place after it.
char16_t* ecrit_variable(char16_t* sortie, std::uint64_t valeur, std::int64_t largeur) {
    std::array<char16_t, 20> chiffres{};
    auto n = static_cast<std::int64_t>(chiffres_inverses(valeur, chiffres));
    // The width is a minimum: with 4, 7 becomes 0007 while 12345 keeps its five digits.
    for (std::int64_t i = n; i < largeur; ++i)
        *sortie++ = u'0';
    while (n > 0)
        *sortie++ = chiffres[static_cast<std::size_t>(--n)];
    return sortie;
}

qsizetype largeur_variable(std::uint64_t valeur, std::int64_t nb_chiffres_mini) {
    std::array<char16_t, 20> chiffres{};
    return static_cast<qsizetype>(std::max<std::int64_t>(
        static_cast<std::int64_t>(chiffres_inverses(valeur, chiffres)), nb_chiffres_mini));
}

} // namespace

QString modele_ligne::variable(std::uint64_t valeur) const {
    QString texte(largeur_variable(valeur, nb_chiffres_mini), Qt::Uninitialized);
    ecrit_variable(reinterpret_cast<char16_t*>(texte.data()), valeur, nb_chiffres_mini);
    return texte;
}

void modele_ligne::chaine_a_coder(std::uint64_t valeur, QString& cible) const {
    // The exact size is set first because the writes below check no bounds.
    cible.resize(gauche.size() + largeur_variable(valeur, nb_chiffres_mini) + droite.size());
    char16_t* sortie = reinterpret_cast<char16_t*>(cible.data());
    sortie = std::copy_n(reinterpret_cast<const char16_t*>(gauche.constData()), gauche.size(), sortie);
    sortie = ecrit_variable(sortie, valeur, nb_chiffres_mini);
    std::copy_n(reinterpret_cast<const char16_t*>(droite.constData()), droite.size(), sortie);
}

QString modele_ligne::chaine_a_coder(std::uint64_t valeur) const {
    QString texte;
    chaine_a_coder(valeur, texte);
    return texte;
}

donnees_a_coder donnees_saisies(const QString& gauche, const QString& variable, const QString& droite,
                                std::uint64_t increment, std::int64_t nb_lignes) {
    if (variable.isEmpty())
        return {};
    donnees_a_coder d{gauche + variable + droite, {}};
    if (increment != 0 && nb_lignes != 0) {
        // The typed width, zeros included, becomes the minimum: 0098 with increment 5 and 3 lines
        // gives 98 + 2 * 5 = 108, shown as 0108.
        const modele_ligne modele{gauche, droite, variable.size()};
        d.derniere = modele.chaine_a_coder(variable.toULongLong() +
                                           static_cast<std::uint64_t>(nb_lignes - 1) * increment);
    }
    return d;
}

} // namespace veldarix
