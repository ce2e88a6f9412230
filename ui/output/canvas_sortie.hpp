#pragma once
// The drawing surface of each output window: the result's font string drawn at true size, its
// extent highlighted while selected. A press on the drawing selects it, and a move past the platform's
// drag distance with the button held starts a drag of the result; a contextual click offers
// "&Copier"; a copy makes the highlight blink once. It keeps no state of its own but the press that may
// become a drag: everything it shows lives in the drawing module.

#include <QPoint>
#include <QSize>
#include <QWidget>

#include <cstdint>
#include <optional>

class QDrag;

namespace veldarix {

class canvas_sortie : public QWidget {
    Q_OBJECT
  public:
    explicit canvas_sortie(QWidget* parent);

    // A press at that point, contextual or not: answers whether the canvas took it. A press that is
    // not contextual selects the result and waits for the pointer to move away before it drags it.
    bool MouseDown(QPoint point, bool contextuel);
    // The drag of the result for a press at that point: the drag picture held where it was pressed,
    // the copy action, and the data of the result for the target software. Qt deletes it once run;
    // one that never runs goes with the canvas.
    QDrag* cree_drag(QPoint point);
    // The blink after a copy: the highlight goes off for 100 ms, then stays on.
    void flashe();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    // The one-item menu at that point of the canvas; copies when "&Copier" is chosen.
    void menu_contextuel(QPoint point);
    // Brings the window back to the front after a drag or a menu, which another window may have covered.
    void revient_devant();

    // Where the left button went down on the drawing, until it comes up or a drag starts from there.
    std::optional<QPoint> presse_;
};

// Where the drag picture's top-left corner stands, in canvas coordinates, for a press at that point.
// In the drawing type where the picture and the drawing differ in size the pressed point keeps its
// relative place in the picture; otherwise the picture covers the drawing.
QPoint coin_drag(QPoint presse, std::int64_t type_dessin, QSize image, std::int64_t largeur,
                 std::int64_t hauteur);

} // namespace veldarix
