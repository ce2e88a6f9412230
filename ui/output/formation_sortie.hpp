#pragma once
// The self-training steps of the output window, which the panes that show it (the create-one pane
// and the automatic font pane) append to their own walkthrough. Each step comes twice, once for each
// output window, the ordinary one first: the walk passes over the steps of the hidden one.

#include <QString>

#include <array>

namespace veldarix::shell {
class classe_page;
}

namespace veldarix::w_sorties_fonctions {

// The messages of the steps, in order: canvas, height, width, font caption, floating-window caption,
// manual font link, automatic font link.
const std::array<QString, 7>& messages_formation_sortie();

// Appends 14 steps to the create-one pane held by the main window, 12 to any other pane (without the
// link to the automatic font pane itself).
void w_sortie_ajout_controles_formation(shell::classe_page& page);

} // namespace veldarix::w_sorties_fonctions
