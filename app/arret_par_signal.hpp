#pragma once
// SIGTERM and SIGINT end the event loop of a server without window cleanly: the handler only
// writes to a pipe, which the main thread watches.

namespace veldarix::app {

// Arms the handlers; the application's event loop quits at the first signal.
void quitte_sur_signal_arret();

} // namespace veldarix::app
