#include "foundation/fichier_remplacant.hpp"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix {

fichier_remplacant::fichier_remplacant(const QString& chemin_final) {
    const QFileInfo info(chemin_final);
    final_ = QFile::encodeName(info.absoluteFilePath()).toStdString();
    temporaire_ =
        QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()).toStdString() +
        ".XXXXXX";
    fd_ = ::mkostemp(temporaire_.data(), O_CLOEXEC);
    if (fd_ < 0) {
        temporaire_.clear();
    }
}

fichier_remplacant::~fichier_remplacant() {
    abandonne();
}

bool fichier_remplacant::ecrit(std::string_view octets) {
    while (!octets.empty() && fd_ >= 0) {
        const ssize_t ecrits = ::write(fd_, octets.data(), octets.size());
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        if (ecrits <= 0) {
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
    }
    return fd_ >= 0;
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
    abandonne();
    return false;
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
