#pragma once
// The up/down arrows drawn by the program beside a field (the chooser's row arrows, the create-one
// pane's height and size arrows): a press on the upper half raises Up, on the lower half Down; with
// the keyboard focus, the Up and Down keys do the same. Disabled, it draws grey and takes nothing.
#include <QWidget>

namespace veldarix {

class fleches_haut_bas : public QWidget {
    Q_OBJECT
  public:
    explicit fleches_haut_bas(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {14, 22}; }

  signals:
    void Up();
    void Down();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    enum class moitie { aucune, haut, bas };
    moitie pressee_ = moitie::aucune;
};

} // namespace veldarix
