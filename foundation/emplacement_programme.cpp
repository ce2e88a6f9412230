/*
 * Resolves the running executable's link in /proc to its real folder, then joins the relative path
 * to it and cleans the result.
 */
#include "foundation/emplacement_programme.hpp"

#include <QDir>
#include <QFileInfo>

namespace veldarix::bibliotheque {

QString chemin_programme(const QString& relatif) {
    const QString executable = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (executable.isEmpty())
        return {};
    return QDir::cleanPath(QFileInfo(executable).absoluteDir().filePath(relatif));
}

} // namespace veldarix::bibliotheque
