#pragma once
// The windowed program's wiring of this family: the chooser and the options pane take the place of
// their stand-ins as the panes of contents 0 and 1.
namespace veldarix {

void enregistre_volets_objectif();

} // namespace veldarix
