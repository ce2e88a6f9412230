#pragma once
// The process number of a request: its second line read as a number, which names the result file
// ("007" and "7" both give Result_7.txt).

#include <QString>

#include <cstdint>

namespace veldarix::serveur {

// The number that begins the line (fraction dropped), or 0; numbers beyond nine digits are refused.
std::int64_t numero_process(const QString& ligne);

} // namespace veldarix::serveur
