#include "server/fichier_partage.hpp"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::serveur {

bool ecrit_fichier_partage(const QString& chemin, const QByteArray& octets) {
    const QByteArray nom = QFile::encodeName(chemin);
    if (::unlink(nom.constData()) != 0 && errno != ENOENT) {
        return false;
    }
    const int descripteur =
        ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descripteur < 0) {
        return false;
    }
    bool reussi = ::fchmod(descripteur, 0666) == 0;
    const char* donnees = octets.constData();
    qsizetype reste = octets.size();
    while (reussi && reste > 0) {
        const ssize_t ecrits = ::write(descripteur, donnees, static_cast<size_t>(reste));
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        reussi = ecrits > 0;
        donnees += ecrits > 0 ? ecrits : 0;
        reste -= ecrits > 0 ? ecrits : 0;
    }
    return ::close(descripteur) == 0 && reussi;
}

bool cree_dossier_partage(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    if (::mkdir(nom.constData(), 0777) != 0) {
        return false;
    }
    return ouvre_permissions(chemin);
}

bool ouvre_permissions(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    const int descripteur = ::open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descripteur < 0) {
        return false;
    }
    struct stat etat {};
    bool reussi = ::fstat(descripteur, &etat) == 0;
    if (reussi) {
        reussi = ::fchmod(descripteur, S_ISDIR(etat.st_mode) ? 0777 : 0666) == 0;
    }
    ::close(descripteur);
    return reussi;
}

bool est_lien_symbolique(const QString& chemin) {
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISLNK(etat.st_mode);
}

} // namespace veldarix::serveur
