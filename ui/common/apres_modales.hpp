#pragma once
// Work handed to the windows from outside the user's own actions (an order of another launch, an error
// of the server, a quit asked by a timer) never runs inside the event loop of a dialog still open: a
// question asked there would come over that dialog, and the alert would be built again while it is on
// screen. It waits until every modal dialog, popup menu and alert has closed, and a job that locks the
// panes or a wait held back for its caller has ended, then runs, in the order it came: settings restored
// under a job waiting for the user would change what the job was started with. Main thread.

#include <functional>

namespace veldarix {

// A modal dialog, a popup menu or an alert is open, or an alert is still ending, or a job locks the
// panes, or a wait holds the work back.
bool modale_ouverte();

// A job locks the panes (true) or has given them back (false); the work kept may then run.
void retient_pour_travail(bool retenue);

// Holds the work back while it lives, as a job that locks the panes does: a wait that turns the event
// loop under a caller which resumes on the state it left (a web request). Such waits may nest, and may
// come during a job.
class retenue_travaux {
  public:
    retenue_travaux();
    ~retenue_travaux();
    retenue_travaux(const retenue_travaux&) = delete;
    retenue_travaux& operator=(const retenue_travaux&) = delete;
};

// Runs the work now when nothing is open and nothing waits, otherwise once all that is open has closed.
void apres_modales(std::function<void()> travail);

} // namespace veldarix
