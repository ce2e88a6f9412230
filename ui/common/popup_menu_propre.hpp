#pragma once
// A pop-up menu whose list is the owner's own: when it would open (a click, or the keys that open or
// move through a pop-up) the owner shows a menu of its own making (rows disabled or ticked as other
// settings say) and selects the row chosen; the plain list never opens and the arrow keys and the wheel
// never step past the owner's rules while the owner handles it.
#include "ui/common/popup_enregistrable.hpp"

#include <functional>

namespace veldarix {

class popup_menu_propre : public popup_enregistrable {
    Q_OBJECT
  public:
    using popup_enregistrable::popup_enregistrable;

    // Returns true when it showed its own menu; false lets the plain list open.
    std::function<bool()> MouseDown;

    void showPopup() override;

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void wheelEvent(QWheelEvent* evenement) override;
};

} // namespace veldarix
