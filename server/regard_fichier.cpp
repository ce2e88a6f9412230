#include "server/regard_fichier.hpp"

#include "server/ouvert_en_ecriture.hpp"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::serveur {

regard_fichier::~regard_fichier() {
    if (descripteur_ >= 0) {
        ::close(descripteur_);
    }
}

int regard_fichier::descripteur() {
    if (!std::exchange(ouvert_, true)) {
        // Without waiting: a pipe put in the file's place meanwhile must not hold the scanning thread.
        descripteur_ = ::open(chemin_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
        struct stat etat {};
        if (descripteur_ >= 0 && (::fstat(descripteur_, &etat) != 0 || !S_ISREG(etat.st_mode))) {
            ::close(std::exchange(descripteur_, -1));
        }
    }
    return descripteur_;
}

bool regard_fichier::ouvert_en_ecriture() {
    const int d = descripteur();
    return d >= 0 && serveur::ouvert_en_ecriture(d);
}

QByteArray regard_fichier::huit_premiers_octets() {
    const int d = descripteur();
    QByteArray octets(8, '\0');
    const ssize_t lus = d >= 0 ? ::pread(d, octets.data(), 8, 0) : -1;
    octets.resize(lus > 0 ? lus : 0);
    return octets;
}

bool regard_fichier::verrouille() {
    const int d = descripteur();
    int attributs = 0;
    return d >= 0 && ::ioctl(d, FS_IOC_GETFLAGS, &attributs) == 0 &&
           (attributs & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

} // namespace veldarix::serveur
