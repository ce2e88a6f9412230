/*
 * Replaces a file's content in one step: the bytes go into a temporary file in the same folder,
 * and a rename then swaps it in. A rename cannot cross file systems, hence the shared folder. Each
 * step runs only while the earlier ones succeeded, so the target is touched last.
 */
#include "foundation/preferences_ecriture.hpp"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::preferences {

namespace {

// QSaveFile is not used: it commits a truncated file when the system accepts only part of a write.
bool ecrit_tout(int descripteur, const QByteArray& octets) {
    const char* debut = octets.constData();
    qsizetype reste = octets.size();
    // A write may take only part of the bytes: if 60 of 100 are taken, the next turn starts 60
    // further with 40 left. A signal (EINTR) just repeats the turn.
    while (reste > 0) {
        const ssize_t ecrits = ::write(descripteur, debut, static_cast<size_t>(reste));
        if (ecrits < 0 && errno == EINTR)
            continue;
        if (ecrits <= 0)
            return false;
        debut += ecrits;
        reste -= ecrits;
    }
    return true;
}

// A fresh name beside the file, hidden, never an existing one (O_EXCL).
int cree_temporaire(const QString& fichier, QByteArray& nom_temporaire) {
    const QFileInfo info(fichier);
    for (int essai = 0; essai < 16; ++essai) {
        nom_temporaire = QFile::encodeName(
            info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.' +
            QString::number(QRandomGenerator::global()->generate(), 16) + QStringLiteral(".tmp"));
        const int descripteur =
            ::open(nom_temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        // Only a name already taken is worth another draw; any other error ends the tries at once.
        if (descripteur >= 0 || errno != EEXIST)
            return descripteur;
    }
    return -1;
}

} // namespace

bool ecrit_par_renommage(const QString& fichier, const QByteArray& octets) {
    QByteArray nom_temporaire;
    const int descripteur = cree_temporaire(fichier, nom_temporaire);
    if (descripteur < 0)
        return false;
    const QByteArray nom_final = QFile::encodeName(fichier);
    struct stat existant {};
    bool reussi = true;
    // The rename brings the temporary file's permissions along, so the old file's are copied onto
    // it first.
    if (::stat(nom_final.constData(), &existant) == 0 && S_ISREG(existant.st_mode))
        reussi = ::fchmod(descripteur, existant.st_mode & 07777) == 0;
    reussi = reussi && ecrit_tout(descripteur, octets) && ::fsync(descripteur) == 0;
    // close stands first so that it runs even after a failed write.
    reussi = ::close(descripteur) == 0 && reussi;
    reussi = reussi && ::rename(nom_temporaire.constData(), nom_final.constData()) == 0;
    if (!reussi)
        ::unlink(nom_temporaire.constData());
    return reussi;
}

} // namespace veldarix::preferences
