#include "server/session.hpp"

#include "instantane/verrou_session.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/identite_processus.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

std::mutex verrou_descripteur;
int descripteur_session = -1;
QByteArray identite_session; // while descripteur_session is held
int descripteur_demarrage = -1;

// Why no lock file could be made: the folder that could not be made (`dossier_a_creer`), or the one that
// would not take the file, with the system's reason (an errno value; 0 when nothing failed so).
struct refus_creation {
    QString dossier;
    int erreur = 0;
    bool dossier_a_creer = false;
};

// Makes the folders of the path that are missing, as QDir::mkpath does; the first that could not be
// made, and why, when one could not.
std::optional<refus_creation> cree_dossiers(const QByteArray& dossier) {
    for (qsizetype fin = dossier.indexOf('/', 1);; fin = dossier.indexOf('/', fin + 1)) {
        const QByteArray partie = fin < 0 ? dossier : dossier.left(fin);
        struct stat etat {};
        const bool existe = ::stat(partie.constData(), &etat) == 0;
        if (existe && !S_ISDIR(etat.st_mode)) {
            return refus_creation{QFile::decodeName(partie), ENOTDIR, true};
        }
        if (!existe && ::mkdir(partie.constData(), 0777) != 0 && errno != EEXIST) {
            return refus_creation{QFile::decodeName(partie), errno, true};
        }
        if (fin < 0) {
            return std::nullopt;
        }
    }
}

// A file of the shared documents folder; empty where there is none, never the current folder's file.
QString chemin_dans_le_partage(std::string_view nom) {
    const QString dossier = dossier_documents_partages();
    return dossier.isEmpty() ? QString() : QDir(dossier).filePath(QLatin1StringView(nom));
}

// Opens the lock file (see instantane::ouvre_verrou_session), and its folders where they are missing.
// Where none could be made, `refus` tells why.
int ouvre_verrou(refus_creation* refus = nullptr) {
    const QString chemin = chemin_verrou_session();
    if (chemin.isEmpty()) {
        return -1;
    }
    if (const auto manque = cree_dossiers(QFile::encodeName(QFileInfo(chemin).path()))) {
        if (refus != nullptr) {
            *refus = *manque;
        }
        return -1;
    }
    int erreur = 0;
    const int descripteur = instantane::ouvre_verrou_session(QFile::encodeName(chemin).constData(), erreur);
    if (refus != nullptr && erreur != 0) {
        *refus = {QFileInfo(chemin).path(), erreur, false};
    }
    return descripteur;
}

// Why the file system refused the lock at this process's last attempt (ENOLCK, where a network file
// system has no lock service), or 0: then no server can hold the session, and nobody holds it.
std::atomic<int> refus_du_verrou{0};

bool verrouille(int descripteur) {
    const bool pris = instantane::prend_session_exclusive(
        descripteur, QFile::encodeName(chemin_verrou_session()).constData());
    // Held by a server, or a stop signal that ended the wait: the file system refused nothing.
    refus_du_verrou = pris || errno == EWOULDBLOCK || errno == EINTR ? 0 : errno;
    return pris;
}

// Whether a server holds the lock of the open file: asked shared for an instant, which only a server, holding
// it exclusive, refuses, and which refuses no server taking it (see instantane/verrou_session.hpp).
bool tenu_par_un_serveur(int descripteur) {
    const bool libre = ::flock(descripteur, LOCK_SH | LOCK_NB) == 0;
    refus_du_verrou = libre || errno == EWOULDBLOCK ? 0 : errno;
    if (libre) {
        ::flock(descripteur, LOCK_UN);
    }
    return !libre;
}

// The mark of a launch still starting, let go once the launch has decided (verrou_descripteur held).
void lache_demarrage() {
    if (descripteur_demarrage >= 0) {
        ::close(descripteur_demarrage);
        descripteur_demarrage = -1;
    }
}

// The session taken by this process (verrou_descripteur held): true when it holds it afterwards.
bool prend_la_session() {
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
    identite_session = identite_de_ce_processus();
    return true;
}

// A text of the layer without Qt, the names in it as the system gives them.
QString du_systeme(const std::string& octets) {
    return QFile::decodeName(QByteArray::fromStdString(octets));
}

