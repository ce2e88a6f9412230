#pragma once
// The X display going away (the session ends, the X server dies). Qt's X11 platform then reports the
// broken connection as a warning and ends the process by exit(), without a return to the program: the
// report is caught on its way, on the main thread, and the program's quit runs before the exit.

#include <functional>

namespace veldarix::shell {

// From now on, the first message Qt reports on the main thread while the connection to the X display is
// broken runs `quitte` once, before the message goes on to the handler in place before.
void quitte_sur_perte_affichage(std::function<void()> quitte);

} // namespace veldarix::shell
