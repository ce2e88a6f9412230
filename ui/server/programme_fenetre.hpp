#pragma once
// The program with windows: the application object of the windowed program, the server's displays
// and the start-up's windows put in place, then the start-up, and the event loop for as long as the
// instance serves or shows an interface.

#include <QStringList>

namespace veldarix {

// Runs the program with windows; the process's exit status.
int execute_avec_fenetres(int& argc, char** argv);

} // namespace veldarix
