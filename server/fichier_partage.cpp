#include "server/fichier_partage.hpp"

#include "foundation/fichier_remplacant.hpp"
#include "instantane/ecriture_descripteur.hpp"

#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace veldarix::serveur {

namespace {

int cree_exclusivement(const QByteArray& chemin) {
    return ::open(chemin.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

// Read once: nothing in the program changes the umask once it runs.
bool umask_laisse_0644() {
    static const bool laisse = (permissions_par_defaut() & 0644) == 0644;
    return laisse;
}

} // namespace

int cree_fichier_partage(const QByteArray& chemin, bool dossier_sans_acl) {
    // Most often nothing bears the name yet: what does is removed only when the creation meets it.
    int descripteur = cree_exclusivement(chemin);
    if (descripteur < 0 && errno == EEXIST) {
        if (::unlink(chemin.constData()) != 0 && errno != ENOENT) {
            return -1;
        }
        descripteur = cree_exclusivement(chemin);
    }
    if (descripteur >= 0 && !(dossier_sans_acl && umask_laisse_0644()) && ::fchmod(descripteur, 0644) != 0) {
        ::close(descripteur);
        return -1;
    }
    return descripteur;
}

bool sans_acl_par_defaut(const QByteArray& dossier) {
    if (::lgetxattr(dossier.constData(), "system.posix_acl_default", nullptr, 0) >= 0) {
        return false;
    }
    return errno == ENODATA || errno == ENOTSUP;
}

bool ecrit_fichier_partage(const QString& chemin, const QByteArray& octets) {
    const int descripteur = cree_fichier_partage(QFile::encodeName(chemin));
    if (descripteur < 0) {
        return false;
    }
    // On the disk before its name can be published: a power cut must not leave an empty file to read.
    bool reussi =
        instantane::ecrit_tout(descripteur, {octets.constData(), static_cast<std::size_t>(octets.size())}) &&
        ::fsync(descripteur) == 0;
    int raison = errno;
    if (::close(descripteur) != 0 && reussi) {
        reussi = false;
        raison = errno;
    }
    // A file cut short (a full disk) is no file of the server's: nothing stays at the name.
    if (!reussi) {
        ::unlink(QFile::encodeName(chemin).constData());
        errno = raison;
    }
    return reussi;
}

QByteArray partie_aleatoire() {
    return 'x' + QByteArray::number(QRandomGenerator::system()->generate64(), 16)
                     .rightJustified(chiffres_aleatoires, '0');
}

std::optional<struct stat> etat_dossier(const QString& chemin) {
    struct stat etat {};
    if (::lstat(QFile::encodeName(chemin).constData(), &etat) != 0 || !S_ISDIR(etat.st_mode)) {
        return std::nullopt;
    }
    return etat;
}

bool cree_dossier_partage(const QString& chemin, mode_t mode) {
    const QByteArray nom = QFile::encodeName(chemin);
    if (::mkdir(nom.constData(), 0700) != 0) {
        return false;
    }
    // The folder just made, never what may have taken its name meanwhile.
    const int descripteur = ::open(nom.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descripteur < 0) {
        return false;
    }
    const bool reussi = ::fchmod(descripteur, mode) == 0;
    ::close(descripteur);
    return reussi;
}

bool ferme_aux_autres(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    // Most often it has it already (a file this program created): one look, without opening it.
    struct stat vu {};
    if (::lstat(nom.constData(), &vu) == 0 && S_ISREG(vu.st_mode) && (vu.st_mode & 07777) == 0644) {
        return true;
    }
    // Never blocks, should a pipe have taken the name meanwhile.
    const int descripteur = ::open(nom.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0) {
        return false;
    }
    struct stat etat {};
    const bool reussi =
        ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode) && ::fchmod(descripteur, 0644) == 0;
    ::close(descripteur);
    return reussi;
}

bool renomme_sans_remplacer(const QByteArray& source, const QByteArray& destination) {
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, destination.constData(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return false;
    }
    return renomme_par_lien(source, destination);
}

bool renomme_par_lien(const QByteArray& source, const QByteArray& destination) {
    // A hard link never replaces either.
    if (::link(source.constData(), destination.constData()) == 0) {
        if (::unlink(source.constData()) == 0) {
            return true;
        }
        // Under both names the file would be taken, and answered, twice: it keeps its own name only.
        const int raison = errno;
        ::unlink(destination.constData());
        errno = raison;
        return false;
    }
    if (errno == EEXIST || errno == ENOENT) {
        return false;
    }
    // Nor hard links: look first.
    struct stat etat {};
    if (::lstat(destination.constData(), &etat) == 0) {
        errno = EEXIST;
        return false;
    }
    return std::rename(source.constData(), destination.constData()) == 0;
}

bool est_lien_symbolique(const QString& chemin) {
    struct stat etat {};
    return ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0 && S_ISLNK(etat.st_mode);
}

void synchronise_dossier(const QByteArray& chemin) {
    const int descripteur = ::open(chemin.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (descripteur >= 0) {
        ::fsync(descripteur);
        ::close(descripteur);
    }
}

} // namespace veldarix::serveur
