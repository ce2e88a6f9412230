#pragma once
// Qt hands the keyboard that the window manager gives a window blocked by a modal window on to the modal
// window at once, asking the window manager to activate it. Minimising a question at a task bar's request,
// a window manager passes the keyboard to a window of the program that the question blocks before it takes
// the question off screen, and that request brought the question straight back (xfwm4 shows it again),
// while the program followed the minimise (see modales_minimisees.hpp): the question stood on screen with
// the program minimised behind it, or the whole program came back. So the program hands the keyboard on
// itself, once the window manager is done with what it was doing, only to a modal window still on screen,
// and without asking the window manager, which may take the question off screen only later still: a
// question minimised goes, and the program with it.
namespace veldarix::shell {

void relaie_le_clavier_vers_la_modale();

} // namespace veldarix::shell
