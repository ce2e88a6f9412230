#pragma once
// Saving barcode fonts as TrueType files in a folder of the user's choice, for the user to install by
// their own means: the way out when the program may not install fonts itself.

#include "fonts/rapport_polices.hpp"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace veldarix::polices_fonctions {

// Asks for the folder, writes the files from the font library and reports the counts to the
// receiver's alerts; the report offers to open the folder.
void enregistre_polices(const QStringList& noms, rapport_polices& rapport);

// The final report: saved, already present, failed, each paragraph only when its count is above 0.
// A list of one font names it (nom); longer lists give counts.
QString texte_enregistrement(std::int64_t nb_noms, const QString& nom, std::int64_t enregistrees,
                             std::int64_t deja_presentes, std::int64_t echecs);

} // namespace veldarix::polices_fonctions
