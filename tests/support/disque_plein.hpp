#pragma once
// A folder on a small file system that is full: a tmpfs mounted over it in a mount namespace of the test
// process's own (the mount is seen by the test and the processes it starts, never by the machine), where
// the test puts what the folder holds, then filled until a write fails with ENOSPC. Needs the right to
// mount (root, as the tests run in CI).
#include <QDir>
#include <QFile>
#include <QString>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>
#include <vector>

namespace veldarix::essais {

// Taken before main, while the process has a single thread: a process with several cannot unshare it.
inline int erreur_namespace = 0;
inline const bool namespace_prive = [] {
    const bool prive =
        ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    erreur_namespace = prive ? 0 : errno;
    return prive;
}();

class disque_plein {
  public:
    // Mounts; pourquoi_pas() is empty when the folder is now on a file system of its own.
    explicit disque_plein(const QString& dossier) : dossier_(QFile::encodeName(dossier)) {
        QDir().mkpath(dossier);
        if (!namespace_prive) {
            pourquoi_ =
                QStringLiteral("no mount namespace of its own (unshare: %1)").arg(strerror(erreur_namespace));
            return;
        }
        if (::mount("tmpfs", dossier_.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            pourquoi_ = QStringLiteral("tmpfs cannot be mounted (%1)").arg(strerror(errno));
            return;
        }
        monte_ = true;
    }
    ~disque_plein() {
        if (monte_) {
            ::umount2(dossier_.constData(), MNT_DETACH);
        }
    }
    disque_plein(const disque_plein&) = delete;
    disque_plein& operator=(const disque_plein&) = delete;

    const QString& pourquoi_pas() const { return pourquoi_; }

    // Fills the file system; pourquoi_pas() stays empty when it is now full.
    void remplit() {
        const QByteArray chemin = dossier_ + "/" + nom_remplissage;
        const int fd = ::open(chemin.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        const std::vector<char> bloc(4096, 'x');
        while (fd >= 0 && ::write(fd, bloc.data(), bloc.size()) > 0) {
        }
        const int raison = errno;
        if (fd < 0 || raison != ENOSPC) {
            pourquoi_ = QStringLiteral("the file system could not be filled (%1)").arg(strerror(raison));
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }

    // The file that fills it.
    static constexpr const char* nom_remplissage = ".remplissage";

  private:
    QByteArray dossier_;
    QString pourquoi_;
    bool monte_ = false;
};

} // namespace veldarix::essais
