#include "server/scrutation.hpp"

#include "server/dossiers_serveur.hpp"
#include "server/erreurs_serveur.hpp"
#include "server/evenements_serveur.hpp"
#include "server/operations_fichiers.hpp"
#include "server/serveur_etat.hpp"
#include "server/traitement_instructions.hpp"

#include <QDir>
#include <QFileInfo>

#include <QFile>

#include <condition_variable>
#include <fcntl.h>
#include <linux/fs.h>
#include <mutex>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

std::mutex verrou_thread;
std::condition_variable reveil;
std::thread thread_scrutation;
bool serveur_lance = false;

// Written by a stop request: it cuts every pause of the thread short.
int evenement_arret = -1;

// Waits for the time, a stop request, or (when a folder is given) a change in that folder. When
// the folder was empty, a file that came in while the watch was being set up ends the wait too.
void pause(std::chrono::milliseconds duree, const QString& dossier_surveille = {},
           bool dossier_vide = false) {
    if (serveur_arret_scan_demande) {
        return;
    }
    int veilleur = -1;
    if (!dossier_surveille.isEmpty()) {
        veilleur = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        const auto evenements = IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF |
                                IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW;
        if (veilleur >= 0 &&
            ::inotify_add_watch(veilleur, QFile::encodeName(dossier_surveille).constData(), evenements) < 0) {
            ::close(veilleur);
            veilleur = -1;
        }
        if (dossier_vide &&
            !QDir(dossier_surveille)
                 .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            duree = std::chrono::milliseconds(0);
        }
    }
    pollfd attentes[2] = {{evenement_arret, POLLIN, 0}, {veilleur, POLLIN, 0}};
    ::poll(attentes, veilleur >= 0 ? 2 : 1, static_cast<int>(duree.count()));
    if (veilleur >= 0) {
        ::close(veilleur);
    }
}

QString message_fichier_verrouille(const QString& nom) {
    return QString::fromUtf8("Le fichier «\u00A0") + nom +
           QString::fromUtf8(
               "\u00A0», trouvé dans le dossier des instructions, est verrouillé et ne pourra être ni "
               "détruit ni déplacé par Veldarix.\nCette erreur entraîne le blocage du serveur en "
               "scrutation\u00A0!\nAffichez le dossier des instructions et déplacez ou supprimez ce "
               "fichier manuellement\u00A0!");
}

// A locked file: immutable or append-only, so the server can neither remove nor move it.
bool est_verrouille(const QString& chemin) {
    const int descripteur =
        ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (descripteur < 0) {
        return false;
    }
    int attributs = 0;
    const bool lu = ::ioctl(descripteur, FS_IOC_GETFLAGS, &attributs) == 0;
    ::close(descripteur);
    return lu && (attributs & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
}

void boucle_scrutation() {
    serveur_scan_en_cours = true;
    while (!serveur_arret_scan_demande) {
        try {
            if (serveur_en_erreur_bloquante) {
                pause(std::chrono::milliseconds(100));
            } else {
                serveur_scan_mono_dossier_instructions();
            }
        } catch (const std::exception& e) {
            rapporte_erreur_scrutation(QString::fromUtf8(e.what()));
            pause(std::chrono::milliseconds(100));
        }
    }
    serveur_scan_en_cours = false;
    reveil.notify_all();
}

} // namespace

void rapporte_erreur_scrutation(const QString& texte) {
    if (!texte.isEmpty()) {
        serveur_erreur_affiche_si_non_vierge(serveur_erreur_contextualise_enregistre_si_necessaire(texte));
    }
}

void serveur_scan_mono_dossier_instructions() {
    const QString instructions = serveur_fi_dossier_instructions(mode_localisation::scan);
    if (instructions.isEmpty()) {
        pause(std::chrono::milliseconds(app::lancement_reel == 5 ? 1000 : 100));
        return;
    }
    const QStringList noms =
        QDir(instructions)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    if (noms.isEmpty()) {
        // An empty folder is watched rather than polled: a dropped file wakes the thread at once.
        pause(std::chrono::milliseconds(500), instructions, true);
        return;
    }
    for (const QString& nom : noms) {
        // Temporary and system files cost nothing: the name is tested before anything is asked.
        if (nom.isEmpty() || nom.startsWith(u'.') || nom.startsWith(u'_')) {
            continue;
        }
        const QString chemin = QDir(instructions).filePath(nom);
        const QFileInfo info(chemin);
        QString rapport;
        if (info.isSymLink()) {
            rapport = serveur_transfere_fi_en_erreurs(chemin, QString::fromUtf8("est un alias."));
        } else if (!info.exists() || info.isDir()) {
            continue;
        } else if (est_verrouille(chemin)) {
            serveur_en_erreur_bloquante = true;
            rapport = message_fichier_verrouille(nom_affichable(chemin));
        } else {
            rapport = serveur_traite_fi_tous(chemin, origine_scrutation);
        }
        rapporte_erreur_scrutation(rapport);
        if (serveur_en_erreur_bloquante || serveur_arret_scan_demande) {
            break;
        }
    }
    pause(std::chrono::milliseconds(10), instructions);
}

void serveur_run_en_thread() {
    std::lock_guard verrou(verrou_thread);
    if (serveur_lance) {
        return;
    }
    serveur_arret_scan_demande = false;
    serveur_scan_en_cours = true;
    evenement_arret = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    thread_scrutation = std::thread(boucle_scrutation);
    serveur_lance = true;
}

bool serveur_arrete_scan(std::chrono::milliseconds limite) {
    std::unique_lock verrou(verrou_thread);
    if (!thread_scrutation.joinable()) {
        return true;
    }
    serveur_arret_scan_demande = true;
    const std::uint64_t un = 1;
    [[maybe_unused]] const auto ecrit = ::write(evenement_arret, &un, sizeof un);
    if (!reveil.wait_for(verrou, limite, [] { return !serveur_scan_en_cours.load(); })) {
        thread_scrutation.detach(); // the process is going away; it must not wait for ever
        return false;
    }
    verrou.unlock();
    thread_scrutation.join();
    return true;
}

} // namespace veldarix::serveur
