#pragma once
// Where the preferences and the server settings file live, and what the settings file holds, without Qt.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace veldarix::instantane {

// The environment variable's value as bytes; empty when it is not set.
std::string_view variable(const char* nom);

// The user's configuration folder, as the process's environment names it: XDG_CONFIG_HOME when it is
// set and not empty, else ".config" in the home folder (HOME, or "/" without one). Bytes, not cleaned.
std::string dossier_configuration();

// The folder of the preferences and of the server settings file within the configuration folder.
inline constexpr std::string_view nom_dossier_preferences = "Veldarix";

inline constexpr std::string_view nom_fichier_reglages = "Veldarix_6.1_0_server.prefs";
inline constexpr std::int64_t taille_fichier_reglages = 288;
// The bytes of the file that carry a setting: 64-bit integers in host byte order (little-endian here).
inline constexpr std::size_t octets_reglages_lus = 40;

struct reglages_serveur_lus {
    std::int64_t lancement_prefere = 0; // 2, 3 or 5
    std::int64_t rapport = 0;           // 0 to 3
    std::int64_t nb_erreurs_gardees = 5;
    std::int64_t afficher_ligne_commande = 0;
};

// The settings of the first octets_reglages_lus bytes of a file of the right size, or nullopt when they
// are refused (a launch mode other than 2, 3 or 5, a report type outside 0 to 3); out-of-range counts
// take their defaults.
std::optional<reglages_serveur_lus> lit_reglages_serveur(std::string_view octets);

// The server settings as the start-up reads them, from the settings file of the configuration folder, when
// they are accepted; nullopt whenever the program on Qt may read or do otherwise (a missing file is created,
// a refused one set aside, an earlier version's read).
std::optional<reglages_serveur_lus> reglages_serveur_acceptes();

} // namespace veldarix::instantane
