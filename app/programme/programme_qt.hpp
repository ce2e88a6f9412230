#pragma once
// The program on Qt is a module of its own, which the executable loads for every launch that it does not
// answer itself: so "veldarix -s" loads no Qt library at all.

#include "instantane/verrou_session.hpp"

namespace veldarix::app {

// The module's entry point, named symbole_programme_qt: it runs the program with the process's
// arguments, argc and argv as the process received them, and returns the process's exit status.
// `sortie_refusee` is the system's reason (an errno value) why the executable could not write the results
// of "-s" to standard output, which the program then reports without writing them again; 0 otherwise.
// `verrous`: the descriptors through which the executable took the server session, or the mark of a launch
// still starting, at launch, which the program takes over (see instantane/verrou_session.hpp); -1 for none.
using programme_qt_module = int (*)(int* argc, char** argv, int sortie_refusee,
                                    instantane::verrous_au_lancement verrous);
inline constexpr const char* symbole_programme_qt = "veldarix_programme_qt";

} // namespace veldarix::app
