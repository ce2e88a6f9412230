#pragma once
// Helpers of the tests of the text encodings and delimited files: files in a temporary folder and
// the system's iconv as the independent reference.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace veldarix::outils_flux {

// The bytes that iconv gives for the bytes in the encoding de converted to the encoding vers.
inline std::string iconv(const QString& de, const QString& vers, const std::string& octets) {
    QProcess processus;
    processus.start(QStringLiteral("iconv"), {QStringLiteral("-f"), de, QStringLiteral("-t"), vers});
    EXPECT_TRUE(processus.waitForStarted());
    processus.write(octets.data(), static_cast<qint64>(octets.size()));
    processus.closeWriteChannel();
    EXPECT_TRUE(processus.waitForFinished());
    EXPECT_EQ(processus.exitCode(), 0) << processus.readAllStandardError().toStdString();
    return processus.readAllStandardOutput().toStdString();
}

inline std::string depuis_utf8(const QString& vers, const QString& texte) {
    return iconv(QStringLiteral("UTF-8"), vers, texte.toUtf8().toStdString());
}

inline QString ecrit_fichier(const QTemporaryDir& dossier, const QString& nom, const std::string& octets) {
    const QString chemin = dossier.filePath(nom);
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets.data(), static_cast<qint64>(octets.size()));
    return chemin;
}

inline std::string lit_fichier(const QString& chemin) {
    QFile fichier(chemin);
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    return fichier.readAll().toStdString();
}

inline std::string hex(const std::string& octets) {
    return QByteArray::fromStdString(octets).toHex(' ').toStdString();
}

} // namespace veldarix::outils_flux
