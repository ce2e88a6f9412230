#pragma once
// The preferences file (read at start-up, written at quit, context init) and the state files that
// the user saves and restores at will (context etat). Main thread only.

#include "foundation/mots_protocole.hpp"

#include <QString>

#include <cstdint>

namespace veldarix::preferences {

// A state file holding fewer entries is refused as damaged.
inline constexpr std::int64_t nb_minimal_entrees_etat = 48;

// The import/export pass over the participants, in order; an import starts the count of keys found.
void import_export_parametres(contexte_parametres contexte, direction_parametres direction);

// Reads the preferences file (or an earlier version's) and applies it; true when a file with at
// least one entry was applied. A missing, foreign, empty or unreadable file applies nothing.
bool importe_preferences();

// Writes the preferences file.
void exporte_preferences();

// Deletes the current version's preferences file; files of earlier versions stay.
void detruit_preferences();

// Saves the state of the moment into a file the user names.
void exporte_fichier_etat();

// Asks for a file and restores the state it holds.
void choisit_importe_fichier_etat();

// Restores the state held in a file and tells the user how complete the restore was; true when the
// state was applied.
bool importe_fichier_etat(const QString& fichier);

} // namespace veldarix::preferences
