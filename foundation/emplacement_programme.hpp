#pragma once
// Where the program's own files lie: relative to the executable's folder, as the kernel names it, the same
// in the build tree (build/app, build/lib/veldarix, build/share/veldarix) as installed (bin, lib/veldarix,
// share/veldarix). No path of the build machine is compiled in: a package built under a folder that
// others may write to would otherwise read its modules and resources there.

#include <QString>

namespace veldarix::bibliotheque {

// The executable's folder followed by relatif, cleaned; empty when the executable cannot be named (no
// /proc), never a path relative to the current folder.
QString chemin_programme(const QString& relatif);

} // namespace veldarix::bibliotheque
