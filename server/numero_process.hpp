#pragma once
// The process number of a request: its second line read as a number, which names the result file
// ("007" and "7" both give Result_7.txt).

#include <QString>

#include <cstdint>

namespace veldarix::serveur {

// The number that begins the line (fraction dropped), or 0; numbers beyond nine digits are refused.
std::int64_t numero_process(const QString& ligne);

// The name of the result file that answers that process number: "Result_7.txt".
QString nom_fichier_resultat(std::int64_t numero);

} // namespace veldarix::serveur
