#pragma once
// Qt's application object connects to the display as it is made, and ends the process by abort() when the
// display refuses it. The program asked the display before loading its windows, and it answered; it may
// still refuse Qt a moment later (its server has just ended, or takes no more clients). The launch then
// says so, and starts anew, in place of this process, with no display named: it runs and ends as a
// launch without a display does. Qt's own messages of the attempt are not shown then.

namespace veldarix::shell {

// Until desarme_relance_sans_affichage(), Qt's failure to start its display platform runs this executable
// anew in this process, with the same arguments and neither DISPLAY nor WAYLAND_DISPLAY, and Qt's
// messages are held back; desarme_relance_sans_affichage() hands them on. `argv` is the process's, as
// main received it, and lives until then.
void arme_relance_sans_affichage(char** argv);
void desarme_relance_sans_affichage();

} // namespace veldarix::shell
