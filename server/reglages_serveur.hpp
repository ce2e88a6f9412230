#pragma once
// The server settings file "Veldarix_6.1_0_server.prefs": 288 bytes of 64-bit integers (host byte
// order, little-endian here) and reserved zeros, kept apart from the preferences file.

#include "instantane/reglages_lus.hpp"

#include <QString>

#include <cstdint>

namespace veldarix::serveur {

inline constexpr const char* nom_fichier_reglages = instantane::nom_fichier_reglages.data();
inline constexpr qint64 taille_fichier_reglages = instantane::taille_fichier_reglages;
// The lock between the user's instances under which an export reads the file and writes it back.
inline constexpr const char* nom_mutex_reglages = "Mutex_reglages_serveur";

// The file also carries the operator's preferred launch mode, which the application object keeps:
// it travels here as its number (2, 3 or 5 in a file accepted).

// Reads the settings file of the folder (or the newest legacy file) into the module state and
// lancement_prefere. False when there is no file (nothing changes) or when it is refused (the
// defaults are restored, lancement_prefere 0).
bool importe_reglages_serveur(const QString& dossier_preferences, std::int64_t& lancement_prefere);

// Writes the settings file in full through a temporary file renamed into place, under a lock shared
// by the user's instances. Only the settings changed in this process since it last read or wrote
// that folder's file are written over the file as it is now: what another instance chose meanwhile
// stays, and is taken into memory (and lancement_prefere).
bool exporte_reglages_serveur(const QString& dossier_preferences, std::int64_t& lancement_prefere);

// The file an import reads in the folder (the current one, else the newest legacy one), or an
// empty text when there is none.
QString fichier_reglages_a_lire(const QString& dossier_preferences);

// Moves a refused settings file aside, in its folder, under a name of its own (its name followed by
// ".endommage-" and the date and time): that path, or an empty text when it could not be moved.
QString met_de_cote_reglages(const QString& fichier);

} // namespace veldarix::serveur
