#include "instantane/detenteur_verrou.hpp"

#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace veldarix::instantane {
namespace {

std::string contenu(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// The process that holds a whole-file lock on that file, from lines of /proc/locks such as
// "1: FLOCK  ADVISORY  WRITE 1234 fe:00:10953247 0 EOF", the file written as the kernel writes it (device
// major and minor in hex, then the inode), WRITE for an exclusive lock and READ for a shared one; the lines
// of processes waiting for a lock ("1: -> FLOCK ...") are not holders.
std::optional<pid_t> processus_du_verrou(const std::string& verrous, const struct stat& fichier,
                                         sorte_verrou sorte) {
    char inode[64];
    std::snprintf(inode, sizeof inode, "%02x:%02x:%llu", major(fichier.st_dev), minor(fichier.st_dev),
                  static_cast<unsigned long long>(fichier.st_ino));
    const char* acces = sorte == sorte_verrou::exclusif ? "WRITE" : "READ";
    std::istringstream lignes(verrous);
    for (std::string ligne; std::getline(lignes, ligne);) {
        std::istringstream mots(ligne);
        const std::vector<std::string> champs{std::istream_iterator<std::string>(mots),
                                              std::istream_iterator<std::string>()};
        if (champs.size() >= 6 && champs[1] == "FLOCK" && champs[3] == acces && champs[5] == inode) {
            pid_t processus = 0;
            std::istringstream nombre(champs[4]);
            if (nombre >> processus && nombre.eof() && processus > 0) {
                return processus;
            }
        }
    }
    return std::nullopt;
}

// The real uid of a process, from the "Uid:" line of its status.
std::optional<uid_t> compte_du_processus(pid_t processus) {
    std::istringstream lignes(contenu("/proc/" + std::to_string(processus) + "/status"));
    for (std::string ligne; std::getline(lignes, ligne);) {
        if (ligne.starts_with("Uid:")) {
            std::istringstream nombre(ligne.substr(4));
            uid_t compte = 0;
            return nombre >> compte ? std::optional(compte) : std::nullopt;
        }
    }
    return std::nullopt;
}

// The executable of a process, without the mark the kernel adds once that file was replaced or removed;
// where another account's process keeps it from us, the name the kernel keeps for the process.
std::string programme_du_processus(pid_t processus) {
    const std::string dossier = "/proc/" + std::to_string(processus);
    char cible[PATH_MAX];
    const ssize_t taille = ::readlink((dossier + "/exe").c_str(), cible, sizeof cible);
    if (taille <= 0) {
        std::string nom = contenu(dossier + "/comm");
        while (!nom.empty() && (nom.back() == '\n' || nom.back() == ' ')) {
            nom.pop_back();
        }
        return nom;
    }
    std::string programme(cible, static_cast<std::size_t>(taille));
    constexpr std::string_view efface = " (deleted)";
    if (programme.ends_with(efface)) {
        programme.resize(programme.size() - efface.size());
    }
    return programme;
}

} // namespace

std::optional<detenteur_verrou> detenteur_du_verrou(const char* chemin, sorte_verrou sorte) {
    struct stat fichier {};
    if (::lstat(chemin, &fichier) != 0 || !S_ISREG(fichier.st_mode)) {
        return std::nullopt;
    }
    const auto processus = processus_du_verrou(contenu("/proc/locks"), fichier, sorte);
    const auto compte = processus ? compte_du_processus(*processus) : std::nullopt;
    if (!compte) {
        return std::nullopt;
    }
    return detenteur_verrou{*processus, *compte, programme_du_processus(*processus)};
}

bool est_veldarix(const detenteur_verrou& detenteur) {
    return detenteur.programme.substr(detenteur.programme.rfind('/') + 1) == "veldarix";
}

std::string decrit_detenteur(const detenteur_verrou& detenteur, bool serveur) {
    const std::string processus = std::to_string(detenteur.processus);
    const bool ce_compte = detenteur.compte == ::geteuid();
    const std::string compte = ce_compte ? std::string("de ce compte")
                                         : "d'un autre compte (uid " + std::to_string(detenteur.compte) + ')';
    if (serveur && est_veldarix(detenteur)) {
        return ce_compte ? "un autre serveur Veldarix (processus " + processus + ')'
                         : "le serveur Veldarix (processus " + processus + ") " + compte;
    }
    const std::string programme =
        detenteur.programme.empty() ? std::string() : " («\u00A0" + detenteur.programme + "\u00A0»)";
    return "le processus " + processus + programme + ' ' + compte;
}

} // namespace veldarix::instantane
