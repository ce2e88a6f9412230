#include "server/veille_instructions.hpp"

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace veldarix::serveur {

veille_instructions::veille_instructions(int arret)
    : arret_(arret), inotify_(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {}

veille_instructions::~veille_instructions() {
    if (inotify_ >= 0) {
        ::close(inotify_);
    }
}

void veille_instructions::surveille(const QByteArray& dossier) {
    if (dossier == dossier_ && surveillance_ >= 0) {
        return;
    }
    if (surveillance_ >= 0) {
        ::inotify_rm_watch(inotify_, surveillance_);
        surveillance_ = -1;
    }
    dossier_ = dossier;
    // Whatever was seen of another folder, or before the watch was lost, is worth nothing now.
    rejuge_chaque_fichier();
    if (inotify_ >= 0 && !dossier.isEmpty()) {
        surveillance_ =
            ::inotify_add_watch(inotify_, dossier.constData(),
                                IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_MOVED_TO | IN_MOVED_FROM |
                                    IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR | IN_DONT_FOLLOW);
    }
}

void veille_instructions::rejuge_chaque_fichier() {
    for (suivi& s : fichiers_) {
        s = suivi{};
    }
}

void veille_instructions::lit_evenements() {
    if (inotify_ < 0) {
        return;
    }
    alignas(inotify_event) char tampon[16 * (sizeof(inotify_event) + NAME_MAX + 1)];
    for (;;) {
        const ssize_t lus = ::read(inotify_, tampon, sizeof tampon);
        if (lus <= 0) {
            return; // EAGAIN: nothing more for now
        }
        for (ssize_t i = 0; i < lus;) {
            const auto* e = reinterpret_cast<const inotify_event*>(tampon + i);
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            if ((e->mask & IN_Q_OVERFLOW) != 0) {
                // Events were lost, a close-of-write among them perhaps: every file is looked at
                // again, and asked whether a writer still holds it.
                rejuge_chaque_fichier();
                continue;
            }
            if ((e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
                surveillance_ = -1; // the folder went away: watched again at the next pass
                continue;
            }
            if (e->len == 0) {
                continue;
            }
            const QByteArray nom(e->name, static_cast<qsizetype>(std::strlen(e->name)));
            if ((e->mask & (IN_DELETE | IN_MOVED_FROM)) != 0) {
                fichiers_.remove(nom);
            } else if ((e->mask & (IN_MOVED_TO | IN_CLOSE_WRITE)) != 0) {
                fichiers_[nom].comment = arrivee::complete;
            } else if ((e->mask & IN_CREATE) != 0) {
                fichiers_[nom] = suivi{arrivee::creee};
            } else if ((e->mask & IN_MODIFY) != 0) {
                fichiers_[nom].comment = arrivee::en_ecriture;
            }
        }
    }
}

void veille_instructions::garde_seulement(const QSet<QByteArray>& presents) {
    fichiers_.removeIf([&](const auto& f) { return !presents.contains(f.key()); });
    pas_avant_.removeIf([&](const auto& f) { return !presents.contains(f.key()); });
}

bool veille_instructions::arrive_complet(const QByteArray& nom) const {
    const auto trouve = fichiers_.constFind(nom);
    return trouve != fichiers_.constEnd() && trouve->comment == arrivee::complete;
}

bool veille_instructions::pret(const QByteArray& nom, const struct stat& etat, horloge::time_point maintenant,
                               horloge::time_point& prochain_regard,
                               const std::function<bool()>& ouvert_en_ecriture) {
    if (const auto reporte = pas_avant_.constFind(nom);
        reporte != pas_avant_.constEnd() && maintenant < *reporte) {
        prochain_regard = std::min(prochain_regard, *reporte);
        return false;
    }
    suivi& s = fichiers_[nom];
    if (s.comment == arrivee::en_ecriture) {
        return false; // its close-of-write will wake the thread
    }
    if (s.comment != arrivee::complete) {
        // Its arrival was not seen: only time tells. A file created without being written to (a hard
        // link) is judged like one found at start.
        if (s.taille != etat.st_size || s.modification.tv_sec != etat.st_mtim.tv_sec ||
            s.modification.tv_nsec != etat.st_mtim.tv_nsec) {
            s.taille = etat.st_size;
            s.modification = etat.st_mtim;
            s.stable_depuis = maintenant;
        }
        if (maintenant - s.stable_depuis < stabilite) {
            prochain_regard = std::min(prochain_regard, s.stable_depuis + stabilite);
            return false;
        }
    }
    // However it arrived and however long it has not changed: a writer that still holds it open has
    // not finished it. Its close will wake the thread.
    return !ouvert_en_ecriture();
}

void veille_instructions::reporte(const QByteArray& nom, horloge::time_point maintenant) {
    pas_avant_[nom] = maintenant + relance;
}

void veille_instructions::attend(std::chrono::milliseconds duree) {
    pollfd attentes[2] = {{arret_, POLLIN, 0}, {surveillance_ >= 0 ? inotify_ : -1, POLLIN, 0}};
    int reste = static_cast<int>(std::max<std::chrono::milliseconds::rep>(duree.count(), 0));
    while (::poll(attentes, 2, reste) < 0 && errno == EINTR) {
    }
    lit_evenements();
}

} // namespace veldarix::serveur
