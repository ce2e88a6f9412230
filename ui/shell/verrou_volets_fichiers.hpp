#pragma once
// The lock that the two file panes share: while either runs a job (a preview, a transcription, a
// creation), both file panes, the symbology chooser and the options pane are locked, and only the pane
// that runs the job keeps its "Annuler", and work from outside (an order of another start, a server
// error) waits for the job's end as it does for an open dialog. Each file pane calls this from its own
// switch, after switching its own controls. Main thread only.

#include <cstdint>

namespace veldarix::shell {

// When the other file pane (content autre_contenu) does not stand at actif: switches it (its own switch
// finds this pane already there and stops), disables its "Annuler", then switches the chooser and the
// options. A stand-in for the other pane counts as one that differs, so that the chooser and the options
// follow this pane alone.
void miroir_volets_fichiers(std::int64_t autre_contenu, bool actif);

} // namespace veldarix::shell
