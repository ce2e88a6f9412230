#pragma once
// Whether the Veldarix of this account that holds the server session runs without windows. A Veldarix
// that opens windows loads the windowed program's module before it takes the session, and one without a
// display never loads it (chargement_fenetres.hpp): what the process has mapped tells which it is.

#include <sys/types.h>

namespace veldarix::app {

// True when that process has not mapped the windowed program's module; false when it has, or when what
// it has mapped cannot be read (a process of another account, or one that has ended).
bool tourne_sans_fenetre(pid_t processus);

} // namespace veldarix::app
