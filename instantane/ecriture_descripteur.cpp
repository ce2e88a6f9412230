/*
 * Loops over the system's write until the buffer is used up; error lines go through that same loop
 * in one piece.
 */
#include "instantane/ecriture_descripteur.hpp"

#include <cerrno>
#include <string>
#include <unistd.h>

namespace veldarix::instantane {

bool ecrit_tout(int descripteur, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t ecrits = ::write(descripteur, octets.data(), octets.size());
        if (ecrits < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as failure too, since retrying without progress could loop forever.
        if (ecrits <= 0) {
            return false;
        }
        octets.remove_prefix(static_cast<std::size_t>(ecrits));
    }
    return true;
}

void ecrit_ligne_erreur_standard(std::string_view texte) {
    std::string ligne = "Veldarix\u00A0: ";
    ligne.append(texte).push_back('\n');
    ecrit_tout(STDERR_FILENO, ligne);
}

} // namespace veldarix::instantane