// No file to delete: what keeps it from being made is said, the folder's path as the system reads it.
QString texte_creation_impossible(const QString& chemin, const refus_creation& refus) {
    const QString fichier = QDir::toNativeSeparators(QDir::cleanPath(chemin));
    const QString dossier = QDir::toNativeSeparators(QDir::cleanPath(refus.dossier));
    const QString raison = QString::fromLocal8Bit(std::strerror(refus.erreur));
    return refus.dossier_a_creer
               ? QStringLiteral(
                     "Le fichier verrou de la session serveur «\u00A0%1\u00A0» n'a pas pu être "
                     "créé\u00A0: le dossier «\u00A0%2\u00A0» n'a pas pu être créé («\u00A0%3\u00A0»)"
                     "\u00A0; aucun serveur Veldarix ne peut démarrer sur ce dossier serveur tant que "
                     "ce dossier ne peut pas être créé.")
                     .arg(fichier, dossier, raison)
               : QStringLiteral(
                     "Le fichier verrou de la session serveur «\u00A0%1\u00A0» n'a pas pu être créé "
                     "dans le dossier «\u00A0%2\u00A0» («\u00A0%3\u00A0»)\u00A0; aucun serveur "
                     "Veldarix ne peut démarrer sur ce dossier serveur tant que ce fichier ne peut pas "
                     "y être créé.")
                     .arg(fichier, dossier, raison);
}

} // namespace

QString chemin_verrou_session() {
    return chemin_dans_le_partage(instantane::nom_verrou_session);
}

std::optional<instantane::detenteur_verrou> serveur_detenteur_session() {
    return instantane::detenteur_du_verrou(QFile::encodeName(chemin_verrou_session()).constData(),
                                           instantane::sorte_verrou::exclusif);
}

QString serveur_decrit_detenteur_session() {
    const auto detenteur = serveur_detenteur_session();
    return detenteur ? du_systeme(instantane::decrit_detenteur(*detenteur, true))
                     : QStringLiteral("un processus inconnu");
}

QString serveur_ordres_sans_lecteur() {
    const auto detenteur = serveur_detenteur_session();
    if (detenteur && detenteur->compte == ::geteuid() && instantane::est_veldarix(*detenteur)) {
        return {};
    }
    return serveur_decrit_detenteur_session() +
           QStringLiteral(" tient la session de ce dossier serveur, et seul un serveur Veldarix de ce compte "
                          "lirait un ordre de ce compte");
}

QString serveur_obstacle_session() {
    if (const QString refus = serveur_dossier_partage_refuse(); !refus.isEmpty()) {
        return refus;
    }
    const QString chemin = chemin_verrou_session();
    refus_creation refus;
    const int descripteur = ouvre_verrou(&refus);
    if (descripteur >= 0) {
        ::close(descripteur);
        const int refus = refus_du_verrou;
        return refus == 0
                   ? QString()
                   : QStringLiteral("Le fichier verrou de la session serveur «\u00A0%1\u00A0» ne peut pas "
                                    "être verrouillé\u00A0: le système de fichiers refuse le verrou "
                                    "(«\u00A0%2\u00A0»)\u00A0; aucun serveur Veldarix ne peut démarrer "
                                    "sur ce dossier serveur tant qu'il le refuse.")
                         .arg(QDir::toNativeSeparators(chemin), QString::fromLocal8Bit(std::strerror(refus)));
    }
    struct stat etat {};
    const bool existe = ::lstat(QFile::encodeName(chemin).constData(), &etat) == 0;
    if (!existe && refus.erreur != 0) {
        return texte_creation_impossible(chemin, refus);
    }
    QString quoi = QStringLiteral("n'a pas pu être ouvert ni créé");
    if (existe) {
        if (S_ISLNK(etat.st_mode)) {
            quoi = QStringLiteral("est un lien symbolique, que Veldarix ne suit pas");
        } else if (!S_ISREG(etat.st_mode)) {
            quoi = QStringLiteral("n'est pas un fichier ordinaire");
        } else if (etat.st_uid != ::geteuid()) {
            quoi = QStringLiteral("appartient à un autre compte (uid %1), qui seul peut l'ouvrir")
                       .arg(etat.st_uid);
        }
    }
    return QStringLiteral(
               "Le fichier verrou de la session serveur «\u00A0%1\u00A0» %2\u00A0; aucun serveur Veldarix "
               "ne peut démarrer sur ce dossier serveur tant que ce fichier n'est pas supprimé.")
        .arg(QDir::toNativeSeparators(chemin), quoi);
}

std::optional<QByteArray> serveur_identite_session() {
    std::lock_guard verrou(verrou_descripteur);
    return descripteur_session >= 0 ? std::optional(identite_session) : std::nullopt;
}

void serveur_adopte_session(instantane::verrous_au_lancement verrous) {
    struct stat tenu {};
    struct stat verrou {};
    std::lock_guard garde(verrou_descripteur);
    lache_demarrage();
    descripteur_demarrage = verrous.demarrage;
    if (verrous.session < 0) {
        return;
    }
    if (descripteur_session < 0 && ::fstat(verrous.session, &tenu) == 0 &&
        ::lstat(QFile::encodeName(chemin_verrou_session()).constData(), &verrou) == 0 &&
        tenu.st_dev == verrou.st_dev && tenu.st_ino == verrou.st_ino) {
        descripteur_session = verrous.session;
        identite_session = identite_de_ce_processus();
        return;
    }
    ::close(verrous.session);
}

void serveur_fin_du_demarrage() {
    std::lock_guard garde(verrou_descripteur);
    lache_demarrage();
}

