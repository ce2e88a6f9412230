#pragma once
// One tab of the drawn tab strip: its caption, optional icon and close box, its place in the strip,
// and the pictures it is painted from: tabData (the clean rendering), tabPicture (what is drawn,
// cut to the tab's shape) and the shading overlay. It answers the strip's hit tests and mouse events
// and paints itself front or behind, pressed or disabled. Coordinates are the strip's; lengths are
// logical pixels; the pictures are made for the strip's device pixel ratio.

#include "ui/shell/tabstrip/little_misc_button.hpp"

#include <QColor>
#include <QImage>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <memory>

class QPainter;

namespace veldarix::shell {

class CustomTab {
  public:
    CustomTab(QString caption, bool closeBox, std::int64_t facing, qreal ratio = 1);
    CustomTab(QString caption, QImage icon, bool closeBox, std::int64_t facing, qreal ratio = 1);
    virtual ~CustomTab();
    CustomTab(const CustomTab&) = delete;
    CustomTab& operator=(const CustomTab&) = delete;

    // Draws the tab on the strip's painter g (whose logical size is taille_g); front is true for the
    // tab painted last, which also covers the separator band along its edge next to the pages.
    virtual void paint(QPainter& g, const QSizeF& taille_g, bool front);
    virtual bool isClosing() const { return closing_; }
    // Pointer moving with no button: true when the close box's look changed.
    virtual bool mouseMove(std::int64_t x, std::int64_t y);
    // After a press on the close box: true when the release is over it (the tab is to close);
    // otherwise true when the release is over the tab.
    virtual bool mouseUp(std::int64_t x, std::int64_t y);
    // True when the press is on the tab or on its close box.
    virtual bool mouseDown(std::int64_t x, std::int64_t y);
    // True when the strip must repaint.
    virtual bool mouseDrag(std::int64_t x, std::int64_t y);

    std::int64_t x() const { return locX_; }
    void setX(std::int64_t x) { locX_ = x; }
    std::int64_t y() const { return locY_; }
    void setY(std::int64_t y) { locY_ = y; }
    std::int64_t index() const { return tabIndex_; }
    void setIndex(std::int64_t index) { tabIndex_ = index; }
    const QString& caption() const { return captionStr_; }
    void setCaption(const QString& caption);
    const QImage& icon() const { return iconPic_; }
    void setIcon(const QImage& icon);
    bool closeBox() const { return closeBoxButton_ != nullptr; }
    void setCloseBox(bool closeBox);
    // The tab's picture size; setting either asks for that tab length (clamped, see buildTab).
    std::int64_t width() const;
    void setWidth(std::int64_t width);
    std::int64_t height() const;
    void setHeight(std::int64_t height);
    std::int64_t facing() const { return facing_; }
    // The strip moved to a screen of another device pixel ratio: every picture is made again.
    void setRatio(qreal ratio);
    qreal ratio() const { return ratio_; }

    bool visible = true; // false while the tab does not fit in the strip
    bool enabled = true;

    // For the strip's tests and pictures.
    const QImage& tabData() const { return tabData_; }
    const QImage& tabPicture() const { return tabPicture_; }
    const LittleMiscButton* closeBoxButton() const { return closeBoxButton_.get(); }
    bool pressed() const { return mouseHit_; }
    QColor overlay() const { return couleur_overlay_; }

    // The length at which the whole caption shows, and the shortest length the tab takes: 80 pixels,
    // or more where that still shows the first twelve characters of its caption.
    std::int64_t optimumSize() const;
    std::int64_t minimumSize() const;

  private:
    std::int64_t longueur_pour_texte(const QString& texte) const;
    // An icon larger than 16 by 16 is replaced by its scaled copy.
    void reduit_icone();
    bool hit(std::int64_t x, std::int64_t y) const;
    // Builds the pictures for a requested tab length (0 or less: the optimum). The length is the
    // larger of the minimum and the smaller of the request and the optimum; nothing is done when the
    // length is unchanged unless forced.
    void buildTab(std::int64_t length = 0, bool force = false);
    void buildTabHorizontal(std::int64_t length, bool force);
    void buildTabVertical(std::int64_t length, bool force);
    QImage backPattern() const;
    std::int64_t longueur_demandee(std::int64_t length);
    void dessine_surface(QPainter& p, std::int64_t longueur);
    void cree_close_box();

    QImage iconPic_;
    QString captionStr_;
    QImage tabPicture_;
    QImage forme_; // the tab's shape as an alpha picture
    std::int64_t locX_ = 0;
    bool closing_ = false;
    bool mouseHit_ = false;
    QColor couleur_overlay_ = Qt::black;
    std::int64_t tabIndex_ = 0;
    std::unique_ptr<LittleMiscButton> closeBoxButton_;
    std::int64_t facing_;
    std::int64_t locY_ = 0;
    QImage tabData_;
    qreal ratio_;
};

// The fonts of the captions: north and south tabs in the application's sans family, 12 pixels bold;
// east and west in 11 pixels. The optimum length always measures in the first.
QFont police_onglet_horizontal();
QFont police_onglet_vertical();

} // namespace veldarix::shell
