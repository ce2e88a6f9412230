#pragma once
// The drawn tab strip: a row of tabs along one edge of a page area, each overlapping the next by the
// width of a tab's end, the selected tab in front and always in sight; tabs fitted to the room before
// the more-tabs arrow (between a length that still shows the start of their caption and the length at
// which their caption fits), a tab that still does not fit left out of sight and reached through the
// more-tabs arrow; a tab closed by its close box after its owner
// agreed, with a short slide of the tabs after it; and a more-tabs arrow that asks the owner for its
// menu of tabs. The owner learns of selections, closes and presses on the arrow through signals.
// It can keep an attached stacked widget in step with its tabs (the tab host does not use this).
// Painting is in custom_tab_panel_tabs_peinture.cpp.

#include "ui/shell/tabstrip/custom_tab.hpp"
#include "ui/shell/tabstrip/images_onglets.hpp"
#include "ui/shell/tabstrip/little_misc_button.hpp"

#include <QPointer>
#include <QStackedWidget>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace veldarix::shell {

class CustomTabPanelTabs : public QWidget {
    Q_OBJECT
  public:
    explicit CustomTabPanelTabs(QWidget* parent = nullptr, std::int64_t facing = nord);
    ~CustomTabPanelTabs() override;

    void appendTab(const QString& caption);
    void appendTab(const QString& caption, const QImage& icon);
    void appendTab(const QString& caption, bool closeBox);
    void appendTab(const QString& caption, const QImage& icon, bool closeBox);
    // Closes a tab: the owner's veto first (CancelRemoveTab), then the removal, the slide of the
    // following tabs, the new layout and TabRemoved. An index out of range closes nothing.
    void removeTab(std::int64_t index);
    // Empties the strip without any signal.
    void clear();

    QString caption(std::int64_t index) const;
    void setCaption(std::int64_t index, const QString& caption);
    bool closeBox(std::int64_t index) const;
    void setCloseBox(std::int64_t index, bool closeBox);
    QImage icon(std::int64_t index) const;
    void setIcon(std::int64_t index, const QImage& icon);
    bool tabEnabled(std::int64_t index) const;
    void setTabEnabled(std::int64_t index, bool enabled);
    std::int64_t tabCount() const { return static_cast<std::int64_t>(tabs_.size()); }

    // The selected tab, -1 when there is none. Writing an index above the last selects tab 0, below 0
    // the last tab; a disabled tab cannot be selected; writing the selected index does nothing.
    std::int64_t value() const;
    void setValue(std::int64_t n);

    std::int64_t Facing() const { return tabFacing_; }
    void setFacing(std::int64_t facing);

    void attachPanel(QStackedWidget* panel);
    void detachPanel();

    // The owner's veto on a close, asked before anything else; true keeps the tab. None: false.
    std::function<bool(std::int64_t index)> CancelRemoveTab;

    // For tests and pictures.
    const CustomTab& tab(std::int64_t index) const { return *tabs_.at(static_cast<std::size_t>(index)); }
    const LittleMiscButton& scrollRightIcn() const { return *scrollRightIcn_; }
    std::int64_t hiddenIndex() const { return hiddenIndex_; }
    // The tabs' painting order, as indexes; the last is the front tab.
    std::vector<std::int64_t> drawOrder() const;

  signals:
    void TabChanged(std::int64_t index);
    void TabRemoved(std::int64_t index);
    void PanelPageAdded(QStackedWidget* panel, std::int64_t index);
    // A press on the more-tabs arrow, with the screen point under the strip's right end.
    void MenuCustomTabVeldarix(std::int64_t x, std::int64_t y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    // The veil comes and goes with the window's activation (which Qt tells a shown control by
    // WindowActivate and WindowDeactivate) and with the enabled state.
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void appendTab(std::unique_ptr<CustomTab> tab);
    void fixLocations();
    void moveTabToFront(std::int64_t index);
    std::size_t drawIndex(std::int64_t index) const;
    void animateTabs(std::int64_t first, std::int64_t target);
    void CheckBackBuffer();
    void Repaint(QPainter& g, const QSizeF& taille_g);
    void doTabChange(std::int64_t index);
    void doTabRemove(std::int64_t index);
    void sizeChanged();
    void partage_en_vue();
    // Asks a tab for a length along the strip.
    void donne_longueur(CustomTab& tab, std::int64_t voulue);
    bool tabFits(const CustomTab& tab) const;
    void fitSize();
    void doCustomTabVeldarix();
    bool horizontal() const { return tabFacing_ == nord || tabFacing_ == sud; }
    // The room the more-tabs arrow takes at the strip's end.
    static constexpr int place_fleche = 17;
    // A tab's length along the strip; the room for tabs before the arrow; the room these tabs in a row
    // leave there, one overlap kept free (negative when they do not fit).
    std::int64_t longueur(const CustomTab& tab) const;
    std::int64_t limite() const;
    std::int64_t libre(const std::vector<CustomTab*>& rangee) const;
    bool dans_les_bornes(std::int64_t index) const { return index >= 0 && index < tabCount(); }
    qreal ratio() const;
    void suit_le_ratio();
    int overlap() const;

    std::vector<std::unique_ptr<CustomTab>> tabs_;
    std::int64_t nextLoc_ = 0;
    CustomTab* currentActionTab_ = nullptr;
    std::vector<CustomTab*> drawOrder_;
    QPointer<QStackedWidget> panel_;
    std::unique_ptr<LittleMiscButton> scrollRightIcn_;
    std::int64_t hiddenIndex_ = 0;
    std::int64_t lastWidth_ = 0;
    std::int64_t lastHeight_ = 0;
    std::int64_t tabFacing_;
    qreal ratio_images_ = 1;
};

} // namespace veldarix::shell
