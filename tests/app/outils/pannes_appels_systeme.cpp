// Preloaded into a program under test, makes chosen system calls fail as a disk, a network file system
// or a neighbour can make them fail. ESSAI_PANNES holds the faults, separated by ";", each
// "call:errno[:part of the path[:calls]]":
//  - call: open (open, openat), read, write, fstat, fsync, renameat2, rename, link, unlink, mkdir, flock,
//    pipe2, inotify_init1, inotify_add_watch;
//  - errno: the number the call fails with; -1 (read only): the call throws std::bad_alloc instead, as
//    an allocation that fails in the middle of the work;
//  - part of the path: only calls on a path that contains it fail (for read, write, fstat, fsync and flock,
//    the path of the descriptor); ending with "$", only those on a path that ends with it; empty or
//    absent, every one;
//  - calls: how many calls fail, then none; empty or absent, no end.
// While the file named by ESSAI_PANNE_TANT_QUE is missing, nothing fails: removing it ends every fault.
// ESSAI_SYSTEME_DE_FICHIERS, "type:part of the path", makes statfs give that type of file system (f_type,
// a number) for the paths that contain the part, whatever the file: a network one, say.
// ESSAI_VEILLE_AILLEURS, "part of the path:folder", makes inotify_add_watch watch that folder instead of
// the paths that contain the part: the watch is accepted, and names none of their changes, as on a file
// system shared with other machines that the kernel does not know as such.
// ESSAI_RENDEZ_VOUS, "call:part of the path:witness", holds the program at the first such call (open,
// rename or renameat2) on a path that contains the part (for a rename, the new path), before it is made:
// the witness file is created, and the call is made once the test has removed it (30 s at most), so that
// the test changes the folder at that very moment. A flock is held once its lock is taken, the program
// holding that lock meanwhile.
// The other calls go through as they are.
// ESSAI_JOURNAL_APPELS names a file where every fsync, rename, renameat2 and unlink that succeeds is
// written down in the order the program made them, one line each: the call, then its path or paths.

#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <dlfcn.h>
#include <fcntl.h>
#include <new>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace {

struct panne {
    std::string appel;
    int erreur = 0;
    std::string chemin;
    std::atomic<long> restants{-1}; // -1: no end
};

// Read once, at the first call that may fail.
std::deque<panne>& pannes() {
    // Never destroyed: calls may come from other threads while the program ends.
    static std::deque<panne>* lues = [] {
        auto* liste = new std::deque<panne>;
        const char* texte = std::getenv("ESSAI_PANNES");
        std::string reste = texte != nullptr ? texte : "";
        std::vector<std::string> regles;
        for (std::size_t debut = 0; debut <= reste.size();) {
            const std::size_t fin = std::min(reste.find(';', debut), reste.size());
            if (fin > debut) {
                regles.push_back(reste.substr(debut, fin - debut));
            }
            debut = fin + 1;
        }
        for (const std::string& regle : regles) {
            std::array<std::string, 4> champs;
            std::size_t debut = 0;
            for (std::string& champ : champs) {
                if (debut > regle.size()) {
                    break;
                }
                const std::size_t fin = std::min(regle.find(':', debut), regle.size());
                champ = regle.substr(debut, fin - debut);
                debut = fin + 1;
            }
            panne& p = liste->emplace_back();
            p.appel = champs[0];
            p.erreur = std::atoi(champs[1].c_str());
            p.chemin = champs[2];
            p.restants = champs[3].empty() ? -1 : std::atol(champs[3].c_str());
        }
        return liste;
    }();
    return *lues;
}

bool en_panne() {
    const char* temoin = std::getenv("ESSAI_PANNE_TANT_QUE");
    return temoin == nullptr || ::faccessat(AT_FDCWD, temoin, F_OK, AT_SYMLINK_NOFOLLOW) == 0;
}

std::string chemin_du_descripteur(int descripteur) {
    char lien[64];
    std::snprintf(lien, sizeof lien, "/proc/self/fd/%d", descripteur);
    char chemin[PATH_MAX];
    const ssize_t longueur = ::readlink(lien, chemin, sizeof chemin);
    return longueur > 0 ? std::string(chemin, static_cast<std::size_t>(longueur)) : std::string();
}

bool convient(const std::string& partie, const std::string& chemin) {
    if (partie.empty() || partie.back() != '$') {
        return chemin.find(partie) != std::string::npos;
    }
    const std::size_t longueur = partie.size() - 1;
    return chemin.size() >= longueur &&
           chemin.compare(chemin.size() - longueur, longueur, partie, 0, longueur) == 0;
}

