#pragma once
// The program with windows: the application object, every interface of the layers below bound to
// its windowed implementation, the start-up run with the windows it may open, the event loop, and
// the end of the run.

namespace veldarix::shell {

// Runs the program; returns the process's exit status.
int programme_fenetre(int& argc, char** argv);

} // namespace veldarix::shell
