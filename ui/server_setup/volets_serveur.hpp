#pragma once
// The windowed program's wiring of the server set-up panes: the server settings pane and the client
// programming pane take the place of their stand-ins as the panes of contents 6 and 12.
namespace veldarix {

void enregistre_volets_serveur();

} // namespace veldarix
