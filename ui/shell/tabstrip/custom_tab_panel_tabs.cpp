// The tab strip: tabs, selection, closing with its slide, fitting the tabs to the strip and the
// mouse. Painting is in custom_tab_panel_tabs_peinture.cpp.
#include "ui/shell/tabstrip/custom_tab_panel_tabs.hpp"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>

#include <algorithm>
#include <chrono>
#include <thread>

namespace veldarix::shell {

CustomTabPanelTabs::CustomTabPanelTabs(QWidget* parent, std::int64_t facing)
    : QWidget(parent), tabFacing_(facing) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Onglets"));
    ratio_images_ = ratio();
    fitSize();
    // Made at once: every re-fit reads the arrow, even before the strip is first shown.
    scrollRightIcn_ = std::make_unique<LittleMiscButton>(
        image(image_onglet::moreTabsData, ratio_images_), image(image_onglet::moreTabsMask, ratio_images_),
        image(image_onglet::moreTabsMaskOver, ratio_images_),
        image(image_onglet::moreTabsMaskClicked, ratio_images_));
    lastWidth_ = width();
    lastHeight_ = height();
}

CustomTabPanelTabs::~CustomTabPanelTabs() = default;

qreal CustomTabPanelTabs::ratio() const {
    return devicePixelRatio() > 1 ? 2 : 1;
}

int CustomTabPanelTabs::overlap() const {
    return static_cast<int>(taille(image_onglet::rightTabOutline).width());
}

void CustomTabPanelTabs::fitSize() {
    const int epaisseur =
        taille(image_onglet::tabBackground).height() + taille(image_onglet::tabSeparator).height();
    if (horizontal()) {
        resize(width(), epaisseur);
    } else if (tabFacing_ == est || tabFacing_ == ouest) {
        resize(epaisseur, height());
    }
}

void CustomTabPanelTabs::setFacing(std::int64_t facing) {
    if (facing != tabFacing_) {
        tabFacing_ = facing;
        fitSize();
    }
}

void CustomTabPanelTabs::appendTab(const QString& caption) {
    appendTab(caption, QImage(), false);
}

void CustomTabPanelTabs::appendTab(const QString& caption, const QImage& icon) {
    appendTab(caption, icon, false);
}

void CustomTabPanelTabs::appendTab(const QString& caption, bool closeBox) {
    appendTab(caption, QImage(), closeBox);
}

void CustomTabPanelTabs::appendTab(const QString& caption, const QImage& icon, bool closeBox) {
    appendTab(std::make_unique<CustomTab>(caption, icon, closeBox, tabFacing_, ratio_images_));
}

void CustomTabPanelTabs::appendTab(std::unique_ptr<CustomTab> tab) {
    switch (tabFacing_) {
    case nord:
        tab->setY(0);
        tab->setX(nextLoc_);
        break;
    case sud:
        tab->setY(taille(image_onglet::tabSeparatorS).height());
        tab->setX(nextLoc_);
        break;
    case est:
        tab->setX(taille(image_onglet::tabSeparatorW).width());
        tab->setY(nextLoc_);
        break;
    case ouest:
        tab->setX(0);
        tab->setY(nextLoc_);
        break;
    default:
        break;
    }
    drawOrder_.push_back(tab.get());
    tabs_.push_back(std::move(tab));
    tabs_.back()->setIndex(tabCount() - 1);
    sizeChanged();
    update();
    if (panel_ != nullptr) {
        panel_->addWidget(new QWidget(panel_));
        emit PanelPageAdded(panel_, value());
    }
    doTabChange(value());
}

void CustomTabPanelTabs::clear() {
    tabs_.clear();
    drawOrder_.clear();
    currentActionTab_ = nullptr;
    update();
}

QString CustomTabPanelTabs::caption(std::int64_t index) const {
    return dans_les_bornes(index) ? tabs_[static_cast<std::size_t>(index)]->caption() : QString();
}

void CustomTabPanelTabs::setCaption(std::int64_t index, const QString& caption) {
    if (dans_les_bornes(index)) {
        tabs_[static_cast<std::size_t>(index)]->setCaption(caption);
        sizeChanged();
        update();
    }
}

bool CustomTabPanelTabs::closeBox(std::int64_t index) const {
    return dans_les_bornes(index) && tabs_[static_cast<std::size_t>(index)]->closeBox();
}

void CustomTabPanelTabs::setCloseBox(std::int64_t index, bool closeBox) {
    if (dans_les_bornes(index)) {
        tabs_[static_cast<std::size_t>(index)]->setCloseBox(closeBox);
        sizeChanged();
        update();
    }
}

