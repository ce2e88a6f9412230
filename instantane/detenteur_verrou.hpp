#pragma once
// Which process holds a whole-file lock (flock) on a file, as /proc/locks and /proc/<pid> tell every account,
// and how the program names it in its messages. Without Qt: the executable says what holds a lock in its way
// before it loads the program (see attente_verrou.hpp).

#include <optional>
#include <string>
#include <sys/types.h>

namespace veldarix::instantane {

enum class sorte_verrou { partage, exclusif };

struct detenteur_verrou {
    pid_t processus;
    uid_t compte;
    // Its executable as /proc/<pid>/exe names it or, where that is not ours to read (another account's
    // process), the name the kernel keeps for it (/proc/<pid>/comm); empty when neither can be read. Bytes.
    std::string programme;
};

// A process that holds a lock of that sort on the file at that path (a link names no file here), as
// /proc/locks and the process's status tell; nullopt where they do not (no such lock, /proc unreadable, the
// lock held by no process: its taker ended and left it to a process that inherited it).
std::optional<detenteur_verrou> detenteur_du_verrou(const char* chemin, sorte_verrou sorte);

// Whether the holder is the program: its executable, or the kernel's name for it, is named "veldarix" (all
// the system tells of another account's process).
bool est_veldarix(const detenteur_verrou& detenteur);

// The holder as the subject of a sentence: "le processus 12 (« /usr/bin/flock ») de ce compte", "... d'un
// autre compte (uid 65534)"; the holder of a server's lock (`serveur`) that is the program, "un autre serveur
// Veldarix (processus 12)" or "le serveur Veldarix (processus 12) d'un autre compte (uid 0)".
std::string decrit_detenteur(const detenteur_verrou& detenteur, bool serveur);

} // namespace veldarix::instantane
