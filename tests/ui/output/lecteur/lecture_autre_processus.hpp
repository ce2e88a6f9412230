#pragma once
// Runs the clipboard reader (lecteur_presse_papier, named by VELDARIX_LECTEUR_PRESSE_PAPIER) and gives
// what it read, by MIME type, plus "texte": the clipboard as another program pastes it. This process
// keeps its event loop running meanwhile, since it owns the clipboard and must answer the reader.
#include <QByteArray>
#include <QProcess>
#include <QSignalSpy>
#include <QString>

#include <gtest/gtest.h>

#include <map>

namespace veldarix::test {

// The "type data" lines that the reader and the drop target write, data in base 64, by type.
inline std::map<QString, QByteArray> saveurs_lues(const QByteArray& lignes) {
    std::map<QString, QByteArray> lu;
    for (const QByteArray& ligne : lignes.split('\n')) {
        const auto espace = ligne.indexOf(' ');
        if (espace > 0)
            lu[QString::fromUtf8(ligne.left(espace))] = QByteArray::fromBase64(ligne.mid(espace + 1));
    }
    return lu;
}

inline std::map<QString, QByteArray> lit_depuis_un_autre_processus() {
    QProcess lecteur;
    lecteur.start(qEnvironmentVariable("VELDARIX_LECTEUR_PRESSE_PAPIER"), {});
    QSignalSpy fini(&lecteur, &QProcess::finished);
    EXPECT_TRUE(fini.wait(20000));
    return saveurs_lues(lecteur.readAllStandardOutput());
}

} // namespace veldarix::test
