#pragma once
// How the windowed program takes this family: the self-training window in the shell's place, and the
// home, about and state-memo panes for their contents (13, 14, 15). Both before the main window is
// made.

namespace veldarix {

void installe_w_formation();
// Also installs the self-training window.
void enregistre_volets_accueil();

} // namespace veldarix
