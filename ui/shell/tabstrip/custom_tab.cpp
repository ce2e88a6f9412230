// A tab: properties, hit test, mouse state and painting. The building of its pictures is in
// custom_tab_construction.cpp.
#include "ui/shell/tabstrip/custom_tab.hpp"

#include "ui/shell/tabstrip/images_onglets.hpp"

#include <QPainter>

namespace veldarix::shell {
namespace {

// The overlay covers the tab through a uniform mid-grey mask (888888): a little under half opaque.
constexpr int opacite_overlay = 255 - 0x88;
const QColor gris_overlay(0x88, 0x88, 0x88);

} // namespace

// The null picture stands for no icon: the length sums and the drawing both leave its place out.
CustomTab::CustomTab(QString caption, bool closeBox, std::int64_t facing, qreal ratio)
    : CustomTab(std::move(caption), QImage(), closeBox, facing, ratio) {}

CustomTab::CustomTab(QString caption, QImage icon, bool closeBox, std::int64_t facing, qreal ratio)
    : iconPic_(std::move(icon)), captionStr_(std::move(caption)), facing_(facing), ratio_(ratio) {
    // The icon and the close box come before the build because both take room in the tab length.
    // No force is needed, since tabPicture_ is still null and the unchanged-length exit cannot be
    // taken.
    reduit_icone();
    if (closeBox) {
        cree_close_box();
    }
    buildTab();
}

CustomTab::~CustomTab() = default;

void CustomTab::cree_close_box() {
    // The button's place in the tab is not set here. It comes from buildTab, so each caller goes
    // on to a build that cannot be skipped.
    closeBoxButton_ = std::make_unique<LittleMiscButton>(
        image(image_onglet::closeBoxData, ratio_), image(image_onglet::closeBoxMask, ratio_),
        image(image_onglet::closeBoxMaskOver, ratio_), image(image_onglet::closeBoxMaskClicked, ratio_));
}

std::int64_t CustomTab::width() const {
    return static_cast<std::int64_t>(tabPicture_.deviceIndependentSize().width());
}

std::int64_t CustomTab::height() const {
    return static_cast<std::int64_t>(tabPicture_.deviceIndependentSize().height());
}

void CustomTab::setCaption(const QString& caption) {
    if (caption != captionStr_) {
        captionStr_ = caption;
        // Length 0 drops whatever length the strip had given and goes back to the optimum; the
        // strip then fits its row again. The force matters when the new caption measures the same
        // as the old one.
        buildTab(0, true);
    }
}

void CustomTab::setIcon(const QImage& icon) {
    iconPic_ = icon;
    reduit_icone();
    buildTab(0, true);
}

void CustomTab::setCloseBox(bool closeBox) {
    if (closeBox == this->closeBox()) {
        return;
    }
    if (closeBox) {
        cree_close_box();
    } else {
        closeBoxButton_.reset();
    }
    buildTab(0, true);
}

void CustomTab::setWidth(std::int64_t width) {
    // The length runs along the tab, so this suits north and south tabs only; on an east or west
    // tab the same number would be taken as a height. With a minimum of 90 and an optimum of 140,
    // asking for 50 gives 90 and asking for 200 gives 140.
    if (width != this->width()) {
        buildTab(width, false);
    }
}

void CustomTab::setHeight(std::int64_t height) {
    if (height != this->height()) {
        buildTab(height, false);
    }
}

void CustomTab::setRatio(qreal ratio) {
    if (ratio == ratio_) {
        return;
    }
    // The new ratio must be stored first, because the close box and the build both read ratio_
    // when they fetch their pictures.
    ratio_ = ratio;
    if (closeBoxButton_ != nullptr) {
        cree_close_box();
    }
    const bool horizontal = facing_ == nord || facing_ == sud;
    // The present logical length is asked for again, so the row keeps its layout; only the force
    // gets past the unchanged-length exit.
    buildTab(horizontal ? width() : height(), true);
}

bool CustomTab::hit(std::int64_t x, std::int64_t y) const {
    // Both borders count as inside: a tab at 0 with a width of 100 is hit at 0 and at 100.
    return visible && enabled && locX_ <= x && x <= locX_ + width() && locY_ <= y && y <= locY_ + height();
}

bool CustomTab::mouseDown(std::int64_t x, std::int64_t y) {
    // The pointer is over the close box it presses, even when no move told it so before (the tabs
    // slid under a still pointer): a click there then closes the tab.
    if (closeBoxButton_ != nullptr && visible && enabled) {
        closeBoxButton_->mouseMove(x - locX_, y - locY_);
    }
    // Set afresh at every press, so a tab without a close box clears it. Button coordinates are
    // relative to the tab's corner, hence the subtraction.
    closing_ = closeBoxButton_ != nullptr && closeBoxButton_->mouseDown(x - locX_, y - locY_);
    return hit(x, y) || closing_;
}

bool CustomTab::mouseDrag(std::int64_t x, std::int64_t y) {
    if (!visible || !enabled) {
        return false;
    }
    if (closing_ && closeBoxButton_ != nullptr) {
        if (closeBoxButton_->mouseMove(x - locX_, y - locY_)) {
            closeBoxButton_->mouseDrag(x - locX_, y - locY_);
            return true;
        }
        return false;
    }
    // Only a crossing of the tab's border is reported, which spares the strip a repaint at each
    // move inside it.
    const bool avant = mouseHit_;
    mouseHit_ = hit(x, y);
    return mouseHit_ != avant;
}

bool CustomTab::mouseUp(std::int64_t x, std::int64_t y) {
    mouseHit_ = false;
    if (closing_ && closeBoxButton_ != nullptr) {
        // Cleared before the answer is given, so the strip has to read isClosing() before it calls
        // mouseUp.
        closing_ = false;
        // Released at a point outside the button: the answer is whether it was hovered, that is
        // whether the pointer was over it at the release.
        return closeBoxButton_->mouseUp(-1, -1);
    }
    return hit(x, y);
}

bool CustomTab::mouseMove(std::int64_t x, std::int64_t y) {
    if (!visible || !enabled || closeBoxButton_ == nullptr) {
        return false;
    }
    return closeBoxButton_->mouseMove(x - locX_, y - locY_);
}

void CustomTab::paint(QPainter& g, const QSizeF& taille_g, bool front) {
    if (!visible) {
        return;
    }
    {
        // The picture is made again from tabData_ at every paint. Source mode replaces the old
        // pixels, so the veils of earlier paints do not pile up.
        QPainter p(&tabPicture_);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), tabData_);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
        const QRectF tout(0, 0, width(), height());
        auto couvre = [&] {
            QColor voile = couleur_overlay_;
            voile.setAlpha(opacite_overlay);
            p.fillRect(tout, voile);
        };
        if (!front) {
            // couleur_overlay_ carries over from the previous paint or build. A tab behind is
            // veiled in grey at rest; while pressed it keeps the colour left there, black for an
            // enabled tab, and so looks darker.
            if (!mouseHit_) {
                couleur_overlay_ = gris_overlay;
            }
            couvre();
        }
        if (enabled) {
            couleur_overlay_ = Qt::black;
        } else {
            couleur_overlay_ = Qt::white;
            couvre();
        }
        // The veils were filled as plain rectangles, so the shape is applied last: it multiplies
        // the alpha and clears the corners again.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(QPointF(0, 0), forme_);
    }
    g.drawImage(QPointF(locX_, locY_), tabPicture_);
    // Drawn straight on the strip's painter after the tab, so the veils do not tint the button.
    if (closeBoxButton_ != nullptr) {
        closeBoxButton_->paint(g, locX_, locY_);
    }
    if (!front) {
        return;
    }
    static constexpr image_onglet separateurs[] = {
        image_onglet::tabTopMostSeparator, image_onglet::tabTopMostSeparatorS,
        image_onglet::tabTopMostSeparatorE, image_onglet::tabTopMostSeparatorW};
    // facing_ indexes the array above, which therefore has to follow the order of the facing
    // constants; other values leave before the lookup.
    if (facing_ < nord || facing_ > ouest) {
        return;
    }
    const QImage separateur = image(separateurs[facing_], ratio_);
    const QSizeF sep = separateur.deviceIndependentSize();
    // The band lies on the strip's edge, not the tab's, and stops a pixel short at both ends: a
    // north tab at x 50, 100 wide, covers 51 to 149.
    QRectF cible;
    switch (facing_) {
    case nord:
        cible = QRectF(locX_ + 1, taille_g.height() - sep.height(), width() - 2, sep.height());
        break;
    case sud:
        cible = QRectF(locX_ + 1, 0, width() - 2, sep.height());
        break;
    case est:
        cible = QRectF(0, locY_ + 1, sep.width(), height() - 2);
        break;
    default:
        cible = QRectF(taille_g.width() - sep.width(), locY_ + 1, sep.width(), height() - 2);
        break;
    }
    g.drawImage(cible, separateur);
}

} // namespace veldarix::shell
