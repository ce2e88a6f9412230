#pragma once
// The server session's lock file without Qt (see server/session.hpp): its name, how it is opened, and the
// session that a launch that will serve takes from its first moment, before Qt is loaded, or the mark of a
// launch still starting that it holds until it has decided, so that "-q" finds a server still starting.

#include <string>
#include <string_view>

namespace veldarix::instantane {

// The lock file, in the shared documents folder beside "Veldarix_Server".
inline constexpr std::string_view nom_verrou_session = ".org.veldarix.Veldarix.veldarix_6.1_0.tmp";
// Beside it, the file whose shared lock every launch that is still starting on that folder, and may yet
// serve, holds until it holds the session or has decided not to serve.
inline constexpr std::string_view nom_verrou_demarrage = ".org.veldarix.Veldarix.veldarix_6.1_0.start.tmp";

// Opens the lock file at that path without following a link, creating it 0666 for every account's servers;
// its folder is not made. An exclusive lock asks for write access on a network file system; a lock file
// that grants only reading still serves elsewhere. Only a regular file is kept: -1 otherwise.
// `refus_creation`: why the file could not be created where it was missing (an errno value), or 0.
int ouvre_verrou_session(const char* chemin, int& refus_creation);

// Takes the lock of the open file, exclusive or shared (`operation`: LOCK_EX or LOCK_SH), without waiting
// for a holder: a lock found held is asked again for about 50 ms before it counts as held, since a launch
// that only looks whether a server holds the session, or "-q" that looks whether a launch is starting,
// takes the exclusive lock for an instant. False, errno telling why, where it is not taken.
bool verrouille_sans_attendre(int descripteur, int operation);

// The shared documents folder as the program on Qt names it: VELDARIX_SHARED_DIR, else the documents
// folder of the user's folders (XDG_DOCUMENTS_DIR in user-dirs.dirs of the configuration folder), else
// "Documents" in the home folder. Empty where it is not an absolute path.
std::string dossier_documents_partages();

// What a launch that may serve (no item, "-o", "-w", "-a" or "-r" alone, or a bare path: a state file) takes
// at its first moment, in the lock files of the shared documents folder (never made here), each a
// descriptor or -1:
// - without a display (neither DISPLAY nor WAYLAND_DISPLAY named: a service, a script), where the server
//   settings read show that it serves (its launch mode is the server alone), the session itself;
// - where it cannot know yet (a display named, whose windows a second launch must see before it finds the
//   session held; settings that only the program on Qt reads; a bare path, which serves only where the
//   program finds a state file there), the starting lock, shared;
// - nothing where it will not serve (without a display, another launch mode), for another launch, or where
//   the session is held by another process or its folder is not made yet.
// The program on Qt keeps the session only where its own lock file is that one.
struct verrous_au_lancement {
    int session = -1;
    int demarrage = -1;
};
verrous_au_lancement prend_verrous_au_lancement(int argc, char** argv);

} // namespace veldarix::instantane
