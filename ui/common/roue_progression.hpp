#pragma once
// A small progress wheel (the design's 16 × 16 spinner): twelve spokes, the bright one turning while
// the wheel is shown. Shown in place of a control while a long operation of unknown length runs.
#include <QTimer>
#include <QWidget>

namespace veldarix {

class roue_progression : public QWidget {
    Q_OBJECT
  public:
    explicit roue_progression(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {16, 16}; }
    int rayon_lumineux() const { return rayon_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    QTimer minuterie_;
    int rayon_ = 0;
};

} // namespace veldarix
