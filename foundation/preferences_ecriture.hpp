#pragma once
// Replacing the preferences file or a state file so that an interrupted write (crash, full disk)
// loses nothing.

#include <QByteArray>
#include <QString>

namespace veldarix::preferences {

// Writes the bytes into a new temporary file in the file's folder, checks that every byte was
// written and reached the disk, then renames it onto the file. A new file gets the default
// permissions of the user's umask; a replaced one keeps its own. On any failure the temporary file
// is removed, the earlier file is left whole, and the result is false.
bool ecrit_par_renommage(const QString& fichier, const QByteArray& octets);

} // namespace veldarix::preferences
