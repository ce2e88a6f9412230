/*
 * Searches a process's /proc memory map for the file name of the windowed program's module.
 */
#include "app/detenteur_sans_fenetre.hpp"

#include <QFile>
#include <QFileInfo>

namespace veldarix::app {

bool tourne_sans_fenetre(pid_t processus) {
    QFile carte(QStringLiteral("/proc/%1/maps").arg(processus));
    const QByteArray projections = carte.open(QIODevice::ReadOnly) ? carte.readAll() : QByteArray();
    // The folder is left out of the comparison; the leading slash stops a longer name with the
    // same ending from matching.
    const QByteArray module =
        '/' + QFile::encodeName(QFileInfo(QStringLiteral(VELDARIX_MODULE_FENETRES)).fileName());
    return !projections.isEmpty() && !projections.contains(module);
}

} // namespace veldarix::app
