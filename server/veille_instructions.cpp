#include "server/veille_instructions.hpp"

#include "server/reclamation.hpp"

#include <cerrno>
#include <climits>
#include <cstring>
#include <linux/magic.h>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/statfs.h>
#include <unistd.h>

namespace veldarix::serveur {
namespace {

// File systems shared between machines: the kernel tells only the changes made from this one.
bool sur_un_systeme_de_fichiers_reseau(const QByteArray& dossier) {
    struct statfs etat {};
    if (::statfs(dossier.constData(), &etat) != 0) {
        return false;
    }
    switch (etat.f_type) {
    case NFS_SUPER_MAGIC:
    case SMB_SUPER_MAGIC:
    case CIFS_SUPER_MAGIC:
    case SMB2_SUPER_MAGIC:
    case AFS_SUPER_MAGIC:
    case AFS_FS_MAGIC:
    case CODA_SUPER_MAGIC:
    case CEPH_SUPER_MAGIC:
    case OCFS2_SUPER_MAGIC:
    case V9FS_MAGIC:
    case FUSE_SUPER_MAGIC: // sshfs and its kind
        return true;
    default:
        return false;
    }
}

bool meme_date(const timespec& a, const timespec& b) {
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

} // namespace

bool nom_lu_par_la_scrutation(QByteArrayView nom) {
    if (nom.empty()) {
        return false;
    }
    if (nom[0] != '.' && nom[0] != '_') {
        return true;
    }
    return nom.startsWith(".Veldarix_") && lit_nom_de_travail(nom.toByteArray()).has_value();
}

veille_instructions::veille_instructions(int arret) : arret_(arret) {}

veille_instructions::~veille_instructions() {
    if (inotify_ >= 0) {
        ::close(inotify_);
    }
}

std::optional<veille_instructions::identite> veille_instructions::identite_de(const QByteArray& dossier,
                                                                              struct stat& etat) {
    const QByteArray principal = dossier.left(std::max<qsizetype>(dossier.lastIndexOf('/'), 1));
    struct stat etat_principal {};
    if (::lstat(dossier.constData(), &etat) != 0 || ::lstat(principal.constData(), &etat_principal) != 0) {
        return std::nullopt;
    }
    return identite{etat.st_dev, etat.st_ino, etat_principal.st_dev, etat_principal.st_ino};
}

void veille_instructions::change_de_dossier(const QByteArray& dossier, const std::optional<identite>& vue) {
    if (surveillance_ >= 0) {
        ::inotify_rm_watch(inotify_, surveillance_);
        surveillance_ = -1;
    }
    dossier_ = dossier;
    identite_ = vue;
    rejuge_chaque_fichier();
    relire_listing_ = true;
    prochain_essai_ = {};
    refus_ = 0;
    non_signales_ = false;
    sur_un_reseau_ = !dossier.isEmpty() && sur_un_systeme_de_fichiers_reseau(dossier);
}

void veille_instructions::surveille(const QByteArray& dossier) {
    // The events first: the folder's state, taken after them, holds every change they tell.
    lit_evenements();
    struct stat etat {};
    const std::optional<identite> vue = dossier.isEmpty() ? std::nullopt : identite_de(dossier, etat);
    if (dossier != dossier_) {
        change_de_dossier(dossier, vue);
    } else if (vue && identite_ && !(*vue == *identite_)) {
        // Moved in its place, or mounted over it: the watch still stands on the old folder, and tells
        // nothing of the new one.
        remplace_ = remplace_ || surveillance_ >= 0;
        change_de_dossier(dossier, vue);
    } else {
        if (vue && !identite_) {
            identite_ = vue;
        }
        if (surveillance_ >= 0) {
            if (vue) {
                controle_la_date(etat.st_mtim);
            }
            return;
        }
        if (horloge::now() < prochain_essai_) {
            return;
        }
    }
    if (dossier.isEmpty() || sur_un_reseau_ || non_signales_) {
        return;
    }
    refus_ = 0;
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
        return;
    }
    // Watched again after a while without events: what changed meanwhile was not told.
    oublie_les_evenements();
    // Its time once watched: a later change that no event tells shows against it.
    date_connue_ = ::lstat(dossier.constData(), &etat) == 0 ? std::optional(etat.st_mtim) : std::nullopt;
    annonce_ = false;
    a_confirmer_ = false;
}

void veille_instructions::controle_la_date(const timespec& modification) {
    a_confirmer_ = date_connue_ && !meme_date(*date_connue_, modification) && !annonce_;
    if (a_confirmer_) {
        relire_listing_ = true;
    }
    date_connue_ = modification;
    annonce_ = false;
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
    relire_listing_ = true;
}

void veille_instructions::nomme(const QByteArray& nom) {
    if (!deja_nommes_.contains(nom)) {
        deja_nommes_.insert(nom);
        nommes_.push_back(nom);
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
                // Events were lost, a close-of-write among them perhaps: the listing is read again, every
                // file is looked at again, and asked whether a writer still holds it.
                oublie_les_evenements();
                annonce_ = true;
                continue;
            }
            if (e->wd != surveillance_) {
                continue; // the end of the watch of a folder watched before
            }
            annonce_ = true;
            if ((e->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) != 0) {
                // The folder went away, or the kernel stopped watching it: watched again at the next
                // pass, and meanwhile only looked at. A folder moved elsewhere is watched no more.
                if ((e->mask & IN_IGNORED) == 0) {
                    ::inotify_rm_watch(inotify_, surveillance_);
                }
                surveillance_ = -1;
                prochain_essai_ = {};
                oublie_les_evenements();
                continue;
            }
            if (e->len == 0) {
                continue;
            }
            const QByteArray nom(e->name, static_cast<qsizetype>(std::strlen(e->name)));
            if (!nom_lu_par_la_scrutation(nom)) {
                continue;
            }
            nomme(nom);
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

bool veille_instructions::etat_dossier::operator==(const etat_dossier& autre) const {
    return peripherique == autre.peripherique && inode == autre.inode &&
           meme_date(modification, autre.modification) && meme_date(changement, autre.changement);
}

veille_instructions::etat_dossier veille_instructions::etat_dossier_de(const struct stat& etat) {
    return {etat.st_dev, etat.st_ino, etat.st_mtim, etat.st_ctim};
}

bool veille_instructions::listing_a_lire(const struct stat& dossier) const {
    // Without events, a name added, removed or renamed changes the folder's times.
    return relire_listing_ || (surveillance_ < 0 && !(liste_confirme_ && etat_dossier_de(dossier) == liste_));
}

void veille_instructions::listing_lu(const QSet<QByteArray>& presents, const struct stat& dossier,
                                     horloge::time_point maintenant) {
    fichiers_.removeIf([&](const auto& f) { return !presents.contains(f.key()); });
    reportes_.removeIf([&](const auto& f) { return !presents.contains(f.key()); });
    nommes_.clear();
    deja_nommes_.clear();
    a_revoir_.clear();
    relire_listing_ = false;
    if (std::exchange(a_confirmer_, false)) {
        // Reading the listing waited for every change under way in the folder (each holds the folder until
        // its event is queued): their events are in now. None came since the change was found: the kernel
        // does not tell this folder's changes. From now on it is listed whenever it changes, as on a
        // network file system.
        lit_evenements();
        if (!annonce_) {
            non_signales_ = true;
            ::inotify_rm_watch(inotify_, surveillance_);
            surveillance_ = -1;
        }
    }
    if (const etat_dossier vu = etat_dossier_de(dossier); !(vu == liste_)) {
        liste_ = vu;
        liste_depuis_ = maintenant;
        liste_confirme_ = false;
    } else if (maintenant - liste_depuis_ >= grain_des_dates) {
        liste_confirme_ = true;
    }
}

std::vector<QByteArray> veille_instructions::a_examiner(horloge::time_point maintenant,
                                                        horloge::time_point& prochain_regard) {
    for (const QByteArray& nom : std::as_const(a_revoir_)) {
        nomme(nom);
    }
    a_revoir_.clear();
    for (auto r = reportes_.cbegin(); r != reportes_.cend(); ++r) {
        if (sans_delai(*r)) {
            continue;
        }
        if (maintenant >= r->pas_avant - r->delai / 4) {
            nomme(r.key());
        } else {
            prochain_regard = std::min(prochain_regard, r->pas_avant);
        }
    }
    deja_nommes_.clear();
    return std::exchange(nommes_, {});
}

void veille_instructions::oublie(const QByteArray& nom) {
    fichiers_.remove(nom);
    reportes_.remove(nom);
    a_revoir_.remove(nom);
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
        if (s.taille != etat.st_size || !meme_date(s.modification, etat.st_mtim)) {
            s.taille = etat.st_size;
            s.modification = etat.st_mtim;
            s.stable_depuis = maintenant;
        }
        if (maintenant - s.stable_depuis < stabilite) {
            prochain_regard = std::min(prochain_regard, s.stable_depuis + stabilite);
            a_revoir_.insert(nom);
            return false;
        }
    }
    // However it arrived and however long it has not changed: a writer that still holds it open has
    // not finished it. Its close names it when it reaches the kernel through this folder; through
    // another (a hard link's) it tells nothing here, so the file is looked at again after a delay too.
    if (ouvert_en_ecriture()) {
        reporte(nom, maintenant, etat);
        return false;
    }
    return true;
}

bool veille_instructions::etat_vu::operator==(const etat_vu& autre) const {
    return inode == autre.inode && taille == autre.taille && meme_date(modification, autre.modification) &&
           proprietaire == autre.proprietaire && groupe == autre.groupe && mode == autre.mode;
}

veille_instructions::etat_vu veille_instructions::etat_vu_de(const struct stat& etat) {
    return {etat.st_ino, etat.st_size, etat.st_mtim, etat.st_uid, etat.st_gid, etat.st_mode};
}

veille_instructions::etat_vu veille_instructions::etat_de(const QByteArray& nom) const {
    struct stat etat {};
    return ::lstat((dossier_ + '/' + nom).constData(), &etat) == 0 ? etat_vu_de(etat) : etat_vu{};
}

void veille_instructions::reporte(const QByteArray& nom, horloge::time_point maintenant, attente a) {
    laisse(nom, maintenant, etat_de(nom), a);
}

void veille_instructions::reporte(const QByteArray& nom, horloge::time_point maintenant,
                                  const struct stat& etat, attente a) {
    laisse(nom, maintenant, etat_vu_de(etat), a);
}

void veille_instructions::attend_un_changement(const QByteArray& nom, horloge::time_point maintenant,
                                               const struct stat& etat) {
    if (surveillance_ >= 0 && !reportes_.contains(nom)) {
        fichiers_.remove(nom);
        return;
    }
    reporte(nom, maintenant, etat, attente::changement);
}

void veille_instructions::laisse(const QByteArray& nom, horloge::time_point maintenant, const etat_vu& etat,
                                 attente a) {
    report& r = reportes_[nom];
    r.delai = r.delai > horloge::duration::zero() && etat == r.etat
                  ? std::min<horloge::duration>(2 * r.delai, attente_maximale)
                  : horloge::duration(relance);
    r.etat = etat;
    r.pas_avant = maintenant + r.delai;
    r.comment = a;
    r.nomme = false;
}

bool veille_instructions::sans_delai(const report& r) const {
    return r.comment == attente::changement && surveillance_ >= 0;
}

bool veille_instructions::encore_reporte(const QByteArray& nom, horloge::time_point maintenant,
                                         horloge::time_point& prochain_regard, ino_t inode) {
    const auto r = reportes_.find(nom);
    // A little early rather than in a pass of its own: the files left in one pass are looked at
    // again in one pass.
    if (r == reportes_.end() || (!sans_delai(*r) && maintenant >= r->pas_avant - r->delai / 4)) {
        return false;
    }
    if ((inode != 0 && inode != r->etat.inode) ||
        (std::exchange(r->nomme, false) && !(etat_de(nom) == r->etat))) {
        // Changed: looked at now, and left for a second only if it must wait again.
        reportes_.erase(r);
        return false;
    }
    if (!sans_delai(*r)) {
        prochain_regard = std::min(prochain_regard, r->pas_avant);
    }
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
