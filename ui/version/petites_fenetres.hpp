#pragma once
// What this family of windows puts into the windowed program at its start: the version pane in place
// of its stand-in, and the note window in place of the tooltip that stands in for it in the panes'
// shared routines.

namespace veldarix {

void installe_petites_fenetres();

} // namespace veldarix
