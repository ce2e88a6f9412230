#pragma once
// The orders that a launch leaves for the Veldarix server of its account that holds the session, each
// written to that server (see server/ordres_internes.hpp); and "-q", which waits for its server's end.

#include <QString>

namespace veldarix::serveur {
enum class mode_localisation;
enum class ordre_interne;
} // namespace veldarix::serveur

namespace veldarix::app {

// Leaves the order for the server that holds the session. Why it could not be left, or an empty text.
QString ecrit_instruction_interne(serveur::ordre_interne ordre, serveur::mode_localisation mode,
                                  const QString& argument = {});

// "-q": the order to quit, left for the running server of this account; then waits for that server to end
// (to release the session): 5 s for it to take the order, 10 s more once it has, 10 s after SIGTERM. Where no
// server holds the session yet while a launch is still starting on that folder, it first waits (30 s at
// most) for that launch to take the session or to decide not to serve. Where
// no order can be left (no server folder), or the server does not take it in time, the order is taken back
// and the server is stopped as a service manager stops it, by SIGTERM then SIGCONT, which is said on
// standard error. An empty text once the server has ended (also when none runs, which makes nothing); else
// why it could not be stopped.
QString ordonne_arret();

} // namespace veldarix::app
