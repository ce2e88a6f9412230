#include "foundation/mutex_multi_try.hpp"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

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

// Creates the folder 0700 when it is missing: true when it is then safe.
bool dossier_prive(const QString& chemin) {
    const QByteArray nom = QFile::encodeName(chemin);
    ::mkdir(nom.constData(), 0700);
    return dossier_sur(nom);
}

} // namespace

mutex_multi_try::mutex_multi_try(const QString& nom, const QString& dossier)
    : nom_interne_(nom), dossier_(dossier) {}

mutex_multi_try::~mutex_multi_try() {
    Leave();
}

QString mutex_multi_try::dossier_par_defaut() {
    // The session's runtime folder; without one (a service, cron), a private folder of the user's own
    // in the temporary folder; when another account took that name first, one under the user's own
    // cache folder, which no other account can name in advance.
    const QString session = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!session.isEmpty() && dossier_sur(QFile::encodeName(session))) {
        return session;
    }
    const QString temporaire = QDir::tempPath() + QStringLiteral("/veldarix-runtime-%1").arg(::geteuid());
    if (dossier_prive(temporaire)) {
        return temporaire;
    }
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    const QString prive = cache + QStringLiteral("/veldarix-runtime");
    return !cache.isEmpty() && QDir().mkpath(cache) && dossier_prive(prive) ? prive : QString();
}

// Waiting does not make a bad name or an unsafe folder usable.
bool mutex_multi_try::utilisable() const {
    return !nom_interne_.isEmpty() && !nom_interne_.contains(u'/') && !dossier_.isEmpty() &&
           dossier_sur(QFile::encodeName(dossier_));
}

// One attempt: a fresh open of the lock file, releasing the previous one, and a non-blocking lock.
bool mutex_multi_try::tente() {
    Leave();
    if (!utilisable()) {
        return false;
    }
    const QByteArray chemin =
        QFile::encodeName(dossier_) + '/' +
        QFile::encodeName(QStringLiteral("org.veldarix.Veldarix.") + nom_interne_ + ".lock");
    mutex_interne_ = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    return mutex_interne_ >= 0 && ::flock(mutex_interne_, LOCK_EX | LOCK_NB) == 0;
}

bool mutex_multi_try::TryEnterProgressif(std::int64_t tentatives) {
    for (std::int64_t i = 1; i <= tentatives; ++i) {
        if (tente()) {
            return true;
        }
        if (!utilisable()) {
            return false;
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
        if (!utilisable()) {
            return false;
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
