#include "server/veille_instructions.hpp"

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace veldarix::serveur {

veille_instructions::veille_instructions(int arret) : arret_(arret) {}

veille_instructions::~veille_instructions() {
    if (inotify_ >= 0) {
        ::close(inotify_);
    }
}

void veille_instructions::surveille(const QByteArray& dossier) {
    if (dossier != dossier_) {
        if (surveillance_ >= 0) {
            ::inotify_rm_watch(inotify_, surveillance_);
            surveillance_ = -1;
        }
        dossier_ = dossier;
        // Whatever was seen of another folder is worth nothing now.
        rejuge_chaque_fichier();
        prochain_essai_ = {};
    } else if (surveillance_ >= 0 || horloge::now() < prochain_essai_) {
        return;
    }
    refus_ = 0;
    if (dossier.isEmpty()) {
        return;
    }
    if (inotify_ < 0) {
        inotify_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    }
    if (inotify_ >= 0) {
        surveillance_ = ::inotify_add_watch(inotify_, dossier.constData(),
                                            IN_CREATE | IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_MOVED_TO |
                                                IN_MOVED_FROM | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF |
                                                IN_ONLYDIR | IN_DONT_FOLLOW);
    }
    if (surveillance_ < 0) {
        refus_ = errno;
        prochain_essai_ = horloge::now() + reessai_surveillance;
    } else {
        // Watched again after a while without events: what changed meanwhile was not told.
        oublie_les_evenements();
    }
}

void veille_instructions::rejuge_chaque_fichier() {
    for (suivi& s : fichiers_) {
        s = suivi{};
    }
}

void veille_instructions::oublie_les_evenements() {
    rejuge_chaque_fichier();
    for (report& r : reportes_) {
        r.nomme = true;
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
                oublie_les_evenements();
                continue;
            }
            if ((e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
                if (e->wd != surveillance_) {
                    continue; // the end of the watch of a folder watched before
                }
                // The folder went away, or the kernel stopped watching it: watched again at the next
                // pass, and meanwhile only looked at.
                surveillance_ = -1;
                prochain_essai_ = {};
                oublie_les_evenements();
                continue;
            }
            if (e->len == 0) {
                continue;
            }
            const QByteArray nom(e->name, static_cast<qsizetype>(std::strlen(e->name)));
            if (const auto reporte = reportes_.find(nom); reporte != reportes_.end()) {
                // Closed after writing, it may be complete now; anything else is checked.
                if ((e->mask & IN_CLOSE_WRITE) != 0) {
                    reporte->pas_avant = {};
                }
                reporte->nomme = true;
            }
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
    reportes_.removeIf([&](const auto& f) { return !presents.contains(f.key()); });
}

bool veille_instructions::arrive_complet(const QByteArray& nom) const {
    const auto trouve = fichiers_.constFind(nom);
    return trouve != fichiers_.constEnd() && trouve->comment == arrivee::complete;
}

bool veille_instructions::pret(const QByteArray& nom, const struct stat& etat, horloge::time_point maintenant,
                               horloge::time_point& prochain_regard,
                               const std::function<bool()>& ouvert_en_ecriture) {
    if (encore_reporte(nom, maintenant, prochain_regard)) {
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
    // not finished it. Its close will name it.
    if (ouvert_en_ecriture()) {
        reporte(nom, maintenant, etat);
        return false;
    }
    return true;
}

bool veille_instructions::etat_vu::operator==(const etat_vu& autre) const {
    return inode == autre.inode && taille == autre.taille &&
           modification.tv_sec == autre.modification.tv_sec &&
           modification.tv_nsec == autre.modification.tv_nsec && proprietaire == autre.proprietaire &&
           groupe == autre.groupe && mode == autre.mode;
}

veille_instructions::etat_vu veille_instructions::etat_vu_de(const struct stat& etat) {
    return {etat.st_ino, etat.st_size, etat.st_mtim, etat.st_uid, etat.st_gid, etat.st_mode};
}

veille_instructions::etat_vu veille_instructions::etat_de(const QByteArray& nom) const {
    struct stat etat {};
    return ::lstat((dossier_ + '/' + nom).constData(), &etat) == 0 ? etat_vu_de(etat) : etat_vu{};
}

void veille_instructions::reporte(const QByteArray& nom, horloge::time_point maintenant) {
    laisse(nom, maintenant, etat_de(nom));
}

void veille_instructions::reporte(const QByteArray& nom, horloge::time_point maintenant,
                                  const struct stat& etat) {
    laisse(nom, maintenant, etat_vu_de(etat));
}

void veille_instructions::laisse(const QByteArray& nom, horloge::time_point maintenant, const etat_vu& etat) {
    report& r = reportes_[nom];
    r.delai = r.delai > horloge::duration::zero() && etat == r.etat
                  ? std::min<horloge::duration>(2 * r.delai, attente_maximale)
                  : horloge::duration(relance);
    r.etat = etat;
    r.pas_avant = maintenant + r.delai;
    r.nomme = false;
}

bool veille_instructions::encore_reporte(const QByteArray& nom, horloge::time_point maintenant,
                                         horloge::time_point& prochain_regard) {
    const auto r = reportes_.find(nom);
    // A little early rather than in a pass of its own: the files left in one pass are looked at
    // again in one pass.
    if (r == reportes_.end() || maintenant >= r->pas_avant - r->delai / 4) {
        return false;
    }
    if ((surveillance_ < 0 || std::exchange(r->nomme, false)) && !(etat_de(nom) == r->etat)) {
        // Changed: looked at now, and left for a second only if it must wait again.
        r->pas_avant = maintenant;
        r->delai = {};
        return false;
    }
    prochain_regard = std::min(prochain_regard, r->pas_avant);
    return true;
}

void veille_instructions::attend(std::chrono::milliseconds duree) {
    pollfd attentes[2] = {{arret_, POLLIN, 0}, {surveillance_ >= 0 ? inotify_ : -1, POLLIN, 0}};
    int reste = static_cast<int>(std::max<std::chrono::milliseconds::rep>(duree.count(), 0));
    while (::poll(attentes, 2, reste) < 0 && errno == EINTR) {
    }
    lit_evenements();
}

} // namespace veldarix::serveur
