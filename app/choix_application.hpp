#pragma once
// The server settings file as the application object sees it: read into the server's settings and
// the preferred launch mode, written from them, taken as the start-up takes them; and whether the
// settings make a command line that opens no window of its own start with windows, decided before the
// application object exists (then even an instant command line starts with windows, when a display
// exists).

#include "app/ligne_commande.hpp"

namespace veldarix::app {

// True when the file was read and accepted.
bool importe_reglages_application();
// True when the file was written in full.
bool exporte_reglages_application();

// The settings as the start-up of that command line takes them: read; else, for a fresh installation or a
// damaged file (kept under another name, which standard error tells), the defaults, written so that the
// command line is carried out. False when they can be neither read nor written: the defaults are in force
// for this run only. "-q", which makes nothing, writes nothing either: where they cannot be read, the
// defaults are in force for its run. Taken again, they give the same answer.
bool acquiert_reglages_application(const ligne_commande& ligne);

// True when another instance holds the server session (through a lock file that can be used): this one
// then opens no interface of its own.
bool session_tenue_ailleurs();

// True when, with a display, the start-up of this command line shows a window because of the settings
// (which it takes as the start-up does): the received command line is to be shown, or the settings can
// be neither read nor written, and the full interface opens in place of the command line to say so
// (unless another instance holds the session).
bool fenetres_selon_reglages(const ligne_commande& ligne);

} // namespace veldarix::app
