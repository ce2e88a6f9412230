#pragma once
// Failed comparisons of texts show the texts, not their UTF-16 units.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* os) {
    *os << '"' << texte.toStdString() << '"';
}
