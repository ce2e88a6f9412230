#pragma once
// The keyboard where the program asks for it, whatever becomes of the window manager. Qt asks the window
// manager for it (_NET_ACTIVE_WINDOW) as soon as the root window says one can, and a window manager that has
// died leaves that said: nobody then gives it, and the keys go wherever the pointer is. A window manager
// that answers late (stopped, loaded) may leave the keyboard with nobody, and so may one that dies, or
// starts, while the program runs. So the program listens to its own requests, on a connection of its own:
// with no window manager alive it gives the keyboard itself, as Qt does where none ever ran; with one alive,
// once it has handled the request, the program gives it only if nobody has it. When its windows are
// reparented (a window manager comes or goes), a keyboard left with nobody goes back to the window of the
// program that had it. A window that hides with the keyboard passes it first to the window it goes back to
// (see cede_le_clavier). And where Qt counts the keyboard nowhere while the X server gives it to a window of
// the program, Qt is told so again.
class QWindow;

namespace veldarix {

// On X11; nothing elsewhere.
void suit_les_demandes_de_clavier();

// The program's window that a task bar (or a pager, a window list) last asked the window manager to bring
// forward, taken once: null when none was asked for since.
QWindow* prend_la_demande_du_bureau();

} // namespace veldarix
