#pragma once
// What the server documentation window asks of the server settings pane (content 6), which the
// server set-up family builds: pages 1 to 3 of the documentation explain the pane's first three
// walkthrough steps, and showing one moves the walkthrough to that step. The pane derives from this
// as well as from classe_page; without it (a stand-in) nothing moves.

#include <cstdint>

namespace veldarix {

class volet_serveur_parametrer {
  public:
    virtual ~volet_serveur_parametrer() = default;
    virtual void maj_w_formation(std::int64_t etape) = 0;
};

} // namespace veldarix
