/*
 * Judges the text of a numeric field and returns a verdict, touching no widget and keeping no
 * state. The tests run in a fixed order, so a text with several defects gets the first verdict
 * that applies: a wrong character comes before too many digits, and that before too small a value.
 */
#include "ui/common/regles_numeriques.hpp"

#include <QLocale>

namespace veldarix {

namespace {
bool est_chiffre(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9';
}
} // namespace

verdict_saisie examine_entier_positif(const QString& texte, std::int64_t nb_maxi_chiffres,
                                      std::int64_t valeur_mini) {
    if (texte.isEmpty())
        return verdict_saisie::vide;
    std::int64_t chiffres = 0;
    for (QChar c : texte) {
        if (!est_chiffre(c))
            return verdict_saisie::pas_des_chiffres;
        ++chiffres;
    }
    if (chiffres > nb_maxi_chiffres)
        return verdict_saisie::trop_de_chiffres;
    // Read as a double, so a long run of digits cannot overflow an integer; "007" counts as 7.
    if (QLocale::c().toDouble(texte) < static_cast<double>(valeur_mini))
        return verdict_saisie::sous_le_minimum;
    return verdict_saisie::accepte;
}

verdict_saisie examine_reel_positif(const QString& texte, std::int64_t nb_maxi_chiffres_entiers,
                                    std::int64_t nb_maxi_chiffres_decimaux) {
    std::int64_t entiers = 0;
    std::int64_t decimaux = 0;
    int separateurs = 0;
    bool autre = false;
    for (QChar c : texte) {
        // Digits go to the decimals once a separator is met: "12,5" gives 2 and 1.
        if (est_chiffre(c))
            ++(separateurs == 0 ? entiers : decimaux);
        else if (c == QLatin1Char(',') || c == QLatin1Char('.'))
            ++separateurs;
        else
            autre = true;
    }
    if (autre || separateurs >= 2)
        return verdict_saisie::pas_un_nombre;
    if (entiers > nb_maxi_chiffres_entiers || decimaux > nb_maxi_chiffres_decimaux)
        return verdict_saisie::trop_de_chiffres;
    return verdict_saisie::accepte;
}

} // namespace veldarix
