/*
 * Steps through the rows in error, words the position reached and counts the digit thresholds
 * crossed, each from its arguments alone.
 */
#include "ui/column/navigation_erreurs.hpp"

namespace veldarix::colonne {

std::optional<pas_erreur> navigue_erreurs(std::int64_t nb_erreurs, std::int64_t indice, int pas) {
    if (nb_erreurs <= 0)
        return std::nullopt;
    // With no position yet, a forward step starts at the first error and a backward one at the
    // last.
    if (indice < 0)
        return pas_erreur{pas > 0 ? 0 : nb_erreurs - 1, false};
    const std::int64_t suivant = indice + (pas > 0 ? 1 : -1);
    if (suivant < 0 || suivant >= nb_erreurs)
        return pas_erreur{indice, true};
    return pas_erreur{suivant, false};
}

QString texte_position_erreur(std::int64_t indice, std::int64_t nb_erreurs) {
    return QString::number(indice + 1) + u'/' + QString::number(nb_erreurs);
}

int elargissements_numeros(std::int64_t avant, std::int64_t apres) {
    int fois = 0;
    // Growing from 50 to 1200 rows crosses 100 and 1000, so the result is 2.
    for (std::int64_t seuil = 100; seuil <= 1'000'000'000; seuil *= 10) {
        if (avant < seuil && apres >= seuil)
            ++fois;
    }
    return fois;
}

} // namespace veldarix::colonne
