#pragma once
// The small controls of the two font panes: a bevel button that opens a menu of the pane's making, a
// saved pop-up menu that the wheel does not turn by accident, a progress bar as the font engine moves
// it.

#include "fonts/rapport_polices.hpp"
#include "ui/common/popup_enregistrable.hpp"

#include <QPushButton>

class QProgressBar;

namespace veldarix {

// Pressed (by the mouse, or by Space or Return while it has the focus), it emits MouseDown and opens
// nothing of its own: the pane pops its menu up at the button. A small arrow marks the menu.
class bouton_menu_polices : public QPushButton {
    Q_OBJECT
  public:
    bouton_menu_polices(const QString& legende, QWidget* parent);

  signals:
    void MouseDown();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void presse();
};

// A pop-up menu saved under its object name. The wheel turns it only while it has the focus, so that
// scrolling over a pane never changes a policy by accident.
class popup_polices : public popup_enregistrable {
    Q_OBJECT
  public:
    using popup_enregistrable::popup_enregistrable;

  protected:
    void wheelEvent(QWheelEvent* event) override;
};

// A progress bar as the font engine sees it: redrawn at once when its value changes.
class barre_polices : public polices_fonctions::interface_progression {
  public:
    explicit barre_polices(QProgressBar& barre) : barre_(barre) {}
    double valeur() const override;
    void definir_valeur(double valeur) override;
    void definir_maximum(double maximum) override;

  private:
    QProgressBar& barre_;
};

} // namespace veldarix
