#include "foundation/mutex_multi_try.hpp"

#include <QDir>
#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace veldarix {
namespace {

// A folder that another user could write into could hold a lock file planted by that user.
bool dossier_sur(const QByteArray& dossier) {
    struct stat etat {};
    return ::lstat(dossier.constData(), &etat) == 0 && S_ISDIR(etat.st_mode) && etat.st_uid == ::geteuid() &&
           (etat.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

} // namespace

mutex_multi_try::mutex_multi_try(const QString& nom, const QString& dossier)
    : nom_interne_(nom), dossier_(dossier) {}

mutex_multi_try::~mutex_multi_try() {
    Leave();
}

QString mutex_multi_try::dossier_par_defaut() {
    // The session's runtime folder; without one (a daemon, a script), a private folder of the user's
    // own in the temporary folder, which the safety check of every attempt verifies.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty()) {
        return session;
    }
    const QString prive = QDir::tempPath() + QStringLiteral("/veldarix-runtime-%1").arg(::geteuid());
    ::mkdir(QFile::encodeName(prive).constData(), 0700);
    return prive;
}

// One attempt: a fresh open of the lock file, releasing the previous one, and a non-blocking lock.
bool mutex_multi_try::tente() {
    Leave();
    if (nom_interne_.isEmpty() || nom_interne_.contains(u'/') || dossier_.isEmpty()) {
        return false;
    }
    const QByteArray dossier = QFile::encodeName(dossier_);
    if (!dossier_sur(dossier)) {
        return false;
    }
    const QByteArray chemin =
        dossier + '/' + QFile::encodeName(QStringLiteral("org.veldarix.Veldarix.") + nom_interne_ + ".lock");
    mutex_interne_ = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return mutex_interne_ >= 0 && ::flock(mutex_interne_, LOCK_EX | LOCK_NB) == 0;
}

bool mutex_multi_try::TryEnterProgressif(std::int64_t tentatives) {
    for (std::int64_t i = 1; i <= tentatives; ++i) {
        if (tente()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(i));
    }
    return false;
}

bool mutex_multi_try::TryEnterConstant(std::int64_t tentatives, std::int64_t attente_ms) {
    for (std::int64_t i = 1; i <= tentatives; ++i) {
        if (tente()) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(attente_ms));
    }
    return false;
}

void mutex_multi_try::Leave() {
    if (mutex_interne_ >= 0) {
        ::close(mutex_interne_);
        mutex_interne_ = -1;
    }
}

} // namespace veldarix
