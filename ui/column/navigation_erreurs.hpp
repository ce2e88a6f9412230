#pragma once
// The table of the column pane without widgets: the step from one row in error to the previous or
// next one (no wrap: a beep at either end), the text of the position shown, and the widening of the
// row-number column as the rows reach one more digit.

#include <QString>

#include <cstdint>
#include <optional>

namespace veldarix::colonne {

// The position in the list of rows in error after a step of -1 (previous) or +1 (next) from position
// indice (-1 when none is shown yet), and whether a beep says there is nothing further that way;
// none when there is no row in error.
struct pas_erreur {
    std::int64_t indice = -1;
    bool bip = false;
    bool operator==(const pas_erreur&) const = default;
};
std::optional<pas_erreur> navigue_erreurs(std::int64_t nb_erreurs, std::int64_t indice, int pas);

// "3/12": the position counted from 1 and the number of rows in error.
QString texte_position_erreur(std::int64_t indice, std::int64_t nb_erreurs);

// The times the row-number column widens by 8 pixels when the table grows from avant to apres rows:
// once at each of 100, 1000, ... up to 1000000000 rows.
int elargissements_numeros(std::int64_t avant, std::int64_t apres);

} // namespace veldarix::colonne
