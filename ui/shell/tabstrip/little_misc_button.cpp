/*
 * A small round button whose picture shows through one of three masks: idle, hovered or pressed.
 * The mouse methods test the point against the button's rectangle and update the hover and pressed
 * flags; painting turns these into a look and composes the masked picture again only when the look
 * changes.
 */
#include "ui/shell/tabstrip/little_misc_button.hpp"

#include "ui/shell/tabstrip/images_onglets.hpp"

#include <QPainter>

#include <utility>

namespace veldarix::shell {

LittleMiscButton::LittleMiscButton(QImage data, QImage mask, QImage over, QImage down)
    : data_(std::move(data)), mask_(std::move(mask)), over_(std::move(over)), down_(std::move(down)) {}

std::int64_t LittleMiscButton::width() const {
    return static_cast<std::int64_t>(data_.deviceIndependentSize().width());
}

std::int64_t LittleMiscButton::height() const {
    return static_cast<std::int64_t>(data_.deviceIndependentSize().height());
}

bool LittleMiscButton::hit(std::int64_t px, std::int64_t py) const {
    return visible && !data_.isNull() && x <= px && px <= x + width() && y <= py && py <= y + height();
}

void LittleMiscButton::paint(QPainter& g, double ox, double oy) {
    if (!visible || data_.isNull()) {
        return;
    }
    // Pressed wins over hovered.
    const int look = clicked_ ? 2 : (toggle_ ? 1 : 0);
    if (look != look_pic_) {
        pic_ = avec_masque(data_, look == 2 ? down_ : (look == 1 ? over_ : mask_));
        look_pic_ = look;
    }
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    const QRectF cadre(ox + x, oy + y, width(), height());
    g.setPen(QPen(QColor(0xBB, 0xBB, 0xBB), 1));
    g.setBrush(QColor(0xEE, 0xEE, 0xEE));
    // The half-pixel inset keeps the 1-wide outline inside the frame.
    g.drawEllipse(cadre.adjusted(0.5, 0.5, -0.5, -0.5));
    g.drawImage(cadre.topLeft(), pic_);
    g.restore();
}

bool LittleMiscButton::mouseMove(std::int64_t px, std::int64_t py) {
    if (!visible) {
        return false;
    }
    const bool avant = toggle_;
    toggle_ = hit(px, py);
    // Moving off the button drops the press, and moving back does not restore it.
    clicked_ = clicked_ && toggle_;
    return toggle_ != avant;
}

bool LittleMiscButton::mouseDown(std::int64_t px, std::int64_t py) {
    if (!visible) {
        return false;
    }
    clicked_ = hit(px, py);
    return clicked_;
}

bool LittleMiscButton::mouseDrag(std::int64_t px, std::int64_t py) {
    // Pressed follows the pointer during a drag, so coming back presses again; hover is left
    // alone.
    return mouseDown(px, py);
}

bool LittleMiscButton::mouseUp(std::int64_t px, std::int64_t py) {
    // Cleared even when hidden; mouseMove then refreshes the hover that drags left untouched.
    clicked_ = false;
    return mouseMove(px, py);
}

} // namespace veldarix::shell
