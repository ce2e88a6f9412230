#pragma once
// The server session's lock file without Qt (see server/session.hpp): its name, how it is opened, and the
// session that a launch that serves takes from its first moment, before Qt is loaded, so that "-q" finds a
// server still starting.

#include <string>
#include <string_view>

namespace veldarix::instantane {

// The lock file, in the shared documents folder beside "Veldarix_Server".
inline constexpr std::string_view nom_verrou_session = ".org.veldarix.Veldarix.veldarix_6.1_0.tmp";

// Opens the lock file at that path without following a link, creating it 0666 for every account's servers;
// its folder is not made. An exclusive lock asks for write access on a network file system; a lock file
// that grants only reading still serves elsewhere. Only a regular file is kept: -1 otherwise.
// `refus_creation`: why the file could not be created where it was missing (an errno value), or 0.
int ouvre_verrou_session(const char* chemin, int& refus_creation);

// The shared documents folder as the program on Qt names it: VELDARIX_SHARED_DIR, else the documents
// folder of the user's folders (XDG_DOCUMENTS_DIR in user-dirs.dirs of the configuration folder), else
// "Documents" in the home folder. Empty where it is not an absolute path.
std::string dossier_documents_partages();

// For a launch that serves (no item, or "-o", "-w", "-a" or "-r" alone) without a display (neither
// DISPLAY nor WAYLAND_DISPLAY named: a service, a script), the session taken at once: the descriptor that
// holds the lock, or -1 (another launch, a display named, another process holding it, a folder not made
// yet...: then the program on Qt takes it as it always did). The program on Qt keeps it only where its
// own lock file is that one.
int prend_session_au_lancement(int argc, char** argv);

} // namespace veldarix::instantane
