#include "server/session.hpp"

#include "instantane/verrou_session.hpp"
#include "server/dossiers_serveur.hpp"
#include "server/identite_processus.hpp"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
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
    const bool pris = instantane::prend_session_exclusive(descripteur);
    refus_du_verrou = pris || errno == EWOULDBLOCK ? 0 : errno;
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

QByteArray contenu(const QString& chemin) {
    QFile fichier(chemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// The process that holds a whole-file lock on that file exclusive, from lines of /proc/locks such as
// "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953247 0 EOF", the file written as the kernel writes it
// (device major and minor in hex, then the inode); the lines of processes waiting for a lock
// ("1: -> FLOCK ...") are not holders, nor those of looks, which hold it shared ("READ").
std::optional<pid_t> processus_du_verrou(const QByteArray& verrous, const struct stat& fichier) {
    const QByteArray inode = QString::asprintf("%02x:%02x:%llu", major(fichier.st_dev), minor(fichier.st_dev),
                                               static_cast<unsigned long long>(fichier.st_ino))
                                 .toLatin1();
    for (const QByteArray& ligne : verrous.split('\n')) {
        const QList<QByteArray> champs = ligne.simplified().split(' ');
        if (champs.size() >= 6 && champs[1] == "FLOCK" && champs[3] == "WRITE" && champs[5] == inode) {
            bool lu = false;
            const pid_t processus = champs[4].toInt(&lu);
            if (lu && processus > 0) {
                return processus;
            }
        }
    }
    return std::nullopt;
}

// The real uid of a process, from the "Uid:" line of its status.
std::optional<uid_t> compte_du_processus(pid_t processus) {
    for (const QByteArray& ligne : contenu(QStringLiteral("/proc/%1/status").arg(processus)).split('\n')) {
        if (ligne.startsWith("Uid:")) {
            bool lu = false;
            const uid_t compte = ligne.mid(4).simplified().split(' ').value(0).toUInt(&lu);
            return lu ? std::optional(compte) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The executable of a process, without the mark the kernel adds once that file was replaced or removed;
// where another account's process keeps it from us, the name the kernel keeps for the process.
QString programme_du_processus(pid_t processus) {
    char cible[PATH_MAX];
    const ssize_t taille =
        ::readlink(QStringLiteral("/proc/%1/exe").arg(processus).toLatin1().constData(), cible, sizeof cible);
    if (taille <= 0) {
        return QFile::decodeName(contenu(QStringLiteral("/proc/%1/comm").arg(processus)).trimmed());
    }
    QString programme = QFile::decodeName(QByteArray(cible, taille));
    if (programme.endsWith(u" (deleted)")) {
        programme.chop(10);
    }
    return programme;
}

bool est_veldarix(const detenteur_session& detenteur) {
    return QFileInfo(detenteur.programme).fileName() == u"veldarix";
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

std::optional<detenteur_session> serveur_detenteur_session() {
    struct stat fichier {};
    if (::lstat(QFile::encodeName(chemin_verrou_session()).constData(), &fichier) != 0 ||
        !S_ISREG(fichier.st_mode)) {
        return std::nullopt;
    }
    const auto processus = processus_du_verrou(contenu(QStringLiteral("/proc/locks")), fichier);
    const auto compte = processus ? compte_du_processus(*processus) : std::nullopt;
    if (!compte) {
        return std::nullopt;
    }
    return detenteur_session{*processus, *compte, programme_du_processus(*processus)};
}

QString serveur_decrit_detenteur_session() {
    const auto detenteur = serveur_detenteur_session();
    if (!detenteur) {
        return QStringLiteral("un processus inconnu");
    }
    const bool ce_compte = detenteur->compte == ::geteuid();
    const QString compte = ce_compte ? QStringLiteral("de ce compte")
                                     : QStringLiteral("d'un autre compte (uid %1)").arg(detenteur->compte);
    if (est_veldarix(*detenteur)) {
        return ce_compte
                   ? QStringLiteral("un autre serveur Veldarix (processus %1)").arg(detenteur->processus)
                   : QStringLiteral("le serveur Veldarix (processus %1) %2")
                         .arg(detenteur->processus)
                         .arg(compte);
    }
    const QString programme =
        detenteur->programme.isEmpty()
            ? QString()
            : QStringLiteral(" («\u00A0%1\u00A0»)").arg(QDir::toNativeSeparators(detenteur->programme));
    return QStringLiteral("le processus %1%2 %3").arg(detenteur->processus).arg(programme, compte);
}

QString serveur_ordres_sans_lecteur() {
    const auto detenteur = serveur_detenteur_session();
    if (detenteur && detenteur->compte == ::geteuid() && est_veldarix(*detenteur)) {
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
