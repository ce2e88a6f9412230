#pragma once
// A small drawn push button without a widget of its own (a tab's close box, the strip's more-tabs
// arrow): four pictures, the artwork and one mask per look (idle, hovered, pressed). Its owner passes
// it the mouse in the owner's coordinates and asks it to paint into the owner's painter; every mouse
// operation only reports, the owner decides what a click means and when to redraw.

#include <QImage>

#include <cstdint>

class QPainter;

namespace veldarix::shell {

class LittleMiscButton {
  public:
    LittleMiscButton(QImage data, QImage mask, QImage over, QImage down);
    virtual ~LittleMiscButton() = default;

    // Draws the button with its top-left corner at (ox + x, oy + y): a light disc with a grey ring,
    // then the artwork through the mask of the current look (pressed wins over hovered).
    virtual void paint(QPainter& g, double ox, double oy);
    // True when the hover state changed; leaving the button cancels the pressed look.
    virtual bool mouseMove(std::int64_t px, std::int64_t py);
    // Clears the pressed state, then as mouseMove.
    virtual bool mouseUp(std::int64_t px, std::int64_t py);
    // True when the press is on the button (pressed state set to that).
    virtual bool mouseDown(std::int64_t px, std::int64_t py);
    // As mouseDown: coming back onto the button while the mouse button is held presses it again.
    virtual bool mouseDrag(std::int64_t px, std::int64_t py);

    std::int64_t width() const;
    std::int64_t height() const;

    // Place in the owner's coordinates, and whether it shows and answers at all.
    std::int64_t x = 0;
    std::int64_t y = 0;
    bool visible = true;

    bool survole() const { return toggle_; }
    bool enfonce() const { return clicked_; }

  private:
    // Both ends included: the sensitive area is one pixel wider and taller than the picture.
    bool hit(std::int64_t px, std::int64_t py) const;

    QImage data_;
    QImage mask_;
    QImage over_;
    QImage down_;
    QImage pic_;           // the artwork through the mask last applied
    int look_pic_ = -1;    // 0 idle, 1 hovered, 2 pressed
    bool toggle_ = false;  // hovered
    bool clicked_ = false; // pressed
};

} // namespace veldarix::shell
