#pragma once
// Where a test writes the pictures to be looked at, and the files it reads back: the folder its executable
// was given (VELDARIX_DOSSIER_CAPTURES), or, for a run under a fontconfig file of its own, the folder named
// after that file inside it. The runs of one test under each desktop's font family go side by side and
// would otherwise write, and read back, the same files.
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace veldarix::test {

inline QString dossier_captures() {
    QString dossier = QStringLiteral(VELDARIX_DOSSIER_CAPTURES);
    if (const QString polices = qEnvironmentVariable("FONTCONFIG_FILE"); !polices.isEmpty())
        dossier += u'/' + QFileInfo(polices).completeBaseName();
    QDir().mkpath(dossier);
    return dossier;
}

// The picture of that name in that folder.
inline QString chemin_capture(const QString& nom) {
    return QDir(dossier_captures()).filePath(nom + QStringLiteral(".png"));
}

} // namespace veldarix::test
