#include "ui/increment/jobs/modele_ligne.hpp"

#include <array>

namespace veldarix {

namespace {

// Appends the value's digits, zero-padded to the width; one allocation for the whole line.
void ajoute_variable(QString& texte, std::uint64_t valeur, std::int64_t largeur) {
    std::array<char16_t, 20> chiffres{};
    std::int64_t n = 0;
    do {
        chiffres[static_cast<std::size_t>(n++)] = static_cast<char16_t>(u'0' + valeur % 10);
        valeur /= 10;
    } while (valeur != 0);
    for (std::int64_t i = n; i < largeur; ++i)
        texte += QChar(u'0');
    while (n > 0)
        texte += QChar(chiffres[static_cast<std::size_t>(--n)]);
}

} // namespace

QString modele_ligne::variable(std::uint64_t valeur) const {
    QString texte;
    ajoute_variable(texte, valeur, nb_chiffres_mini);
    return texte;
}

QString modele_ligne::chaine_a_coder(std::uint64_t valeur) const {
    QString texte;
    texte.reserve(gauche.size() + std::max<qsizetype>(nb_chiffres_mini, 20) + droite.size());
    texte += gauche;
    ajoute_variable(texte, valeur, nb_chiffres_mini);
    texte += droite;
    return texte;
}

donnees_a_coder donnees_saisies(const QString& gauche, const QString& variable, const QString& droite,
                                std::uint64_t increment, std::int64_t nb_lignes) {
    if (variable.isEmpty())
        return {};
    donnees_a_coder d{gauche + variable + droite, {}};
    if (increment != 0 && nb_lignes != 0) {
        const modele_ligne modele{gauche, droite, variable.size()};
        d.derniere = modele.chaine_a_coder(variable.toULongLong() +
                                           static_cast<std::uint64_t>(nb_lignes - 1) * increment);
    }
    return d;
}

} // namespace veldarix