QImage CustomTabPanelTabs::icon(std::int64_t index) const {
    return dans_les_bornes(index) ? tabs_[static_cast<std::size_t>(index)]->icon() : QImage();
}

void CustomTabPanelTabs::setIcon(std::int64_t index, const QImage& icon) {
    if (dans_les_bornes(index)) {
        tabs_[static_cast<std::size_t>(index)]->setIcon(icon);
        sizeChanged();
        update();
    }
}

bool CustomTabPanelTabs::tabEnabled(std::int64_t index) const {
    return dans_les_bornes(index) && tabs_[static_cast<std::size_t>(index)]->enabled;
}

void CustomTabPanelTabs::setTabEnabled(std::int64_t index, bool enabled) {
    if (dans_les_bornes(index)) {
        tabs_[static_cast<std::size_t>(index)]->enabled = enabled;
        update();
    }
}

std::int64_t CustomTabPanelTabs::value() const {
    return drawOrder_.empty() ? -1 : drawOrder_.back()->index();
}

void CustomTabPanelTabs::setValue(std::int64_t n) {
    const std::int64_t dernier = tabCount() - 1;
    std::int64_t k;
    if (n >= 0 && n <= dernier) {
        if (n == value()) {
            return;
        }
        k = n;
    } else if (n > dernier) {
        k = 0; // even when tab 0 is already selected
    } else {
        if (n == value()) {
            return;
        }
        k = dernier;
    }
    if (tabEnabled(k)) {
        moveTabToFront(k);
        // The newly selected tab may lie out of sight: it comes into the row, and the tabs then in
        // sight share the room before the arrow.
        sizeChanged();
        doTabChange(k);
    }
    update();
}

std::vector<std::int64_t> CustomTabPanelTabs::drawOrder() const {
    std::vector<std::int64_t> indexes;
    for (const CustomTab* tab : drawOrder_) {
        indexes.push_back(tab->index());
    }
    return indexes;
}

void CustomTabPanelTabs::moveTabToFront(std::int64_t index) {
    if (tabs_.empty()) {
        return;
    }
    drawOrder_.erase(drawOrder_.begin() + static_cast<std::ptrdiff_t>(drawIndex(index)));
    drawOrder_.push_back(tabs_[static_cast<std::size_t>(index)].get());
}

std::size_t CustomTabPanelTabs::drawIndex(std::int64_t index) const {
    const auto trouve = std::find_if(drawOrder_.begin(), drawOrder_.end(),
                                     [index](const CustomTab* tab) { return tab->index() == index; });
    return trouve == drawOrder_.end() ? 0 : static_cast<std::size_t>(trouve - drawOrder_.begin());
}

void CustomTabPanelTabs::doTabChange(std::int64_t index) {
    if (panel_ != nullptr) {
        panel_->setCurrentIndex(static_cast<int>(index));
    }
    emit TabChanged(index);
}

void CustomTabPanelTabs::removeTab(std::int64_t k) {
    if (CancelRemoveTab && CancelRemoveTab(k)) {
        return;
    }
    if (!dans_les_bornes(k)) {
        return;
    }
    // The closed tab still carries index k, so it is the one found in the painting order.
    drawOrder_.erase(drawOrder_.begin() + static_cast<std::ptrdiff_t>(drawIndex(k)));
    const std::unique_ptr<CustomTab> fermee = std::move(tabs_[static_cast<std::size_t>(k)]);
    tabs_.erase(tabs_.begin() + static_cast<std::ptrdiff_t>(k));
    if (currentActionTab_ == fermee.get()) {
        currentActionTab_ = nullptr;
    }
    std::int64_t cible = 0;
    if (k > 0) {
        const CustomTab& precedent = *tabs_[static_cast<std::size_t>(k - 1)];
        cible = horizontal() ? precedent.x() + precedent.width() - overlap()
                             : precedent.y() + precedent.height() - overlap();
    }
    animateTabs(k, cible);
    doTabRemove(k);
}

// Seven steps, one tick (1/60 s) apart, each drawn at once: the thread is busy at most six ticks and
// nothing else happens meanwhile. The layout that follows puts the tabs exactly in place.
void CustomTabPanelTabs::animateTabs(std::int64_t first, std::int64_t target) {
    if (first > tabCount() - 1) {
        update();
        return;
    }
    const CustomTab& premier = *tabs_[static_cast<std::size_t>(first)];
    const std::int64_t depart = horizontal() ? premier.x() : premier.y();
    const auto pas = static_cast<std::int64_t>((depart - target) / 7.0);
    using horloge = std::chrono::steady_clock;
    const auto tick = std::chrono::microseconds(1000000 / 60);
    auto dernier_pas = horloge::now();
    for (int etape = 0; etape < 7; ++etape) {
        for (std::size_t i = static_cast<std::size_t>(first); i < tabs_.size(); ++i) {
            CustomTab& tab = *tabs_[i];
            if (horizontal()) {
                tab.setX(tab.x() - pas);
            } else {
                tab.setY(tab.y() - pas);
            }
        }
        if (etape > 0) {
            std::this_thread::sleep_until(dernier_pas + tick);
        }
        dernier_pas = horloge::now();
        repaint();
    }
}

