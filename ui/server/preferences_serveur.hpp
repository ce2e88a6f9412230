#pragma once
// Reading and writing the server settings file from the windows: a write that fails while the full
// interface is up tells the operator (an alert that can be hidden for the rest of the run); at any
// other stage it is silent, and the caller may report it itself. Main thread.

#include "foundation/preferences_emplacements.hpp"

#include <QString>

namespace veldarix::serveur {

inline const QString texte_reglages_non_enregistres = QStringLiteral(
    "Veldarix n'a pas pu enregistrer les paramètres de sa fonction serveur\u00A0!\n\nPour pallier au mieux à "
    "ce défaut, fermez la ou les instances de Veldarix qui sont ouvertes, relancez l'ordinateur puis "
    "relancez Veldarix.");

// Reads (importe) or writes (exporte) the settings file in the preferences folder; true when it was
// read and accepted, or written in full.
bool serveur_import_export_preferences_serveur(preferences::mode_preferences mode);

// The alert "Veldarix Serveur" that says the settings could not be written (key "prefs_serveur").
void alerte_reglages_non_enregistres();

} // namespace veldarix::serveur
