/*
 * Gives the names under which orders may wait, the fixed one in each result. A listing adds the
 * others once the interval has passed and the folder's identity or modification time, remembered
 * between calls, calls for it.
 */
#include "server/recherche_ordres.hpp"

#include "server/ordres_internes.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::serveur {

std::vector<QByteArray> recherche_ordres::noms(const QByteArray& dossier, horloge::time_point maintenant) {
    std::vector<QByteArray> noms{QByteArray(nom_instruction_interne)};
    if (liste_ && maintenant < liste_a_ + intervalle) {
        return noms;
    }
    // The state is taken from the open descriptor, so the folder compared is the one listed even
    // if the path changes meanwhile.
    const int descripteur = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat etat {};
    DIR* flux = descripteur >= 0 && ::fstat(descripteur, &etat) == 0 &&
                        a_lister(etat.st_dev, etat.st_ino, etat.st_mtim)
                    ? ::fdopendir(descripteur)
                    : nullptr;
    // Without a stream the descriptor is still ours to close; otherwise closedir does it. The
    // remembered state stays as it was, so the next call may try again at once.
    if (flux == nullptr) {
        if (descripteur >= 0) {
            ::close(descripteur);
        }
        return noms;
    }
    liste_ = true;
    liste_a_ = maintenant;
    ::clock_gettime(CLOCK_REALTIME_COARSE, &liste_a_date_);
    // This state predates the reading, so a change made during it can still show next time.
    peripherique_ = etat.st_dev;
    inode_ = etat.st_ino;
    modification_ = etat.st_mtim;
    while (const dirent* e = ::readdir(flux)) {
        const QByteArrayView nom(e->d_name);
        if (nom != QByteArrayView(nom_instruction_interne) && est_nom_d_ordre(nom)) {
            noms.push_back(nom.toByteArray());
        }
    }
    ::closedir(flux);
    return noms;
}

// With a modification at 100 s, a listing at 102 s is repeated (102 >= 102), one at 103 s is not.
bool recherche_ordres::a_lister(dev_t peripherique, ino_t inode, const timespec& modification) const {
    if (!liste_ || peripherique != peripherique_ || inode != inode_ ||
        modification.tv_sec != modification_.tv_sec || modification.tv_nsec != modification_.tv_nsec) {
        return true;
    }
    // Changed within the grain of its time before the last listing: a later change may not show.
    return modification.tv_sec + grain_des_dates.count() >= liste_a_date_.tv_sec;
}

} // namespace veldarix::serveur
