#pragma once
// A bevel button that opens a menu of its own making: a small arrow on its right, and MouseDown when
// it is pressed (by the mouse, or by Space or Return while it has the focus), so the owner pops its
// menu up at the button and carries out the choice. The button shows pressed while the menu is open.

#include <QPushButton>

namespace veldarix::fenetres_serveur {

class bouton_menu : public QPushButton {
    Q_OBJECT
  public:
    explicit bouton_menu(const QString& legende, QWidget* parent, bool fleche = true);

  signals:
    void MouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void presse();
    bool fleche_;
};

} // namespace veldarix::fenetres_serveur
