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

} // namespace veldarix::app
