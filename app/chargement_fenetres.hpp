#pragma once
// The windowed program is a module of its own, loaded only when a window may open, so that the
// instant command lines and the windowless server load Qt Core alone (no Qt Gui, Qt Widgets or display
// library: under a third of the libraries, and a sixth of the start-up's work).

#include "instantane/verrou_session.hpp"

namespace veldarix::app {

// The module's entry point, named symbole_programme_fenetre: it runs the windowed program with argc and
// argv as the process received them, calls affichage_ouvert once Qt holds its connection to the display,
// and returns the process's exit status; it takes over `verrous`, the descriptors through which the
// executable took the server session or the mark of a launch still starting (-1: none).
using programme_fenetre_module = int (*)(int* argc, char** argv, void (*affichage_ouvert)(),
                                         instantane::verrous_au_lancement verrous);
inline constexpr const char* symbole_programme_fenetre = "veldarix_programme_fenetre";

// Loads the module from its place beside the executable (lib/veldarix/ beside bin/, in the build tree
// as installed) and runs the windowed program, which lets go the display check's connection once Qt holds
// its own and takes over the launch's lock descriptors; a module that cannot be loaded is reported on
// standard error, with exit status 1.
int lance_programme_fenetre(int& argc, char** argv, instantane::verrous_au_lancement verrous);

} // namespace veldarix::app
