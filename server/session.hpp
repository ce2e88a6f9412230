#pragma once
// The server session (one server per server folder); the orders by which an instance that does not hold
// it speaks to the one that does are in ordres_internes.hpp.

#include "instantane/detenteur_verrou.hpp"
#include "instantane/verrou_session.hpp"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <sys/types.h>

namespace veldarix::serveur {

enum operation_session : std::int64_t { session_prend = 0, session_teste = 1, session_libere = 2 };

// The session lock file, beside "Veldarix_Server" in the shared documents folder; empty where there is no
// such folder (its name is not UTF-8), never a path in the current folder.
QString chemin_verrou_session();

// 0 take: true when this process holds the session afterwards; 1 test: true when another process
// holds it (or when the lock file cannot be used), false where no lock file is (the test makes none);
// 2 release: true. Any other operation: false.
bool serveur_mutex_session_permanente(std::int64_t operation);

// Takes over the descriptors through which the executable took the session, or the mark of a launch still
// starting, at launch (see instantane/verrou_session.hpp): the session's where its file is the lock file at
// chemin_verrou_session() (closed otherwise, and the session is taken as before); the mark until the launch
// has taken the session or been refused it (session_prend), or serveur_fin_du_demarrage(). -1: none.
void serveur_adopte_session(instantane::verrous_au_lancement verrous);

// The launch has decided not to serve: it lets go of the mark of a launch still starting.
void serveur_fin_du_demarrage();

// A launch that comes to serve later, through a launch it starts for that (the report of a failed command
// line shown by "veldarix -@"), marks itself as starting before it looks at the session, as a launch that may
// serve does at its first moment, unless it is marked already; false where the mark cannot be had (no lock
// file can be made there). Let go as any mark.
bool serveur_marque_demarrage();

// A descriptor of the mark that the launch started now inherits (not closed on exec), so that it goes on with
// it; the caller closes it once that launch is started. -1 where this launch holds none.
int serveur_transmet_demarrage();

// Whether a launch still starting on this folder holds the mark (its lock file, which this never makes):
// it may take the session yet.
bool serveur_demarrage_en_cours();

// What holds the mark's lock file exclusive, as a clause (instantane::verrou_en_travers): the launches that
// start wait for it, unmarked. Empty where the system names no such holder.
QString serveur_demarrage_retenu();

// The session held at the lock file's path once another file stands there (a file system mounted over the
// shared folder, the file deleted): `reprise` once this process holds that file's lock instead;
// `tenue_ailleurs` while another process holds it, this process keeping its own meanwhile; `inchangee`
// where the file is the one held, where no session is held, or where no file can be opened there (its
// folder gone, say).
enum class session_au_chemin { inchangee, reprise, tenue_ailleurs };
session_au_chemin serveur_suit_le_chemin_de_la_session();

// This process's name (identite_processus.hpp) while it holds the session; nullopt while it does not hold
// it. The orders of other launches name the server they are for.
std::optional<QByteArray> serveur_identite_session();

// The process that holds the session lock exclusive and its account (instantane/detenteur_verrou.hpp);
// nullopt when the system does not tell.
std::optional<instantane::detenteur_verrou> serveur_detenteur_session();

// What holds the session, as far as the system tells, as the subject of a sentence: "un autre serveur
// Veldarix (processus 12)", "le processus 12 (« /usr/bin/flock ») de ce compte", "un processus inconnu"...
// Any account may lock the file, and a process that ended may have left the lock to another one: the
// holder is called a Veldarix server only when the program it runs bears the program's name (the file
// name of its executable, or the kernel's name for it), which is all the system tells of another
// account's process.
QString serveur_decrit_detenteur_session();

// Why an order left now in Instructions would be read by no one, as a clause without its period: what
// holds the session, and that only a Veldarix server of this account reads this account's orders.
// Empty when such a server holds the session.
QString serveur_ordres_sans_lecteur();

// Why the session lock file cannot be used (another account's file that this user cannot open, a
// link, a folder..., or a file whose lock the file system refused at this process's last attempt to
// take or test the session), with its path; an empty text when it can, whether a server holds it or not.
QString serveur_obstacle_session();

} // namespace veldarix::serveur
