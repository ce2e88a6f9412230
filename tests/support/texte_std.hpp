#pragma once
// A QString as GoogleTest prints it readably in a failure.
#include <QString>

#include <string>

inline std::string s(const QString& texte) {
    return texte.toStdString();
}
