#pragma once
// What a file holds, read whole; empty when it cannot be read (a test then compares it with what it expects).
#include <QByteArray>
#include <QFile>
#include <QString>

inline QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}
