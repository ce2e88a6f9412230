#pragma once
// Number texts of the preference values, whatever the locale. Unlike bibliotheque::string_to_double,
// a comma ends the number and an exponent belongs to it: the texts texte_decimal writes ("1e-07")
// must read back as they were.

#include <QString>
#include <QStringView>

#include <cstdint>

namespace veldarix::preferences {

// The number written at the start of the text, a point as decimal separator; 0 when there is none
// or when it is not finite ("inf", "nan").
double lit_decimal(QStringView texte);

// The same, truncated toward zero (12.9 gives 12, -3.7 gives -3) and held within 64 bits.
std::int64_t lit_entier(QStringView texte);

// The shortest decimal text that reads back to the same double ("24", "6.1", "1e-07").
QString texte_decimal(double valeur);

} // namespace veldarix::preferences
