#pragma once
// A launch's wait for a lock that another process holds in its way, for an instant as a rule: a look at the
// session, which holds the session's lock shared, or the look of "-q" at the mark of a launch still starting,
// which holds that lock exclusive (see verrou_session.hpp). The lock is asked again and again, less and less
// often, for as long as it stays in the way: no look, however long it lasts, decides anything. Held longer
// than about a second (a look stopped by Ctrl+Z, another account's "flock"), the launch says once on standard
// error what holds it; a stop signal ends the wait at once, whatever it comes to meanwhile: held back while
// the program starts, the program's own handler, or the end of the process by default.

#include <csignal>
#include <functional>
#include <string_view>

namespace veldarix::instantane {

// The stop signals (a service's stop, a session's logout, Ctrl+C, the terminal closing): the program ends
// cleanly on them once it can (app/arret_par_signal.hpp).
inline constexpr int signaux_arret[] = {SIGTERM, SIGINT, SIGHUP};

// Tries `essaie` until it returns true: the lock taken, or refused otherwise than by a holder in the way (the
// caller tells which; errno as `essaie` left it). Past about a second, `dit_pourquoi` runs once. A stop
// signal that the process does not ignore ends the wait: false, errno EINTR, and arret_signale() true; the
// signal is left to the process as it came.
bool attend_verrou(const std::function<bool()>& essaie, const std::function<void()>& dit_pourquoi);

// Whether a stop signal ended a wait, or reached the program's own handler, which calls signale_arret(): the
// launch is to end, and waits for no lock any more.
bool arret_signale();
void signale_arret() noexcept;

// What a server without a display says as it ends, on a stop signal as on "-q".
inline constexpr std::string_view texte_serveur_arrete = "serveur arrêté.";

} // namespace veldarix::instantane
