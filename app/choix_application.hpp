#pragma once
// The server settings file as the application object sees it: read into the server's settings and
// the preferred launch mode, written from them; and whether the received command line is to be
// shown, read before the application object exists (then even an instant command line starts with
// windows, when a display exists).

namespace veldarix::app {

// True when the file was read and accepted.
bool importe_reglages_application();
// True when the file was written in full.
bool exporte_reglages_application();

bool ligne_commande_a_montrer();

} // namespace veldarix::app