void CustomTabPanelTabs::doTabRemove(std::int64_t index) {
    if (panel_ != nullptr) {
        if (QWidget* page = panel_->widget(static_cast<int>(index))) {
            panel_->removeWidget(page);
            page->deleteLater();
        }
        panel_->setCurrentIndex(static_cast<int>(value()));
    }
    sizeChanged();
    emit TabRemoved(index);
}

std::int64_t CustomTabPanelTabs::longueur(const CustomTab& tab) const {
    return horizontal() ? tab.width() : tab.height();
}

std::int64_t CustomTabPanelTabs::limite() const {
    return (horizontal() ? width() : height()) - place_fleche;
}

std::int64_t CustomTabPanelTabs::libre(const std::vector<CustomTab*>& rangee) const {
    // The row ends one overlap after its tabs' lengths less their overlaps; one more overlap is kept
    // free.
    std::int64_t fin = overlap();
    for (const CustomTab* tab : rangee) {
        fin += longueur(*tab) - overlap();
    }
    return limite() - fin - overlap();
}

// The tabs in sight first, one overlapping the next, then those left out of sight, each group in
// index order. In sight: the selected tab, always drawn, and every other tab that still ends before
// the arrow after those taken before it; a tab that does not is passed over, not the ones after it,
// so a short tab is never left out of sight while it fits.
void CustomTabPanelTabs::fixLocations() {
    if (!horizontal() && tabFacing_ != est && tabFacing_ != ouest) {
        return;
    }
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->setIndex(static_cast<std::int64_t>(i));
    }
    const std::int64_t choisi = value();
    std::int64_t fin =
        dans_les_bornes(choisi) ? longueur(*tabs_[static_cast<std::size_t>(choisi)]) : overlap();
    std::vector<CustomTab*> rangee;
    std::vector<CustomTab*> hors_de_vue;
    for (const auto& tab : tabs_) {
        if (tab->index() == choisi) {
            rangee.push_back(tab.get());
        } else if (fin + longueur(*tab) - overlap() <= limite()) {
            fin += longueur(*tab) - overlap();
            rangee.push_back(tab.get());
        } else {
            hors_de_vue.push_back(tab.get());
        }
    }
    rangee.insert(rangee.end(), hors_de_vue.begin(), hors_de_vue.end());
    nextLoc_ = 0;
    for (CustomTab* tab : rangee) {
        if (horizontal()) {
            tab->setX(nextLoc_);
        } else {
            tab->setY(nextLoc_);
        }
        nextLoc_ += longueur(*tab) - overlap();
    }
}

void CustomTabPanelTabs::donne_longueur(CustomTab& tab, std::int64_t voulue) {
    if (horizontal()) {
        tab.setWidth(voulue);
    } else {
        tab.setHeight(voulue);
    }
}

// A row too long for the room before the more-tabs arrow is shortened over the tabs that can still
// give some, each down to its minimum (which still shows the start of its caption), until it fits: a
// tab is left out of sight, and reached through the arrow's menu, only once every tab is at its
// minimum. Every tab takes part, those cut off at the last paint included, so that a tab opened
// beyond the end makes the others shorter. The tabs in sight then share the room left.
void CustomTabPanelTabs::sizeChanged() {
    std::vector<CustomTab*> rangee;
    for (const auto& tab : tabs_) {
        rangee.push_back(tab.get());
        // A new tab takes the length at which its caption fits, under the minimum for a short one.
        if (longueur(*tab) < tab->minimumSize()) {
            donne_longueur(*tab, tab->minimumSize());
        }
    }
    // Each pass takes at least a pixel from every tab above its minimum, so it ends.
    for (std::int64_t manque = -libre(rangee); manque > 0; manque = -libre(rangee)) {
        std::vector<CustomTab*> souples;
        for (CustomTab* tab : rangee) {
            if (longueur(*tab) > tab->minimumSize()) {
                souples.push_back(tab);
            }
        }
        if (souples.empty()) {
            break;
        }
        const auto nombre = static_cast<std::int64_t>(souples.size());
        const std::int64_t pas = (manque + nombre - 1) / nombre;
        // Never asked for less than its minimum: a tab asked for no length at all takes its optimum.
        for (CustomTab* tab : souples) {
            donne_longueur(*tab, std::max(tab->minimumSize(), longueur(*tab) - pas));
        }
    }
    fixLocations();
    partage_en_vue();
}

