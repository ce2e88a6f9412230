// The building of a tab's pictures for a tab length: its shape from the two end masks of its facing,
// its clean rendering (background, both ends, icon, caption shortened to the room left) and the place
// of its close box. East and west tabs are rendered lying down, as a north tab, then turned a quarter
// turn: clockwise for east (caption reading downwards), anticlockwise for west (reading upwards).
#include "ui/shell/tabstrip/custom_tab.hpp"

#include "ui/shell/tabstrip/images_onglets.hpp"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace veldarix::shell {
namespace {

constexpr std::int64_t longueur_minimale = 80;
constexpr int cote_icone = 16;
// A tab shrinks no further than the length that still shows this many characters of its caption.
constexpr int caracteres_lisibles = 12;

// Takes logical sizes: 100 by 20 at ratio 2 allocates 200 by 40 pixels, and painters opened on the
// picture still work in logical coordinates. The fill is required because a new QImage holds
// uninitialised pixels.
QImage nouvelle_image(std::int64_t largeur, std::int64_t hauteur, qreal ratio) {
    QImage picture(QSize(static_cast<int>(largeur), static_cast<int>(hauteur)) * ratio,
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    return picture;
}

int largeur_logique(const QImage& picture) {
    return static_cast<int>(picture.deviceIndependentSize().width());
}

int hauteur_logique(const QImage& picture) {
    return static_cast<int>(picture.deviceIndependentSize().height());
}

// Thickness of every tab, whatever its facing.
int epaisseur(qreal ratio) {
    return hauteur_logique(image(image_onglet::tabBackground, ratio));
}

// The tab's shape as an alpha picture: opaque but where the two end masks cut it, the first at the
// corner, the second at its place at the far end.
QImage forme_des_bouts(std::int64_t largeur, std::int64_t hauteur, qreal ratio, const QImage& debut,
                       const QImage& fin, QPointF position_fin) {
    QImage masque = nouvelle_image(largeur, hauteur, ratio);
    QPainter p(&masque);
    p.fillRect(QRectF(0, 0, static_cast<qreal>(largeur), static_cast<qreal>(hauteur)), Qt::black);
    p.drawImage(QPointF(0, 0), debut);
    p.drawImage(position_fin, fin);
    // The painter has to let go of the picture before its pixels are read for the conversion.
    p.end();
    return alpha_du_masque(masque);
}

} // namespace

QFont police_onglet_horizontal() {
    QFont police = QApplication::font();
    police.setPixelSize(12);
    police.setBold(true);
    return police;
}

QFont police_onglet_vertical() {
    QFont police = QApplication::font();
    police.setPixelSize(11);
    police.setBold(false);
    return police;
}

void CustomTab::reduit_icone() {
    // One side over the limit is enough: a 24 by 12 icon is scaled, a 16 by 16 one is left alone.
    // The null test keeps a tab without an icon from being given one.
    if (!iconPic_.isNull() && (iconPic_.deviceIndependentSize().width() > cote_icone ||
                               iconPic_.deviceIndependentSize().height() > cote_icone)) {
        iconPic_ = CustomTabGlobals::scaleToFit(iconPic_, cote_icone, cote_icone, 1, Qt::white);
    }
}

std::int64_t CustomTab::longueur_pour_texte(const QString& texte) const {
    const int place_icone = iconPic_.isNull() ? 0 : cote_icone;
    const int place_close =
        closeBoxButton_ != nullptr ? largeur_logique(image(image_onglet::closeBoxData, ratio_)) : 0;
    // The fraction is cut off: a caption of 60.7 pixels counts as 60. The 8 added below is one
    // more than the 7 that dessine_surface takes away, so at the optimum a horizontal caption has
    // 61 pixels and is not shortened.
    const auto largeur_texte =
        texte.isEmpty()
            ? 0
            : static_cast<std::int64_t>(QFontMetricsF(police_onglet_horizontal()).horizontalAdvance(texte));
    // These are the same parts that dessine_surface subtracts to find the room for the caption, so
    // a change in one sum must be made in the other.
    return largeur_logique(image(image_onglet::leftTabOutline, ratio_)) + place_icone + place_close +
           largeur_logique(image(image_onglet::rightTabOutline, ratio_)) + largeur_texte + 8;
}

std::int64_t CustomTab::optimumSize() const {
    return longueur_pour_texte(captionStr_);
}

std::int64_t CustomTab::minimumSize() const {
    const std::int64_t optimum = optimumSize();
    // A caption this short is never cut by shrinking: its minimum is at least its optimum. With an
    // optimum of 60 the minimum is 80, above the optimum.
    if (captionStr_.size() <= caracteres_lisibles) {
        return std::max(longueur_minimale, optimum);
    }
    const QString lisible = captionStr_.left(caracteres_lisibles) + QChar(0x2026);
    // The ellipsis can make the shortened caption longer than the whole one, for instance with
    // thirteen characters, so the optimum caps it: an optimum of 110 against 118 gives 110.
    return std::max(longueur_minimale, std::min(optimum, longueur_pour_texte(lisible)));
}

std::int64_t CustomTab::longueur_demandee(std::int64_t length) {
    const std::int64_t optimum = optimumSize();
    // The minimum is applied last and wins over the optimum. With an optimum of 60 and a minimum
    // of 80, a request of 70 gives 80, while a request of 0 gives the bare 60, which the strip
    // then raises.
    return length > 0 ? std::max(minimumSize(), std::min(length, optimum)) : optimum;
}

QImage CustomTab::backPattern() const {
    // East and west tabs share the north background because they are drawn lying down and turned
    // afterwards.
    return image(facing_ == sud ? image_onglet::tabBackgroundS : image_onglet::tabBackground, ratio_);
}

void CustomTab::buildTab(std::int64_t length, bool force) {
    // Any facing other than north and south is built upright, and there anything but east is
    // treated as west.
    if (facing_ == nord || facing_ == sud) {
        buildTabHorizontal(length, force);
    } else {
        buildTabVertical(length, force);
    }
}

// The horizontal layout, on a surface of the tab length by the tab thickness.
void CustomTab::dessine_surface(QPainter& p, std::int64_t longueur) {
    const int t = epaisseur(ratio_);
    const int lo = largeur_logique(image(image_onglet::leftTabOutline, ratio_));
    const int ro = largeur_logique(image(image_onglet::rightTabOutline, ratio_));
    // The background is stretched over the whole surface first, then the two ends are laid over
    // it. The right end is placed by its own size, against the bottom right corner.
    p.drawImage(QRectF(0, 0, longueur, t), backPattern());
    p.drawImage(QPointF(0, 0), CustomTabGlobals::leftTabImg(facing_, ratio_));
    const QImage& droite = CustomTabGlobals::rightTabImg(facing_, ratio_);
    p.drawImage(QPointF(longueur - largeur_logique(droite), t - hauteur_logique(droite)), droite);

    int place_icone = 0;
    double debut_texte = lo + 3;
    if (!iconPic_.isNull()) {
        const QSizeF taille_icone = iconPic_.deviceIndependentSize();
        p.drawImage(QPointF(lo, (t - taille_icone.height()) / 2 + 1), iconPic_);
        // The caption follows the icon's real width, but a full 16 is reserved, as in
        // longueur_pour_texte. An icon 10 wide starts the caption 6 pixels earlier and gives it no
        // extra room.
        debut_texte = lo + taille_icone.width() + 3;
        place_icone = cote_icone;
    }
    const int place_close =
        closeBoxButton_ != nullptr ? largeur_logique(image(image_onglet::closeBoxData, ratio_)) : 0;
    const QFont police =
        (facing_ == nord || facing_ == sud) ? police_onglet_horizontal() : police_onglet_vertical();
    const QFontMetricsF mesure(police);
    // This can fall below zero on a short tab, so it is clamped before the caption is elided.
    const double disponible = static_cast<double>(longueur - (ro + place_icone + lo + place_close + 7));
    p.setFont(police);
    p.setPen(Qt::black);
    // drawText takes the baseline, not the top. With a thickness of 20 and an ascent of 12 the
    // baseline is at 16, so the ascent fills 4 to 16, with equal room above and below.
    p.drawText(QPointF(debut_texte, (mesure.ascent() + t) / 2),
               mesure.elidedText(captionStr_, Qt::ElideRight, std::max(0.0, disponible)));
}

void CustomTab::buildTabHorizontal(std::int64_t length, bool force) {
    const std::int64_t longueur = longueur_demandee(length);
    // The comparison uses the length after clamping, so a request beyond the limits costs no
    // rebuild once the tab has reached them.
    if (!tabPicture_.isNull() && !force && width() == longueur) {
        return;
    }
    const int t = epaisseur(ratio_);
    const bool sud_ = facing_ == sud;
    const QImage gauche = image(sud_ ? image_onglet::leftTabMaskS : image_onglet::leftTabMask, ratio_);
    const QImage droite = image(sud_ ? image_onglet::rightTabMaskS : image_onglet::rightTabMask, ratio_);
    // The shape, tabPicture_ and tabData_ have to be made at one size, since paint lays them over
    // each other from the same corner.
    forme_ = forme_des_bouts(longueur, t, ratio_, gauche, droite,
                             QPointF(static_cast<qreal>(longueur - largeur_logique(droite)), 0));
    tabPicture_ = nouvelle_image(longueur, t, ratio_);
    // Goes back to black, the colour paint expects to find for a pressed tab that has not been
    // painted since the build.
    couleur_overlay_ = Qt::black;
    tabData_ = nouvelle_image(longueur, t, ratio_);
    {
        QPainter p(&tabData_);
        dessine_surface(p, longueur);
    }
    if (closeBoxButton_ != nullptr) {
        const QSizeF cw = image(image_onglet::closeBoxData, ratio_).deviceIndependentSize();
        const int ro = largeur_logique(image(image_onglet::rightTabOutline, ratio_));
        // Relative to the tab's corner, just before the right outline: a length of 120, an outline
        // of 10 and a box of 14 give 96.
        closeBoxButton_->x = longueur - ro - static_cast<std::int64_t>(cw.width());
        closeBoxButton_->y = static_cast<std::int64_t>((t - cw.height()) / 2 + 1);
    }
}

void CustomTab::buildTabVertical(std::int64_t length, bool force) {
    const std::int64_t longueur = longueur_demandee(length);
    // Here the length is the height; the width is the fixed thickness.
    if (!tabPicture_.isNull() && !force && height() == longueur) {
        return;
    }
    const int t = epaisseur(ratio_);
    const bool est_ = facing_ == est;
    // An east tab has its start at the top, a west tab at the bottom.
    const QImage haut = image(est_ ? image_onglet::leftTabMaskE : image_onglet::rightTabMaskW, ratio_);
    const QImage bas = image(est_ ? image_onglet::rightTabMaskE : image_onglet::leftTabMaskW, ratio_);
    forme_ = forme_des_bouts(t, longueur, ratio_, haut, bas,
                             QPointF(0, static_cast<qreal>(longueur - hauteur_logique(bas))));
    tabPicture_ = nouvelle_image(t, longueur, ratio_);
    couleur_overlay_ = Qt::black;

    // Length and thickness are swapped against the final picture, so dessine_surface can draw as
    // it does for a horizontal tab.
    QImage couchee = nouvelle_image(longueur, t, ratio_);
    {
        QPainter p(&couchee);
        dessine_surface(p, longueur);
    }
    tabData_ = nouvelle_image(t, longueur, ratio_);
    {
        QPainter p(&tabData_);
        // The turn is made about the centre. For 100 by 20, the origin moves to (10, 50) and the
        // surface is drawn from (-50, -10): that corner lands at the top right for east and at the
        // bottom left for west.
        p.translate(t / 2.0, longueur / 2.0);
        p.rotate(est_ ? 90 : -90);
        p.drawImage(QPointF(-longueur / 2.0, -t / 2.0), couchee);
    }
    if (closeBoxButton_ != nullptr) {
        const QSizeF cw = image(image_onglet::closeBoxData, ratio_).deviceIndependentSize();
        const int ro = largeur_logique(image(image_onglet::rightTabOutline, ratio_));
        const auto centre = static_cast<std::int64_t>((t - cw.width()) / 2);
        closeBoxButton_->x = est_ ? centre : centre + 1;
        // The box stays at the caption's far end, which is the bottom for east and the top for
        // west. With a length of 100, an outline of 10 and a box of 14, y is 76 for east and 10
        // for west.
        closeBoxButton_->y = est_ ? longueur - ro - static_cast<std::int64_t>(cw.width()) : ro;
    }
}

} // namespace veldarix::shell
