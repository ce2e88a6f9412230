#pragma once
// Whether a start needs windows, decided before the application object exists: with a display, the
// starts that may open an interface (no argument, a file path, the single options "-o", "-w", "-a",
// "-r" and "-@"), and any start while the received command line is to be shown. The instant forms
// and the orders to a running server need none and run on a QCoreApplication.

#include <QStringList>

namespace veldarix::app {

// True for a start that may show an interface, whatever the display.
bool ligne_peut_ouvrir_interface(const QStringList& arguments);

// True when the start needs windows and a display exists (reads the server settings file).
bool demande_fenetres(const QStringList& arguments);

} // namespace veldarix::app