// Whether this call fails; errno is then set. `chemin` gives the path only when a rule asks for it.
template <typename Chemin> bool echoue(const char* appel, Chemin chemin) {
    for (panne& p : pannes()) {
        if (p.appel != appel || !en_panne() || (!p.chemin.empty() && !convient(p.chemin, chemin()))) {
            continue;
        }
        // One of the calls that fail taken, when they are counted.
        long restants = p.restants.load();
        while (restants > 0 && !p.restants.compare_exchange_weak(restants, restants - 1)) {
        }
        if (restants == 0) {
            continue;
        }
        errno = p.erreur;
        return true;
    }
    return false;
}

bool echoue_sur(const char* appel, const char* chemin) {
    return echoue(appel, [chemin] { return std::string(chemin != nullptr ? chemin : ""); });
}

bool echoue_sur_descripteur(const char* appel, int descripteur) {
    return echoue(appel, [descripteur] { return chemin_du_descripteur(descripteur); });
}

template <typename Fonction> Fonction suivante(const char* nom) {
    return reinterpret_cast<Fonction>(::dlsym(RTLD_NEXT, nom));
}

// Gives back the call's result, and writes the call down when it succeeded, in one write of one line, so
// that the lines of calls made by several threads never mix.
int journalise(int resultat, const char* appel, const char* chemin, const char* destination = nullptr) {
    const char* journal = std::getenv("ESSAI_JOURNAL_APPELS");
    if (resultat != 0 || journal == nullptr) {
        return resultat;
    }
    static const auto ouvre = suivante<int (*)(const char*, int, ...)>("open");
    static const auto ecrit = suivante<ssize_t (*)(int, const void*, size_t)>("write");
    const std::string ligne = std::string(appel) + ' ' + chemin +
                              (destination != nullptr ? ' ' + std::string(destination) : std::string()) +
                              '\n';
    const int errno_de_l_appel = errno;
    const int descripteur = ouvre(journal, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    if (descripteur >= 0) {
        (void)!ecrit(descripteur, ligne.data(), ligne.size());
        ::close(descripteur);
    }
    errno = errno_de_l_appel;
    return resultat;
}

// Holds the call as ESSAI_RENDEZ_VOUS asks (see above); once only.
void rendez_vous(const char* appel, const char* chemin) {
    const char* texte = std::getenv("ESSAI_RENDEZ_VOUS");
    static std::atomic<bool> tenu{false};
    if (texte == nullptr || chemin == nullptr || tenu.load()) {
        return;
    }
    const std::string regle = texte;
    const std::size_t fin_appel = regle.find(':');
    const std::size_t fin_partie = regle.find(':', fin_appel + 1);
    if (fin_partie == std::string::npos || regle.compare(0, fin_appel, appel) != 0 ||
        !convient(regle.substr(fin_appel + 1, fin_partie - fin_appel - 1), chemin) || tenu.exchange(true)) {
        return;
    }
    const std::string temoin = regle.substr(fin_partie + 1);
    static const auto ouvre = suivante<int (*)(const char*, int, ...)>("open");
    const int descripteur = ouvre(temoin.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descripteur >= 0) {
        ::close(descripteur);
    }
    for (int attente = 0; attente < 30000 && ::faccessat(AT_FDCWD, temoin.c_str(), F_OK, 0) == 0; ++attente) {
        ::usleep(1000);
    }
}

mode_t mode_demande(int drapeaux, va_list& arguments) {
    return (drapeaux & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* chemin, int drapeaux, ...) {
    static const auto vraie = suivante<int (*)(const char*, int, ...)>("open");
    va_list arguments;
    va_start(arguments, drapeaux);
    const mode_t mode = mode_demande(drapeaux, arguments);
    va_end(arguments);
    rendez_vous("open", chemin);
    return echoue_sur("open", chemin) ? -1 : vraie(chemin, drapeaux, mode);
}

int openat(int dossier, const char* chemin, int drapeaux, ...) {
    static const auto vraie = suivante<int (*)(int, const char*, int, ...)>("openat");
    va_list arguments;
    va_start(arguments, drapeaux);
    const mode_t mode = mode_demande(drapeaux, arguments);
    va_end(arguments);
    rendez_vous("open", chemin);
    return echoue_sur("open", chemin) ? -1 : vraie(dossier, chemin, drapeaux, mode);
}

// The same calls under their large-file names, which are theirs on a 64-bit system.
int open64(const char* chemin, int drapeaux, ...) __attribute__((alias("open")));
int openat64(int dossier, const char* chemin, int drapeaux, ...) __attribute__((alias("openat")));

ssize_t read(int descripteur, void* tampon, size_t taille) {
    if (echoue_sur_descripteur("read", descripteur)) {
        if (errno == -1) {
            throw std::bad_alloc();
        }
        return -1;
    }
    static const auto vraie = suivante<ssize_t (*)(int, void*, size_t)>("read");
    return vraie(descripteur, tampon, taille);
}

ssize_t write(int descripteur, const void* tampon, size_t taille) {
    if (echoue_sur_descripteur("write", descripteur)) {
        return -1;
    }
    static const auto vraie = suivante<ssize_t (*)(int, const void*, size_t)>("write");
    return vraie(descripteur, tampon, taille);
}

int fstat(int descripteur, struct stat* etat) {
    if (echoue_sur_descripteur("fstat", descripteur)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int, struct stat*)>("fstat");
    return vraie(descripteur, etat);
}

int fstat64(int descripteur, struct stat64* etat) {
    if (echoue_sur_descripteur("fstat", descripteur)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int, struct stat64*)>("fstat64");
    return vraie(descripteur, etat);
}

int fsync(int descripteur) {
    if (echoue_sur_descripteur("fsync", descripteur)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int)>("fsync");
    return journalise(vraie(descripteur), "fsync", chemin_du_descripteur(descripteur).c_str());
}

int renameat2(int dossier_source, const char* source, int dossier_destination, const char* destination,
              unsigned int drapeaux) {
    rendez_vous("renameat2", destination);
    if (echoue_sur("renameat2", source)) {
        return -1;
    }
    static const auto vraie =
        suivante<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return journalise(vraie(dossier_source, source, dossier_destination, destination, drapeaux), "renameat2",
                      source, destination);
}

int rename(const char* source, const char* destination) {
    rendez_vous("rename", destination);
    if (echoue_sur("rename", source)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(const char*, const char*)>("rename");
    return journalise(vraie(source, destination), "rename", source, destination);
}

int link(const char* source, const char* destination) {
    if (echoue_sur("link", source)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(const char*, const char*)>("link");
    return vraie(source, destination);
}

int unlink(const char* chemin) {
    if (echoue_sur("unlink", chemin)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(const char*)>("unlink");
    return journalise(vraie(chemin), "unlink", chemin);
}

int mkdir(const char* chemin, mode_t mode) {
    if (echoue_sur("mkdir", chemin)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(const char*, mode_t)>("mkdir");
    return vraie(chemin, mode);
}

int flock(int descripteur, int operation) {
    if (echoue_sur_descripteur("flock", descripteur)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int, int)>("flock");
    const int resultat = vraie(descripteur, operation);
    if (resultat == 0 && (operation & LOCK_UN) == 0 && std::getenv("ESSAI_RENDEZ_VOUS") != nullptr) {
        rendez_vous("flock", chemin_du_descripteur(descripteur).c_str());
    }
    return resultat;
}

int pipe2(int descripteurs[2], int options) {
    if (echoue_sur("pipe2", nullptr)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int*, int)>("pipe2");
    return vraie(descripteurs, options);
}

int statfs(const char* chemin, struct statfs* etat) {
    static const auto vraie = suivante<int (*)(const char*, struct statfs*)>("statfs");
    const int resultat = vraie(chemin, etat);
    const char* simule = std::getenv("ESSAI_SYSTEME_DE_FICHIERS");
    const char* partie = simule != nullptr ? std::strchr(simule, ':') : nullptr;
    if (resultat == 0 && partie != nullptr && std::strstr(chemin, partie + 1) != nullptr) {
        etat->f_type = std::strtol(simule, nullptr, 0);
    }
    return resultat;
}

int inotify_init1(int options) {
    if (echoue_sur("inotify_init1", nullptr)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int)>("inotify_init1");
    return vraie(options);
}

int inotify_add_watch(int descripteur, const char* chemin, std::uint32_t masque) {
    if (echoue_sur("inotify_add_watch", chemin)) {
        return -1;
    }
    static const auto vraie = suivante<int (*)(int, const char*, std::uint32_t)>("inotify_add_watch");
    const char* ailleurs = std::getenv("ESSAI_VEILLE_AILLEURS");
    const char* dossier = ailleurs != nullptr ? std::strchr(ailleurs, ':') : nullptr;
    if (dossier != nullptr &&
        std::string_view(chemin).find(std::string_view(ailleurs, dossier)) != std::string_view::npos) {
        return vraie(descripteur, dossier + 1, masque);
    }
    return vraie(descripteur, chemin, masque);
}
}
