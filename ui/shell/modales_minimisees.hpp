#pragma once
// A modal window or a companion window minimised takes the program along, and comes back with it. A window
// manager lets the user minimise a window that asks for no minimise button: a question (KWin draws a button
// on every dialog; a task bar or a shortcut asks metacity, which obeys), a companion of the main window (the
// output, details, documentation and self-training windows float in front of it; a task bar asks). Openbox
// takes the main window along, the others minimise that window alone: a question alone would leave on screen
// the windows it blocks, answering nothing, with nobody holding the keyboard, and the program would look
// frozen; a companion alone would stay minimised, out of the task bar, once the main window is back. So the
// window the program stands on is minimised too (the main window takes its companions along its own way),
// with the other companions, and after a question every other window of the program still on screen (the
// error history...); and whatever brings one of them back (its entry in a task bar, a new start of the
// program) brings back the modal windows, the windows they stand in front of and those minimised with them,
// the top modal window holding the keyboard, else the window the user asked for.
namespace veldarix::shell {

void suit_les_modales_minimisees();

} // namespace veldarix::shell
