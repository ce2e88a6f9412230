#pragma once
// The number of files a process may have open at once (ulimit -n). A launch that may serve or open a
// window keeps a few dozen open at its peak; with fewer it would start, then fail at every turn, deaf to
// requests and to "-q". It is refused at once instead, saying what is missing.

#include <QString>

namespace veldarix::app {

// Empty when the limit lets the program run; otherwise why it does not start, for standard error.
QString fichiers_ouverts_insuffisants();

} // namespace veldarix::app
