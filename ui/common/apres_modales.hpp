#pragma once
// Work handed to the windows from outside the user's own actions (an order of another launch, an error
// of the server, a quit asked by a timer) never runs inside the event loop of a dialog still open: a
// question asked there would come over that dialog, and the alert would be built again while it is on
// screen. It waits until every modal dialog, popup menu and alert has closed, and a job that locks the
// panes has ended, then runs, in the order it came: settings restored under a job waiting for the user
// would change what the job was started with. Main thread.

#include <functional>

namespace veldarix {

// A modal dialog, a popup menu or an alert is open, or an alert is still ending, or a job locks the
// panes.
bool modale_ouverte();

// A job locks the panes (true) or has given them back (false); the work kept may then run.
void retient_pour_travail(bool retenue);

// Runs the work now when nothing is open and nothing waits, otherwise once all that is open has closed.
void apres_modales(std::function<void()> travail);

} // namespace veldarix
