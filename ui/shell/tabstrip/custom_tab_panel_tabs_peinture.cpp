// The painting of the tab strip: the check for a new size (which re-fits the tabs), the separator band
// between the tabs and the pages, the tabs in painting order with the selected one last, which tabs
// fit (a tab that ends past the room before the arrow is not drawn at all), the more-tabs arrow, and a white
// veil over everything while the window is inactive or the strip disabled.
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QPainter>

namespace veldarix::shell {

void CustomTabPanelTabs::paintEvent(QPaintEvent*) {
    suit_le_ratio();
    CheckBackBuffer();
    QPainter g(this);
    Repaint(g, size());
}

// A screen of another device pixel ratio: the pictures are made again, sharp on it.
void CustomTabPanelTabs::suit_le_ratio() {
    const qreal actuel = ratio();
    if (actuel == ratio_images_) {
        return;
    }
    ratio_images_ = actuel;
    for (const auto& tab : tabs_) {
        tab->setRatio(actuel);
    }
    const std::int64_t x = scrollRightIcn_->x;
    const std::int64_t y = scrollRightIcn_->y;
    scrollRightIcn_ = std::make_unique<LittleMiscButton>(
        image(image_onglet::moreTabsData, actuel), image(image_onglet::moreTabsMask, actuel),
        image(image_onglet::moreTabsMaskOver, actuel), image(image_onglet::moreTabsMaskClicked, actuel));
    scrollRightIcn_->x = x;
    scrollRightIcn_->y = y;
}

void CustomTabPanelTabs::CheckBackBuffer() {
    if (width() != lastWidth_ || height() != lastHeight_) {
        lastWidth_ = width();
        lastHeight_ = height();
        sizeChanged();
    }
}

// A tab fits when it ends before the more-tabs arrow, which would otherwise cover its close box.
bool CustomTabPanelTabs::tabFits(const CustomTab& tab) const {
    if (horizontal()) {
        return limite() >= tab.x() + tab.width();
    }
    if (tabFacing_ == est || tabFacing_ == ouest) {
        return limite() >= tab.y() + tab.height();
    }
    return false;
}

void CustomTabPanelTabs::Repaint(QPainter& g, const QSizeF& taille_g) {
    const double w = width();
    const double h = height();
    const double gw = taille_g.width();
    const double gh = taille_g.height();
    g.setPen(QColor(0xAA, 0xAA, 0xAA));
    static constexpr image_onglet bandes[] = {image_onglet::tabSeparator, image_onglet::tabSeparatorS,
                                              image_onglet::tabSeparatorE, image_onglet::tabSeparatorW};
    if (tabFacing_ >= nord && tabFacing_ <= ouest) {
        const QImage bande = image(bandes[tabFacing_], ratio_images_);
        const QSizeF b = bande.deviceIndependentSize();
        switch (tabFacing_) {
        case nord:
            g.drawImage(QRectF(0, gh - b.height(), w, b.height()), bande);
            g.drawLine(QPointF(0, gh), QPointF(0, gh - b.height()));
            g.drawLine(QPointF(w - 1, gh), QPointF(w - 1, gh - b.height()));
            break;
        case sud:
            g.drawImage(QRectF(0, 0, w, b.height()), bande);
            g.drawLine(QPointF(0, 0), QPointF(0, b.height() - 1));
            g.drawLine(QPointF(w - 1, 0), QPointF(w - 1, b.height() - 1));
            break;
        case est:
            g.drawImage(QRectF(0, 0, b.width(), h), bande);
            g.drawLine(QPointF(0, 0), QPointF(b.width() - 1, 0));
            g.drawLine(QPointF(0, h - 1), QPointF(b.width() - 1, h - 1));
            break;
        default:
            g.drawImage(QRectF(gw - b.width(), 0, b.width(), h), bande);
            g.drawLine(QPointF(gw, 0), QPointF(gw - b.width(), 0));
            g.drawLine(QPointF(gw, h - 1), QPointF(gw - b.width(), h - 1));
            break;
        }
    }
    if (tabs_.empty()) {
        return;
    }
    // The number of tabs when every tab fits.
    hiddenIndex_ = tabCount();
    for (CustomTab* tab : drawOrder_) {
        tab->visible = tabFits(*tab);
        if (!tab->visible && tab->index() < hiddenIndex_) {
            hiddenIndex_ = tab->index();
        }
        tab->paint(g, taille_g, tab == drawOrder_.back());
    }

    LittleMiscButton& fleche = *scrollRightIcn_;
    fleche.x = static_cast<std::int64_t>(gw - place_fleche);
    switch (tabFacing_) {
    case nord:
        fleche.y = 2;
        break;
    case sud:
    case est:
        fleche.y = static_cast<std::int64_t>(gh) - fleche.height() - 2;
        break;
    case ouest:
        fleche.x -= taille(image_onglet::tabSeparatorW).width() + 1;
        fleche.y = static_cast<std::int64_t>(gh) - fleche.height() - 2;
        break;
    default:
        break;
    }
    fleche.visible = true;
    fleche.paint(g, 0, 0);

    if (!isActiveWindow() || !isEnabled()) {
        g.fillRect(QRectF(0, 0, w, h), QColor(0xFF, 0xFF, 0xFF, 255 - 0x88));
    }
}

} // namespace veldarix::shell
