#pragma once
// What the file system holds of a file's rights, for the tests of what other accounts may do:
// its mode bits (the sticky bit included) and its owner, a symbolic link not followed.
#include <QFile>
#include <QString>

#include <sys/stat.h>

namespace veldarix::essais {

// The mode bits, 07777 and no more; 0 when there is nothing under the name.
inline mode_t mode_de(const QString& chemin) {
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_mode & 07777 : 0;
}

// The owner's uid; -1 when there is nothing under the name.
inline uid_t proprietaire_de(const QString& chemin) {
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 ? etat.st_uid : static_cast<uid_t>(-1);
}

} // namespace veldarix::essais
