#pragma once
// The font engine's host in the windowed program: the update broadcast goes to the main window, the
// manual font pane shows the progress and gives its controls, the menus and the tabs while it works,
// the current font is the create-one pane's.

#include "ui/fonts/hote_polices_qt.hpp"

namespace veldarix::shell {

class hote_polices_fenetre : public hote_polices_qt {
  public:
    void maj_depuis(mot_maj mot) override;
    QString police_courante() const override;
};

} // namespace veldarix::shell
