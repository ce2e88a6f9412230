#pragma once
// The developer trace of the windowed program: a modal message box.

#include "foundation/bibliotheque_debug.hpp"

namespace veldarix::bibliotheque {

// Shows the trace in a modal message box (usable once the widgets application exists).
afficheur_debug afficheur_boite_message();

} // namespace veldarix::bibliotheque
