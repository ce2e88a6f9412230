#pragma once
// The server engine: one file in (an instruction file from a client, an internal instruction from
// another instance, or a state file), its answer out. Returns an empty text when there is
// nothing to report, otherwise a French message for the caller to report.

#include "server/operations_fichiers.hpp"

#include <QString>

#include <cstdint>

namespace veldarix::serveur {

// Processes the file for the processing origin (how the file came). At origin 4 (a test run) a
// success returns the process number as text.
QString serveur_traite_fi_tous(const QString& fichier, std::int64_t origine);

// Files that the operator opens or drops: a failure goes to the single error window.
void serveur_traite_fi_operateur(const QString& fichier, std::int64_t origine);

} // namespace veldarix::serveur
