#pragma once
// Loads one of the program's modules (lib/veldarix/ beside the executable) and finds its entry point.
// Why a module cannot be loaded names the very file looked for: Qt's loader, when that file is missing,
// tries other names beside it and tells the last one it tried.

#include <QString>
#include <QtGlobal>

namespace veldarix::bibliotheque {

// The entry point symbole of the module at chemin, which stays loaded to the end of the process; none
// when the module cannot be loaded or has no such entry point (raison then says why). An empty chemin
// is the executable that the kernel could not name (chemin_programme).
QFunctionPointer point_entree_module(const QString& chemin, const char* symbole, QString& raison);

} // namespace veldarix::bibliotheque
