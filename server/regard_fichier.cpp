/*
 * Answers questions about one file through a single descriptor, opened lazily and kept with the
 * state fstat gave and a reader made on first need. The public questions start with descripteur(),
 * so etat_ is read only after a successful open. reprend_sous() then lends descriptor, state and
 * reader to the caller, while this object keeps ownership and closes the descriptor when
 * destroyed.
 */
#include "server/regard_fichier.hpp"

#include "server/ouvert_en_ecriture.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace veldarix::serveur {

regard_fichier::~regard_fichier() {
    if (descripteur_ >= 0) {
        ::close(descripteur_);
    }
}

int regard_fichier::descripteur() {
    // The flag is set before the attempt, so a failed open is not retried: later questions get -1
    // too.
    if (!std::exchange(ouvert_, true)) {
        // Without waiting: a pipe put in the file's place meanwhile must not hold the scanning thread.
        descripteur_ = ::open(chemin_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        if (descripteur_ >= 0 && (::fstat(descripteur_, &etat_) != 0 || !S_ISREG(etat_.st_mode))) {
            ::close(std::exchange(descripteur_, -1));
        }
    }
    return descripteur_;
}

lecteur_instructions& regard_fichier::lecteur() {
    if (!lecteur_) {
        lecteur_.emplace(descripteur_, static_cast<std::uint64_t>(etat_.st_size));
    }
    return *lecteur_;
}

bool regard_fichier::ouvert_en_ecriture() {
    const int d = descripteur();
    return d >= 0 && serveur::ouvert_en_ecriture(d);
}

QByteArray regard_fichier::huit_premiers_octets() {
    if (descripteur() < 0) {
        return {};
    }
    // The first read of the request itself: whoever reads it after the claim goes on from there.
    const std::string& premiers = lecteur().premiers_octets();
    return QByteArray(premiers.data(), static_cast<qsizetype>(std::min<std::size_t>(premiers.size(), 8)));
}

const struct stat* regard_fichier::etat() {
    return descripteur() >= 0 ? &etat_ : nullptr;
}

bool regard_fichier::verrouille() {
    const int d = descripteur();
    int attributs = 0;
    return d >= 0 && ::ioctl(d, FS_IOC_GETFLAGS, &attributs) == 0 &&
           (attributs & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

std::optional<regard_fichier::ouvert> regard_fichier::reprend_sous(const QByteArray& nom) {
    struct stat etat {};
    // Device and inode together identify the file, and the open descriptor keeps that inode from
    // being reused meanwhile.
    if (descripteur_ < 0 || ::lstat(nom.constData(), &etat) != 0 || etat.st_dev != etat_.st_dev ||
        etat.st_ino != etat_.st_ino) {
        return std::nullopt;
    }
    return ouvert{descripteur_, etat_, lecteur()};
}

} // namespace veldarix::serveur
