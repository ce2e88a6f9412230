#pragma once
// The clipboard keeper started by the instant command line "-c" (Qt Gui, needs a display).

namespace veldarix::app {

// Reads the text on standard input, then leaves a daemon that takes the clipboard and keeps it until
// another program takes it. Exits with 0 once the clipboard is held, 1 otherwise.
int garde_presse_papier(int argc, char** argv);

} // namespace veldarix::app
