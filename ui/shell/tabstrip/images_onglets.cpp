/*
 * Turns the named pictures of the resources into what the strip paints: an outline and its grey
 * mask are loaded, the mask becomes an alpha layer, and the two are composed into a tab edge.
 * Composed edges stay in function-local caches, so the loading and composing of one happen on the
 * first request for its element and ratio. Loading turns a null picture into an exception, so the
 * composing code works on pictures that exist. Fitting a picture into a box stands apart and
 * caches nothing.
 */
#include "ui/shell/tabstrip/images_onglets.hpp"

#include "ui/artwork/images.hpp"

#include <QPainter>

#include <array>

namespace veldarix::shell {
namespace {

// Indexed by the numeric value of image_onglet, so the names must keep the enum's order. A name
// too few still compiles and leaves a null pointer at the end of the array.
constexpr std::array<const char*, nombre_images_onglets> noms{
    "closeBoxData",         "closeBoxMask",         "closeBoxMaskOver",    "closeBoxMaskClicked",
    "moreTabsData",         "moreTabsMask",         "moreTabsMaskOver",    "moreTabsMaskClicked",
    "leftTabOutline",       "leftTabOutlineMask",   "leftTabOutlineS",     "leftTabOutlineMaskS",
    "rightTabOutline",      "rightTabOutlineMask",  "rightTabOutlineS",    "rightTabOutlineMaskS",
    "leftTabMask",          "leftTabMaskS",         "leftTabMaskE",        "leftTabMaskW",
    "rightTabMask",         "rightTabMaskS",        "rightTabMaskE",       "rightTabMaskW",
    "tabBackground",        "tabBackgroundS",       "tabSeparator",        "tabSeparatorS",
    "tabSeparatorE",        "tabSeparatorW",        "tabTopMostSeparator", "tabTopMostSeparatorS",
    "tabTopMostSeparatorE", "tabTopMostSeparatorW",
};

// Cache slot for a ratio: 1 and below share slot 0, while 1.25, 1.5 and 2 share slot 1.
int indice_ratio(qreal ratio) {
    return ratio > 1 ? 1 : 0;
}

// Element 0 serves north, east and west; element 1 south. Per ratio.
struct bord {
    image_onglet contour;
    image_onglet masque;
};

// Fills the caller's cache on demand and returns a reference into it, so the cache must outlive
// every use of the result; est at ratio 2 uses cache[0][1].
const QImage& image_bord(std::int64_t facing, qreal ratio, const bord& pour_nord_est_ouest,
                         const bord& pour_sud, std::array<std::array<QImage, 2>, 2>& cache) {
    // Static because a reference to it is returned for a facing out of range.
    static const QImage aucune;
    if (facing < nord || facing > ouest) {
        return aucune;
    }
    const int element = facing == sud ? 1 : 0;
    const bord& source = element == 1 ? pour_sud : pour_nord_est_ouest;
    QImage& picture = cache[element][indice_ratio(ratio)];
    // A null slot means not made yet. If loading throws, the slot stays null and the next call
    // tries again.
    if (picture.isNull()) {
        picture = avec_masque(image(source.contour, ratio), image(source.masque, ratio));
    }
    return picture;
}

} // namespace

image_manquante::image_manquante(const QString& nom)
    : std::runtime_error("picture missing from the program's resources: " + nom.toStdString()) {}

QString nom_image(image_onglet image) {
    return QString::fromLatin1(noms[static_cast<std::size_t>(image)]);
}

QImage image(image_onglet quelle, qreal ratio) {
    QImage lue = images::image(nom_image(quelle), ratio);
    if (lue.isNull()) {
        throw image_manquante(nom_image(quelle));
    }
    return lue;
}

QSize taille(image_onglet quelle) {
    // At ratio 1 the pixel size is also the logical size.
    return image(quelle, 1).size();
}

QImage alpha_du_masque(const QImage& masque) {
    const QImage gris = masque.convertToFormat(QImage::Format_Grayscale8);
    QImage alpha(gris.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < gris.height(); ++y) {
        const uchar* source = gris.constScanLine(y);
        auto* cible = reinterpret_cast<QRgb*>(alpha.scanLine(y));
        for (int x = 0; x < gris.width(); ++x) {
            // Black needs no premultiplying: its colour channels are 0 at any alpha. Grey 0 gives
            // alpha 255, grey 96 gives 159, grey 255 gives 0.
            cible[x] = qRgba(0, 0, 0, 255 - source[x]);
        }
    }
    // Without the ratio, a 20-pixel mask made for ratio 2 would be drawn 40 pixels wide on a ratio
    // 2 picture.
    alpha.setDevicePixelRatio(masque.devicePixelRatio());
    return alpha;
}

QImage avec_masque(const QImage& picture, const QImage& masque) {
    QImage resultat = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter peintre(&resultat);
    // DestinationIn keeps the picture's colours and multiplies them by the alpha drawn over them;
    // pixels the mask does not cover would stay as they are.
    peintre.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    peintre.drawImage(QPointF(0, 0), alpha_du_masque(masque));
    return resultat;
}

namespace CustomTabGlobals {

const QImage& leftTabImg(std::int64_t facing, qreal ratio) {
    static std::array<std::array<QImage, 2>, 2> leftTabPic;
    return image_bord(facing, ratio, {image_onglet::leftTabOutline, image_onglet::leftTabOutlineMask},
                      {image_onglet::leftTabOutlineS, image_onglet::leftTabOutlineMaskS}, leftTabPic);
}

const QImage& rightTabImg(std::int64_t facing, qreal ratio) {
    // A cache apart from the left one: the slots are keyed by element and ratio alone, so a shared
    // cache would hand out left edges here.
    static std::array<std::array<QImage, 2>, 2> rightTabPic;
    return image_bord(facing, ratio, {image_onglet::rightTabOutline, image_onglet::rightTabOutlineMask},
                      {image_onglet::rightTabOutlineS, image_onglet::rightTabOutlineMaskS}, rightTabPic);
}

QImage scaleToFit(const QImage& source, std::int64_t width, std::int64_t height, std::int64_t transparence,
                  const QColor& colour) {
    if (source.isNull()) {
        return {};
    }
    const qreal ratio = source.devicePixelRatio();
    // The box is given in logical units: 16 x 16 at ratio 2 allocates 32 x 32 pixels.
    QImage resultat(QSize(static_cast<int>(width), static_cast<int>(height)) * ratio,
                    QImage::Format_ARGB32_Premultiplied);
    resultat.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels, and the drawing below may leave margins.
    resultat.fill(Qt::transparent);
    const QSizeF taille_source = source.deviceIndependentSize();
    {
        QPainter peintre(&resultat);
        peintre.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::Antialiasing);
        if (taille_source.width() <= width && taille_source.height() <= height) {
            // The offset keeps its fraction: a half-pixel offset covers the border pixels by half
            // (drawn as a textured fill, which the raster engine does not snap to whole pixels).
            const QPointF decalage((width - taille_source.width()) / 2,
                                   (height - taille_source.height()) / 2);
            QBrush motif(source);
            // Scales texture pixels to logical units first, then shifts them; a source 7 wide in a
            // box of 16 starts at 4.5.
            motif.setTransform(
                QTransform::fromTranslate(decalage.x(), decalage.y()).scale(1 / ratio, 1 / ratio));
            peintre.fillRect(QRectF(decalage, taille_source), motif);
        } else {
            // The smaller of the two factors keeps the proportions: 32 x 16 into 16 x 16 gives
            // 0.5, so 16 x 8 drawn at (0, 4).
            const float facteur =
                static_cast<float>(std::min(static_cast<double>(width) / taille_source.width(),
                                            static_cast<double>(height) / taille_source.height()));
            const int nouvelle_largeur = static_cast<int>(taille_source.width() * facteur);
            const int nouvelle_hauteur = static_cast<int>(taille_source.height() * facteur);
            const int x = static_cast<int>((width - nouvelle_largeur) / 2.0);
            const int y = static_cast<int>((height - nouvelle_hauteur) / 2.0);
            if (transparence == 0) {
                peintre.fillRect(QRectF(0, 0, width, height), colour);
            }
            peintre.drawImage(QRectF(x, y, nouvelle_largeur, nouvelle_hauteur), source);
        }
    }
    // Runs once the painter has ended, on the finished pixels. Only opaque pure white matches;
    // near-white or partly transparent pixels stay.
    if (transparence == 1) {
        for (int y = 0; y < resultat.height(); ++y) {
            auto* ligne = reinterpret_cast<QRgb*>(resultat.scanLine(y));
            for (int x = 0; x < resultat.width(); ++x) {
                if (ligne[x] == 0xFFFFFFFFu) {
                    ligne[x] = 0;
                }
            }
        }
    }
    return resultat;
}

} // namespace CustomTabGlobals

} // namespace veldarix::shell
