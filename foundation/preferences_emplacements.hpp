#pragma once
// Where the preferences file lives, what it is called, and the takeover of an earlier version's file.

#include "foundation/version_programme.hpp"

#include <QString>

#include <optional>
#include <string_view>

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
// The settings files carry the name of the version that writes them (this one, the server's settings and
// the session file): a new version takes new names only once it reads these as an earlier version's. Until
// then a change of the project's version stops here.
static_assert(std::string_view(version_programme) == "6.1.0");

// What a preferences folder or file is asked for: reading, writing, deleting, or the folder of the
// versions numbered 4.
enum class mode_preferences { importe, exporte, detruit, version_precedente };

// The folder of a mode after its test, or nullopt:
// importe and version_precedente: exists, is a folder, readable;
// exporte: created when missing, then exists, is a folder, writable;
// detruit: exists, is a folder, writable.
// Shows nothing; any thread.
std::optional<QString> dossier_preferences(mode_preferences mode);

// The folder ".Veldarix" of the Documents folder when it exists.
std::optional<QString> fi_preferences_version_anterieure();

// The preferences file of a mode:
// importe: the current file, else the newest file of an earlier version (the application is told
// through version_anterieure_reprise), else nullopt;
// exporte: the current file, existing or not;
// detruit: the current file when it exists;
// version_precedente: nullopt (that folder holds no file of this version).
// A mode exporte or detruit whose folder cannot be used tells the user. Main thread.
std::optional<QString> fi_preferences(mode_preferences mode);

} // namespace veldarix::preferences
