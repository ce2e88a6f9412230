#pragma once
// The error hand-over between an instant instance that failed and a new instance started with
// "-@" to show its report: the file "erreur.txt" in the preferences folder, and the relaunch.

#include <QString>

#include <optional>

namespace veldarix::app {

inline constexpr const char* nom_fichier_erreur_relance = "erreur.txt";

// Writes the report (UTF-8, as it stands) into the hand-over file, replacing any earlier one;
// false when the preferences folder or the file cannot be written.
bool exporte_rapport_relance(const QString& rapport);

// Reads the hand-over file whole and deletes it; none when it is missing or unreadable (then it
// is left in place). The text read may be empty.
std::optional<QString> importe_rapport_relance();

// Starts a new, separate instance of this executable with the single argument "-@", without a
// shell; false when it could not be started. The instance goes on with this launch's mark of a launch still
// starting, where it holds one (see server/session.hpp): it may serve, and "-q" waits for it from the moment
// this launch decided to start it.
bool relance_avec_rapport(const QString& executable);

} // namespace veldarix::app
