#pragma once
// The wiring of the program without windows (the command line, the server without a display): every
// message to standard error with the default answer to each question, Qt's queued calls for the main
// thread, no address opened (no desktop to open it), traces to standard error, the server's displays
// as the caller gives them, a shell with no window and the self-training mode off, a font host that
// does nothing.

#include "app/composition.hpp"

namespace veldarix::app {

composition composition_sans_fenetre(serveur::evenements_serveur& evenements);

} // namespace veldarix::app
