#pragma once
// A modal window minimised takes the program along, and comes back with it. A window manager lets the user
// minimise a question that asks for no minimise button (KWin draws one on every dialog; a task bar or a
// shortcut asks metacity, which obeys): minimised alone, it would leave on screen the windows it blocks,
// answering nothing, with nobody holding the keyboard, and the program would look frozen. So, as when a
// companion window is minimised, the window the program stands on (the main window, which takes its
// companions) is minimised too; and whatever brings the program back (a task bar's entry of any of its
// windows, a new start of the program) brings the modal windows back above it, the top one holding the
// keyboard.
namespace veldarix::shell {

void suit_les_modales_minimisees();

} // namespace veldarix::shell
