#pragma once
// Where the preferences file lives, what it is called, and the takeover of an earlier version's file.

#include <QString>

#include <optional>

namespace veldarix::preferences {

// The folders the preferences are kept in. Empty members take the user's own:
// the preferences folder is the application's configuration folder (~/.config/Veldarix) and the
// documents folder the user's Documents, whose ".Veldarix" held the files of the versions numbered 4.
struct emplacements {
    QString preferences;
    QString documents;
};

// Replaces the folders in use (tests, a relocated configuration); {} goes back to the user's own.
void definit_emplacements(const emplacements& dossiers);

inline constexpr char nom_fichier_preferences[] = "Veldarix_6.1_0.prefs";

// The folder of a mode after its test, or nullopt:
// "import" and "version_precedente": exists, is a folder, readable;
// "export": created when missing, then exists, is a folder, writable;
// "detruit": exists, is a folder, writable. Any other mode: nullopt.
// Shows nothing; any thread.
std::optional<QString> dossier_preferences(const QString& mode);

// The folder ".Veldarix" of the Documents folder when it exists.
std::optional<QString> fi_preferences_version_anterieure();

// The preferences file of a mode:
// "import": the current file, else the newest file of an earlier version (the application is told
// through version_anterieure_reprise), else nullopt;
// "export": the current file, existing or not;
// "detruit": the current file when it exists.
// A mode "export" or "detruit" whose folder cannot be used tells the user. Main thread.
std::optional<QString> fi_preferences(const QString& mode);

} // namespace veldarix::preferences
