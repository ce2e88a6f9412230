#include "foundation/fichier_remplacant.hpp"

#include "instantane/ecriture_descripteur.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix {

namespace {

constexpr off_t bloc_confie = 1 << 20;

// The temporary's name, hidden beside the final one: "." + its name + "." + six characters that
// mkostemp chooses in place of the X.
QString nom_temporaire(const QFileInfo& final, const QString& six) {
    return u'.' + final.fileName() + u'.' + six;
}

} // namespace

fichier_remplacant::fichier_remplacant(const QString& chemin_final) {
    const QFileInfo info(chemin_final);
    final_ = QFile::encodeName(info.absoluteFilePath()).toStdString();
    temporaire_ =
        QFile::encodeName(info.absoluteDir().filePath(nom_temporaire(info, QStringLiteral("XXXXXX"))))
            .toStdString();
    fd_ = ::mkostemp(temporaire_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temporaire_.clear();
    }
}

fichier_remplacant::~fichier_remplacant() {
    abandonne();
}

bool fichier_remplacant::ecrit(std::string_view octets) {
    if (fd_ < 0 || !instantane::ecrit_tout(fd_, octets)) {
        return false;
    }
    non_confies_ += static_cast<off_t>(octets.size());
    // A large file goes to the disk while it is written, so that the sync before the rename has only
    // its tail left to wait for (the request starts the writing and does not wait for it).
    if (non_confies_ >= bloc_confie) {
        ::sync_file_range(fd_, debut_non_confie_, non_confies_, SYNC_FILE_RANGE_WRITE);
        debut_non_confie_ += non_confies_;
        non_confies_ = 0;
    }
    return true;
}

bool fichier_remplacant::met_en_place(mode_t permissions) {
    if (fd_ < 0) {
        return false;
    }
    const bool ecrit = ::fchmod(fd_, permissions) == 0 && ::fsync(fd_) == 0;
    const bool ferme = ::close(fd_) == 0;
    fd_ = -1;
    if (ecrit && ferme && std::rename(temporaire_.c_str(), final_.c_str()) == 0) {
        temporaire_.clear();
        return true;
    }
    const int raison = errno;
    abandonne();
    errno = raison;
    return false;
}

bool remplace_fichier(const QString& chemin, std::string_view octets) {
    return remplace_fichier(chemin, octets, permissions_a_donner(chemin));
}

bool remplace_fichier(const QString& chemin, std::string_view octets, mode_t permissions) {
    fichier_remplacant fichier(chemin);
    if (fichier.ouvert() && fichier.ecrit(octets) && fichier.met_en_place(permissions)) {
        return true;
    }
    const int raison = errno;
    fichier.abandonne();
    errno = raison;
    return false;
}

namespace {

std::string_view vue(const QByteArray& octets) {
    return {octets.constData(), static_cast<std::size_t>(octets.size())};
}

} // namespace

bool remplace_fichier(const QString& chemin, const QByteArray& octets) {
    return remplace_fichier(chemin, vue(octets));
}

bool ajoute_en_entier(const QString& chemin, const QByteArray& octets) {
    return ajoute_en_entier(chemin, vue(octets));
}

bool ajoute_en_entier(const QString& chemin, std::string_view octets) {
    const QByteArray nom = QFile::encodeName(chemin);
    constexpr int drapeaux = O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(nom.constData(), drapeaux);
    // A file this call creates goes again with a failed writing: an empty one would stand for nothing.
    const bool cree = fd < 0 && errno == ENOENT;
    if (cree) {
        fd = ::open(nom.constData(), drapeaux | O_CREAT | O_EXCL, 0666);
    }
    if (fd < 0) {
        return false;
    }
    struct stat avant {};
    const bool taille_connue = ::fstat(fd, &avant) == 0;
    bool reussi = taille_connue && instantane::ecrit_tout(fd, octets);
    int raison = errno;
    // Another writer appends only under the same lock as this one: the end is still ours to cut. Without
    // the size, nothing was written and nothing is cut.
    if (!reussi && taille_connue) {
        (void)!::ftruncate(fd, avant.st_size);
    }
    if (::close(fd) != 0 && reussi) {
        reussi = false;
        raison = errno;
    }
    if (!reussi && cree) {
        ::unlink(nom.constData());
    }
    errno = raison;
    return reussi;
}

void retire_temporaires_laisses(const QString& chemin_final) {
    const QFileInfo info(chemin_final);
    QDir dossier = info.absoluteDir();
    const QStringList laisses = dossier.entryList({nom_temporaire(info, QStringLiteral("??????"))},
                                                  QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString& nom : laisses) {
        dossier.remove(nom);
    }
}

mode_t permissions_a_donner(const QString& chemin) {
    struct stat existant {};
    if (::stat(QFile::encodeName(chemin).constData(), &existant) == 0 && S_ISREG(existant.st_mode)) {
        return existant.st_mode & 07777;
    }
    return permissions_par_defaut();
}

mode_t permissions_par_defaut() {
    // The kernel shows the umask here; umask() itself can only be read by changing it, which other
    // threads creating files at that moment would see.
    std::ifstream etat("/proc/self/status");
    for (std::string ligne; std::getline(etat, ligne);) {
        if (ligne.starts_with("Umask:")) {
            char* fin = nullptr;
            const unsigned long masque = std::strtoul(ligne.c_str() + 6, &fin, 8);
            if (fin != ligne.c_str() + 6) {
                return 0666 & ~static_cast<mode_t>(masque);
            }
        }
    }
    return 0600;
}

void fichier_remplacant::abandonne() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporaire_.empty()) {
        ::unlink(temporaire_.c_str());
        temporaire_.clear();
    }
}

} // namespace veldarix