bool serveur_marque_demarrage() {
    std::lock_guard garde(verrou_descripteur);
    if (descripteur_demarrage < 0) {
        const QString chemin = chemin_dans_le_partage(instantane::nom_verrou_demarrage);
        descripteur_demarrage =
            chemin.isEmpty() ? -1 : instantane::marque_demarrage(QFile::encodeName(chemin).constData());
    }
    return descripteur_demarrage >= 0;
}

int serveur_transmet_demarrage() {
    std::lock_guard garde(verrou_descripteur);
    return descripteur_demarrage < 0 ? -1 : ::fcntl(descripteur_demarrage, F_DUPFD, STDERR_FILENO + 1);
}

bool serveur_demarrage_en_cours() {
    const QString chemin = chemin_dans_le_partage(instantane::nom_verrou_demarrage);
    const int descripteur = chemin.isEmpty() ? -1
                                             : ::open(QFile::encodeName(chemin).constData(),
                                                      O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0) {
        return false;
    }
    struct stat etat {};
    // Held shared by a launch that starts, the file refuses an exclusive lock; one taken is let go at once.
    const bool tenu = ::fstat(descripteur, &etat) == 0 && S_ISREG(etat.st_mode) &&
                      ::flock(descripteur, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descripteur);
    return tenu;
}

QString serveur_demarrage_retenu() {
    const QByteArray chemin = QFile::encodeName(chemin_dans_le_partage(instantane::nom_verrou_demarrage));
    if (chemin.isEmpty() ||
        !instantane::detenteur_du_verrou(chemin.constData(), instantane::sorte_verrou::exclusif)) {
        return {};
    }
    return du_systeme(
        instantane::verrou_en_travers(instantane::verrou_lancement::demarrage, chemin.constData()));
}

session_au_chemin serveur_suit_le_chemin_de_la_session() {
    std::lock_guard garde(verrou_descripteur);
    if (descripteur_session < 0) {
        return session_au_chemin::inchangee;
    }
    const QByteArray chemin = QFile::encodeName(chemin_verrou_session());
    if (chemin.isEmpty()) {
        return session_au_chemin::inchangee; // the shared folder can no longer be named
    }
    struct stat tenu {};
    struct stat present {};
    const bool tenu_lu = ::fstat(descripteur_session, &tenu) == 0;
    const auto meme_fichier = [&] {
        return tenu_lu && tenu.st_dev == present.st_dev && tenu.st_ino == present.st_ino;
    };
    if (::lstat(chemin.constData(), &present) == 0 && meme_fichier()) {
        return session_au_chemin::inchangee;
    }
    // The file alone is made, never the folders: a shared folder that went away is waited for.
    int erreur = 0;
    const int descripteur = instantane::ouvre_verrou_session(chemin.constData(), erreur);
    if (descripteur < 0) {
        return session_au_chemin::inchangee;
    }
    // The one held after all (a look that failed once): its lock, held through another descriptor, would
    // seem another process's.
    if (::fstat(descripteur, &present) != 0 || meme_fichier()) {
        ::close(descripteur);
        return session_au_chemin::inchangee;
    }
    // One attempt, the scanning pass after this one makes the next: looks in the way are no holder.
    const instantane::prise_session prise = instantane::essaie_session_exclusive(descripteur);
    refus_du_verrou = prise == instantane::prise_session::refusee ? errno : 0;
    if (prise != instantane::prise_session::prise) {
        ::close(descripteur);
        return prise == instantane::prise_session::tenue ? session_au_chemin::tenue_ailleurs
                                                         : session_au_chemin::inchangee;
    }
    ::close(descripteur_session);
    descripteur_session = descripteur;
    return session_au_chemin::reprise;
}

bool serveur_mutex_session_permanente(std::int64_t operation) {
    std::lock_guard verrou(verrou_descripteur);
    switch (operation) {
    case session_prend: {
        const bool tenue = prend_la_session();
        // Held or refused: the launch has decided, and is starting no more.
        lache_demarrage();
        return tenue;
    }
    case session_teste: {
        if (descripteur_session >= 0) {
            return false;
        }
        // Nobody holds the lock of a file that is not there: a test makes neither the file nor its folders.
        struct stat etat {};
        if (::lstat(QFile::encodeName(chemin_verrou_session()).constData(), &etat) != 0 &&
            (errno == ENOENT || errno == ENOTDIR)) {
            return false;
        }
        const int descripteur = ouvre_verrou();
        if (descripteur < 0) {
            return true;
        }
        const bool tenue = tenu_par_un_serveur(descripteur);
        ::close(descripteur);
        return tenue;
    }
    case session_libere:
        if (descripteur_session >= 0) {
            const bool libere = ::close(descripteur_session) == 0;
            descripteur_session = -1;
            identite_session.clear();
            return libere;
        }
        return true;
    default:
        return false;
    }
}

} // namespace veldarix::serveur
