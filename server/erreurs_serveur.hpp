#pragma once
// Server errors met outside a transcription: stamped into an entry appended to the error deposit
// file of the preferences folder (under the deposit mutex shared by every instance), and shown as
// the server settings say.

#include "foundation/preferences_emplacements.hpp"

#include <QDateTime>
#include <QString>

namespace veldarix::serveur {

inline constexpr const char* nom_fichier_erreurs_depot = "Veldarix_Server_New_Errors.txt";
inline constexpr const char* nom_fichier_erreurs_memo = "Veldarix_Server_Errors.txt";

// The deposit file and the server error log in the preferences folder of the mode (importe to read,
// exporte to write); empty when that folder is none.
QString serveur_fi_fichier_erreurs_depot(preferences::mode_preferences mode);
QString serveur_fi_fichier_erreurs_memo(preferences::mode_preferences mode);

// The first line of an entry: "@1er mars 2026 - 9h 5mn 3s - Serveur 6.1 par scrutation de dossier".
QString ligne_horodatage(const QDateTime& instant, bool ligne_commande);

// Applies the report rule: returns the origin letter and the message when it is shown without
// being logged; otherwise appends an entry to the deposit file and returns it ("" for report
// type 2 without a blocking error), after the origin letter when the deposit could not take it.
// Any thread.
QString serveur_erreur_contextualise_enregistre_si_necessaire(const QString& message);

// The folder errors left by the last locations, as the block that ends an entry ("Raison(s)
// potentielle(s) :" and the texts on their own lines), or an empty text; the texts are then cleared.
QString raisons_potentielles();

// Logs a notice of the server whatever the report type (a stamped entry in the deposit file), and
// shows it unless errors are to be logged only (after the origin letter when the deposit could not take
// it). Any thread.
void serveur_journalise(const QString& message);
// Logs it the same way without showing it.
void serveur_consigne(const QString& message);

// Shows a non-empty text: a stamped entry in the error list, any other in the single error window.
void serveur_erreur_affiche_si_non_vierge(const QString& texte);

// A text to show, as standard error says it: a stamped entry as it is, any other without its origin
// letter, which only the windows read (an entry that the history could not take reads as every other).
QString texte_erreur_standard(const QString& texte);
// A text for the single error window (origin letter first), as that window shows it: without the letter,
// nor the stamp line of an entry that the history could not take, since the window comes as it happens.
QString message_de_fenetre(const QString& texte);

} // namespace veldarix::serveur
