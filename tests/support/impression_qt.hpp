#pragma once
// Qt texts as GoogleTest prints them in a failure: readable UTF-8 instead of bytes.
#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& texte, std::ostream* sortie) {
    *sortie << '"' << texte.toStdString() << '"';
}

inline void PrintTo(const QStringList& liste, std::ostream* sortie) {
    *sortie << '[';
    for (qsizetype i = 0; i < liste.size(); ++i)
        *sortie << (i ? ", " : "") << '"' << liste[i].toStdString() << '"';
    *sortie << ']';
}
