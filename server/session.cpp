#include "server/session.hpp"

#include "server/dossiers_serveur.hpp"
#include "server/fichier_partage.hpp"
#include "server/serveur_etat.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <time.h>
#include <unistd.h>
#include <utility>

namespace veldarix::serveur {
namespace {

std::mutex verrou_descripteur;
int descripteur_session = -1;

// Opens (creating it 0666 for every user's instances) the lock file without following a link.
int ouvre_verrou() {
    const QString chemin = chemin_verrou_session();
    QDir().mkpath(QFileInfo(chemin).path());
    const QByteArray nom = QFile::encodeName(chemin);
    int descripteur = ::open(nom.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (descripteur >= 0) {
        ::fchmod(descripteur, 0666);
        return descripteur;
    }
    return ::open(nom.constData(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
}

bool verrouille(int descripteur) {
    return ::flock(descripteur, LOCK_EX | LOCK_NB) == 0;
}

} // namespace

QString chemin_verrou_session() {
    return QDir(dossier_documents_partages()).filePath(".org.veldarix.Veldarix.veldarix_6.1_0.tmp");
}

bool serveur_mutex_session_permanente(std::int64_t operation) {
    std::lock_guard verrou(verrou_descripteur);
    switch (operation) {
    case session_prend: {
        if (descripteur_session >= 0) {
            return true;
        }
        const int descripteur = ouvre_verrou();
        if (descripteur < 0) {
            return false;
        }
        if (!verrouille(descripteur)) {
            ::close(descripteur);
            return false;
        }
        descripteur_session = descripteur;
        // The coarse clock is the one file times are taken from: a file written after this instant
        // never looks older.
        timespec maintenant{};
        ::clock_gettime(CLOCK_REALTIME_COARSE, &maintenant);
        serveur_session_prise_ns = std::int64_t{maintenant.tv_sec} * 1'000'000'000 + maintenant.tv_nsec;
        return true;
    }
    case session_teste: {
        if (descripteur_session >= 0) {
            return false;
        }
        const int descripteur = ouvre_verrou();
        if (descripteur < 0) {
            return true;
        }
        const bool libre = verrouille(descripteur);
        ::close(descripteur); // closing also releases a lock just taken
        return !libre;
    }
    case session_libere:
        if (descripteur_session >= 0) {
            const bool libere = ::close(descripteur_session) == 0;
            descripteur_session = -1;
            serveur_session_prise_ns = 0;
            return libere;
        }
        return true;
    default:
        return false;
    }
}

namespace {

constexpr std::pair<ordre_interne, std::string_view> mots_ordres[] = {
    {ordre_interne::montre, "Mont"},
    {ordre_interne::erreur, "Erre"},
    {ordre_interne::etat, "Etat"},
    {ordre_interne::quitte, "Quit"},
};

} // namespace

QByteArray instruction_interne(ordre_interne ordre, const QString& argument) {
    QByteArray contenu("Veldarix");
    for (const auto& [o, mot] : mots_ordres) {
        if (o == ordre) {
            contenu.append(mot.data(), static_cast<qsizetype>(mot.size()));
        }
    }
    return contenu + argument.toUtf8();
}

std::optional<ordre_interne> lit_ordre_interne(std::string_view mot) {
    for (const auto& [ordre, m] : mots_ordres) {
        if (m == mot) {
            return ordre;
        }
    }
    return std::nullopt;
}

bool serveur_fi_instruction_interne_cree(const QByteArray& contenu, mode_localisation mode) {
    const QString instructions = serveur_fi_dossier_instructions(mode);
    if (instructions.isEmpty()) {
        return false;
    }
    const QDir dossier(instructions);
    const QString temporaire = dossier.filePath(nom_instruction_interne_temporaire);
    if (!ecrit_fichier_partage(temporaire, contenu)) {
        return false;
    }
    const QByteArray source = QFile::encodeName(temporaire);
    const QByteArray destination = QFile::encodeName(dossier.filePath(nom_instruction_interne));
    // An order still waiting is the server's to read: wait for it rather than replace it.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!renomme_sans_remplacer(source, destination)) {
        if (errno != EEXIST || std::chrono::steady_clock::now() > limite) {
            ::unlink(source.constData());
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
}

} // namespace veldarix::serveur
