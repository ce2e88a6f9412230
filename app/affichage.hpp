#pragma once
// Whether this process can open a window. A display named in the environment is not enough: a variable
// left from a session that has ended (in a terminal multiplexer, an ssh session, a service) names a
// display where no server answers, or one may name a screen that the server does not have, and Qt
// aborts there. Such a display is no display: the launches that can run without one run as they do
// without one, and the others say that they need one.

namespace veldarix::app {

// True when a display is named (DISPLAY or WAYLAND_DISPLAY) and one of the platforms Qt will try in turn
// can open it: one that needs no display server (QT_QPA_PLATFORM=offscreen, say), X when the X server
// named accepts a connection and has the screen named, Wayland when Qt's Wayland platform is installed
// and the compositor named accepts a connection. The X server is asked once for each display named, so
// that every part of one start-up gets the same answer; the question leaves no window library loaded.
bool affichage_disponible();

// As affichage_disponible(), asked by the launch that hands over to its windows: the connection of an X
// server that answered yes stays open, with the X library, until relache_affichage(), called once Qt
// holds its own. An X server that loses its last client resets, and refuses whoever comes meanwhile.
bool affichage_disponible_tenu();
void relache_affichage();

} // namespace veldarix::app
