#pragma once
// The line-end pop-up of the client programming pane. It never opens its own list: a press, or the
// keys that would open it, show the pane's menu of the five line ends instead, with the rows the
// chosen encoding cannot hold disabled and the current row ticked. The wheel and the arrow keys,
// which would change a QComboBox's row without any list, are ignored, so no way leads to a line end
// that the encoding cannot hold.

#include "ui/common/popup_enregistrable.hpp"

#include <functional>

namespace veldarix::serveur_programmer {

class popup_fin_ligne_exemple : public popup_enregistrable {
    Q_OBJECT
  public:
    // encodage: the text of the encoding row the menu enables its rows by.
    popup_fin_ligne_exemple(std::function<QString()> encodage, QWidget* parent = nullptr);

    void showPopup() override;

  protected:
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    std::function<QString()> encodage_;
};

} // namespace veldarix::serveur_programmer
