#pragma once
// The server session's lock file without Qt (see server/session.hpp): its name, how it is opened, how a
// server takes it, and the session that a launch that will serve takes from its first moment, before Qt is
// loaded, or the mark of a launch still starting that it holds until it has decided, so that "-q" finds a
// server still starting.
//
// Only a server holds the session's lock, exclusive. A launch that only looks whether a server holds it takes
// it shared for an instant and lets it go: looks never refuse one another, and a look is refused by a server
// alone, so that no look can ever pass for a holder. A launch waits for a look in its way however long it
// lasts, says what holds it past a second, and ends at a stop signal meanwhile (attente_verrou.hpp).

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

// One attempt at the session's lock of the open file, exclusive, as a server holds it, without waiting:
// `prise` once taken; refused, the lock is asked shared, which only a holder refuses: `tenue` where another
// process holds it exclusive, `regards` where only looks were in the way, which hold it shared for an
// instant; `refusee`, errno telling why, where the file system refuses the lock.
enum class prise_session { prise, tenue, regards, refusee };
prise_session essaie_session_exclusive(int descripteur);

// The session's lock of the open file at that path taken as essaie_session_exclusive takes it, looks in the
// way waited out (attend_verrou): true once taken; false where a holder holds it (errno EWOULDBLOCK), the
// file system refuses the lock (errno telling why) or a stop signal ended the wait (errno EINTR).
bool prend_session_exclusive(int descripteur, const char* chemin);

// The mark of a launch still starting: the starting lock file at that path, opened as the session's is
// (made where it is missing, its folder never), its lock held shared. Only "-q" asks that lock exclusive, for
// an instant, to learn whether a launch is starting: such a look is waited for (attend_verrou). -1 where it
// cannot be had, errno EINTR where a stop signal ended the wait.
int marque_demarrage(const char* chemin);

// What holds the lock of a launch's lock file in its way, as a clause: the session's held shared, or the
// starting lock file held exclusive, at that path ("le processus 12 (« /usr/bin/flock ») de ce compte tient
// un verrou exclusif sur le fichier verrou de démarrage « … »"); "un autre processus" where the system does
// not name it.
enum class verrou_lancement { session, demarrage };
std::string verrou_en_travers(verrou_lancement verrou, const char* chemin);

// The variable by which a launch hands its mark over to the launch it starts to serve in its place (a report
// shown by "veldarix -@"): the number of the descriptor of the mark, which the started launch inherits.
inline constexpr const char* variable_marque_transmise = "VELDARIX_MARQUE_DEMARRAGE";

// The shared documents folder as the program on Qt names it: VELDARIX_SHARED_DIR, else the documents
// folder of the user's folders (XDG_DOCUMENTS_DIR in user-dirs.dirs of the configuration folder), else
// "Documents" in the home folder. Empty where it is not an absolute path.
std::string dossier_documents_partages();

// What a launch that may serve (no item, "-o", "-w", "-a", "-r" or "-@" alone, or a bare path: a state file)
// takes at its first moment, in the lock files of the shared documents folder (never made here), each a
// descriptor or -1:
// - without a display (neither DISPLAY nor WAYLAND_DISPLAY named: a service, a script), where the server
//   settings read show that it serves (its launch mode is the server alone), the session itself;
// - where it cannot know yet (a display named, whose windows a second launch must see before it finds the
//   session held; settings that only the program on Qt reads; a state file, which the program restores),
//   the starting lock, shared; or the mark handed over by the launch that started it, where it names one;
// - nothing where it will not serve (without a display, another launch mode; a path whose first bytes are
//   no state file's, which the program only answers or refuses where it reads the settings), for another
//   launch, or where the session is held by another process or its folder is not made yet;
// - nothing either where a stop signal ended its wait for a lock (arret_signale()): the launch ends there,
//   and a server without a display has said "serveur arrêté." as it says when a stop ends it later.
// The program on Qt keeps the session only where its own lock file is that one.
struct verrous_au_lancement {
    int session = -1;
    int demarrage = -1;
};
verrous_au_lancement prend_verrous_au_lancement(int argc, char** argv);

} // namespace veldarix::instantane