// The tabs in sight (all of them when they fit) share the room left before the more-tabs arrow, each
// growing at most to the length at which its caption fits, so that no more than the one overlap
// stays free there unless every tab in sight shows its whole caption. Those out of sight stay at
// their minimum, to come back as soon as a tab closes. Only growing, the tabs in sight stay in
// sight, and those out of sight still do not fit after them. Room shared out to the last
// pixel leaves nothing to a new fit of the unchanged strip.
void CustomTabPanelTabs::partage_en_vue() {
    std::vector<CustomTab*> en_vue;
    for (const auto& tab : tabs_) {
        if (tabFits(*tab)) {
            en_vue.push_back(tab.get());
        }
    }
    // Each pass hands out all the room left, the odd pixels to the first tabs, unless some tabs reach
    // their optimum on the way: the room left shrinks at every pass, so it ends.
    for (std::int64_t place = libre(en_vue); place > 0; place = libre(en_vue)) {
        std::vector<CustomTab*> souples;
        for (CustomTab* tab : en_vue) {
            if (longueur(*tab) < tab->optimumSize()) {
                souples.push_back(tab);
            }
        }
        if (souples.empty()) {
            break;
        }
        const auto nombre = static_cast<std::int64_t>(souples.size());
        for (std::int64_t i = 0; i < nombre; ++i) {
            CustomTab& tab = *souples[static_cast<std::size_t>(i)];
            donne_longueur(tab, longueur(tab) + place / nombre + (i < place % nombre ? 1 : 0));
        }
    }
    fixLocations();
}

void CustomTabPanelTabs::attachPanel(QStackedWidget* panel) {
    if (panel != nullptr) {
        panel_ = panel;
    }
}

void CustomTabPanelTabs::detachPanel() {
    panel_ = nullptr;
}

void CustomTabPanelTabs::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    const QPoint p = event->position().toPoint();
    currentActionTab_ = nullptr;
    if (scrollRightIcn_->mouseDown(p.x(), p.y())) {
        update();
        doCustomTabVeldarix();
        // The owner's menu took the mouse: its release never reaches the strip.
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
            const QPoint ici = mapFromGlobal(QCursor::pos());
            scrollRightIcn_->mouseUp(ici.x(), ici.y());
            update();
        }
        return;
    }
    for (auto it = drawOrder_.rbegin(); it != drawOrder_.rend(); ++it) {
        if ((*it)->mouseDown(p.x(), p.y())) {
            currentActionTab_ = *it;
            break;
        }
    }
    update();
    if (currentActionTab_ == nullptr) {
        event->ignore();
    }
}

void CustomTabPanelTabs::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (event->buttons() != Qt::NoButton) {
        if (currentActionTab_ != nullptr && currentActionTab_->mouseDrag(p.x(), p.y())) {
            update();
        }
        return;
    }
    bool change = false;
    for (const auto& tab : tabs_) {
        change |= tab->mouseMove(p.x(), p.y());
    }
    if (!change) {
        change = scrollRightIcn_->mouseMove(p.x(), p.y());
    }
    if (change) {
        update();
    }
}

void CustomTabPanelTabs::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint p = event->position().toPoint();
    CustomTab* tab = currentActionTab_;
    if (tab == nullptr) {
        scrollRightIcn_->mouseUp(p.x(), p.y());
        update();
        return;
    }
    const bool fermeture = tab->isClosing();
    const bool relache_dessus = tab->mouseUp(p.x(), p.y());
    if (fermeture && relache_dessus) {
        removeTab(tab->index());
    } else if (relache_dessus) {
        setValue(tab->index());
    }
    update();
}

void CustomTabPanelTabs::leaveEvent(QEvent* event) {
    if (scrollRightIcn_->mouseMove(-1, -1)) {
        update();
    }
    QWidget::leaveEvent(event);
}

void CustomTabPanelTabs::wheelEvent(QWheelEvent* event) {
    event->ignore();
}

bool CustomTabPanelTabs::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate || event->type() == QEvent::WindowDeactivate) {
        update();
    }
    return QWidget::event(event);
}

void CustomTabPanelTabs::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange) {
        update();
    }
    QWidget::changeEvent(event);
}

void CustomTabPanelTabs::doCustomTabVeldarix() {
    const QPoint point = mapToGlobal(QPoint(width(), static_cast<int>(scrollRightIcn_->y)));
    emit MenuCustomTabVeldarix(point.x(), point.y());
}

} // namespace veldarix::shell
