/*
 * Finds the server settings file from the environment and decodes its leading integers, giving up
 * with nullopt at the first doubt. reglages_serveur_acceptes builds the path, checks the folder,
 * then the file, and hands the bytes to lit_reglages_serveur, which touches no file and only
 * judges values.
 */
#include "instantane/reglages_lus.hpp"

#include "instantane/arguments_utf8.hpp"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veldarix::instantane {
namespace {

std::int64_t lit_entier(std::string_view octets, std::size_t position) {
    std::int64_t valeur = 0;
    // Copied rather than read through a cast pointer, because a char buffer need not be aligned
    // for a 64-bit integer.
    std::memcpy(&valeur, octets.data() + position, sizeof valeur);
    return valeur;
}

} // namespace

std::string_view variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    // The view points into the environment itself: it must not outlive a change to that variable.
    return valeur != nullptr ? std::string_view(valeur) : std::string_view();
}

std::string dossier_configuration() {
    if (const std::string_view xdg = variable("XDG_CONFIG_HOME"); !xdg.empty()) {
        return std::string(xdg);
    }
    const std::string_view maison = variable("HOME");
    return std::string(maison.empty() ? std::string_view("/") : maison) + "/.config";
}

std::optional<reglages_serveur_lus> lit_reglages_serveur(std::string_view octets) {
    if (octets.size() < octets_reglages_lus) {
        return std::nullopt;
    }
    const std::int64_t lancement = lit_entier(octets, 0);
    const std::int64_t rapport = lit_entier(octets, 8);
    const std::int64_t gardees = lit_entier(octets, 16);
    // Bytes 24 to 31 are passed over; this integer ends at byte 40, the size checked above.
    const std::int64_t ligne_commande = lit_entier(octets, 32);
    if ((lancement != 2 && lancement != 3 && lancement != 5) || rapport < 0 || rapport > 3) {
        return std::nullopt;
    }
    return reglages_serveur_lus{lancement, rapport, gardees < 0 || gardees > 99 ? 5 : gardees,
                                ligne_commande < 0 || ligne_commande > 1 ? 0 : ligne_commande};
}

std::optional<reglages_serveur_lus> reglages_serveur_acceptes() {
    const std::string dossier = dossier_configuration() + '/' + std::string(nom_dossier_preferences);
    // Only whether the folder decodes matters, not the text. The slashes added around it below let
    // one search also find ".." at either end.
    std::u16string texte;
    // Qt cleans a path by its text: "a/b/.." is "a" even where b is a link; the system follows the link.
    if (!lit_utf8(dossier, texte) || ("/" + dossier + "/").find("/../") != std::string::npos) {
        return std::nullopt;
    }
    struct stat etat {};
    if (::stat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
        ::access(dossier.c_str(), R_OK) != 0) {
        return std::nullopt;
    }
    const std::string chemin = dossier + '/' + std::string(nom_fichier_reglages);
    const int fichier = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fichier < 0) {
        return std::nullopt;
    }
    char octets[octets_reglages_lus];
    // The tests stop at the first failure, and a short read counts as one, so octets is used only
    // when completely filled.
    const bool lu = ::fstat(fichier, &etat) == 0 && S_ISREG(etat.st_mode) &&
                    etat.st_size == taille_fichier_reglages &&
                    ::read(fichier, octets, sizeof octets) == static_cast<ssize_t>(sizeof octets);
    ::close(fichier);
    return lu ? lit_reglages_serveur(std::string_view(octets, sizeof octets)) : std::nullopt;
}

} // namespace veldarix::instantane
