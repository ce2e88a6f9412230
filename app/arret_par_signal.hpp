#pragma once
// SIGTERM (a service's stop, a session's logout), SIGINT (Ctrl+C) and SIGHUP (the terminal closing) end
// the program cleanly: the handler only writes to a pipe, which the main thread watches, and the quit
// runs there from the event loop, a nested one included.

#include <functional>

namespace veldarix::app {

// Arms the handlers of the three signals, except one the process was started with ignored (nohup, a
// background job), and lets them through again when the start held them back (signaux_arret.hpp): at
// the first signal, one that came during the start included, `quitte` runs once on the main thread. By
// default the application's event loop quits. Armed again, the last `quitte` replaces the earlier one.
// Where the pipe cannot be made (no descriptor left), says so on standard error and lets the signals
// through all the same: they then end the process as they do by default.
void quitte_sur_signal_arret(std::function<void()> quitte = {});

} // namespace veldarix::app
