/*
 * Recognises a state file by comparing two fixed stretches of its first bytes, without parsing any
 * XML.
 */
#include "instantane/fichier_etat.hpp"

namespace veldarix::instantane {

bool est_fichier_etat(std::string_view premiers_octets) {
    constexpr std::string_view debut = "<?xml ve";
    constexpr std::string_view racine = "veldarix";
    // Counted from 0: the 8 letters fill bytes 39 to 46, hence the 47 bytes required below.
    constexpr std::size_t position_racine = 39;
    if (!premiers_octets.starts_with(debut) || premiers_octets.size() < octets_entete_etat) {
        return false;
    }
    for (std::size_t i = 0; i < racine.size(); ++i) {
        char c = premiers_octets[position_racine + i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != racine[i]) {
            return false;
        }
    }
    return true;
}

} // namespace veldarix::instantane
