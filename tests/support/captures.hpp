#pragma once
// Where a test writes the pictures to be looked at, and the files it reads back: the folder its executable
// was given (VELDARIX_DOSSIER_CAPTURES), or, for a run under a fontconfig file of its own, the folder named
// after that file inside it. The runs of one test under each desktop's font family go side by side and
// would otherwise write, and read back, the same files.
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace veldarix::test {

// The fontconfig file the test was started with, read before main: the main of some test programs points
// FONTCONFIG_FILE at a configuration of their temporary home, which includes the one given
// (foyer_temporaire.hpp).
inline const QString polices_au_lancement = qEnvironmentVariable("FONTCONFIG_FILE");

inline QString dossier_captures() {
    QString dossier = QStringLiteral(VELDARIX_DOSSIER_CAPTURES);
    if (!polices_au_lancement.isEmpty())
        dossier += u'/' + QFileInfo(polices_au_lancement).completeBaseName();
    QDir().mkpath(dossier);
    return dossier;
}

// The picture of that name in that folder.
inline QString chemin_capture(const QString& nom) {
    return QDir(dossier_captures()).filePath(nom + QStringLiteral(".png"));
}

} // namespace veldarix::test
