#pragma once
// The manual font pane as the receiver of the font operations it asks for: the pane's bar follows
// them, their alerts and final message go to the alert dialog, and while one runs the pane's controls,
// the menus and the tabs wait.

#include "fonts/rapport_polices.hpp"

namespace veldarix::shell {

class rapport_polices_manu final : public polices_fonctions::rapport_polices {
  public:
    // Before an operation on n fonts: the pane shows its bar with maximum n and holds its controls, the
    // menus and the tabs.
    void occupe(int n);

    polices_fonctions::interface_progression* barre() override;
    interface_messages* alertes() override;
    // The installation has ended: everything is given back.
    void termine() override;
};

} // namespace veldarix::shell
