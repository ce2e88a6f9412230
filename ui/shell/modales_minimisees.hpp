#pragma once
// A modal window minimised takes the program along, and comes back with it. A window manager lets the user
// minimise a question that asks for no minimise button (KWin draws one on every dialog; a task bar or a
// shortcut asks metacity, which obeys): minimised alone, it would leave on screen the windows it blocks,
// answering nothing, with nobody holding the keyboard, and the program would look frozen. So the window the
// program stands on is minimised too (the main window takes its companions along its own way), and every
// other window of the program still on screen (the error history...); and whatever brings one of them back
// (its entry in a task bar, a new start of the program) brings back the modal windows, the windows they
// stand in front of and those minimised with them, the top modal window holding the keyboard.
namespace veldarix::shell {

void suit_les_modales_minimisees();

} // namespace veldarix::shell
