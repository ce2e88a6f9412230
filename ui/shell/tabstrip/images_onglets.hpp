#pragma once
// The pictures of the drawn tab strip: the 34 named pictures read from the program's resources, the
// edge pictures of a tab (an outline shown through its own mask), the masks themselves, and the
// fitting of a picture into a box. A mask is a grey picture: black shows, white hides, the greys in
// between show in part (alpha = 255 - grey). Every picture is made for one device pixel ratio (1 or
// 2) and carries it, so that painters draw it at its logical size. Main thread only.

#include <QColor>
#include <QImage>
#include <QString>

#include <cstdint>
#include <stdexcept>

namespace veldarix::shell {

enum class image_onglet {
    closeBoxData,
    closeBoxMask,
    closeBoxMaskOver,
    closeBoxMaskClicked,
    moreTabsData,
    moreTabsMask,
    moreTabsMaskOver,
    moreTabsMaskClicked,
    leftTabOutline,
    leftTabOutlineMask,
    leftTabOutlineS,
    leftTabOutlineMaskS,
    rightTabOutline,
    rightTabOutlineMask,
    rightTabOutlineS,
    rightTabOutlineMaskS,
    leftTabMask,
    leftTabMaskS,
    leftTabMaskE,
    leftTabMaskW,
    rightTabMask,
    rightTabMaskS,
    rightTabMaskE,
    rightTabMaskW,
    tabBackground,
    tabBackgroundS,
    tabSeparator,
    tabSeparatorS,
    tabSeparatorE,
    tabSeparatorW,
    tabTopMostSeparator,
    tabTopMostSeparatorS,
    tabTopMostSeparatorE,
    tabTopMostSeparatorW,
};
inline constexpr int nombre_images_onglets = 34;

// Which edge of the pages the strip runs along.
enum facing : std::int64_t { nord = 0, sud = 1, est = 2, ouest = 3 };

// Raised when a picture of the set cannot be read: the build ships all of them, so this is a
// damaged installation, never a case to draw around.
class image_manquante : public std::runtime_error {
  public:
    explicit image_manquante(const QString& nom);
};

QString nom_image(image_onglet image);

// The picture for that ratio (2 above 1); read once per run and ratio. Throws image_manquante.
QImage image(image_onglet image, qreal ratio);

// Logical size of a picture of the set (the same at every ratio).
QSize taille(image_onglet image);

// The picture with each pixel's alpha multiplied by what the mask lets through; the mask has the
// picture's size.
QImage avec_masque(const QImage& picture, const QImage& masque);

// The mask as an alpha picture (black pixels, alpha = 255 - grey), for a DestinationIn composition.
QImage alpha_du_masque(const QImage& masque);

namespace CustomTabGlobals {

// The start (left) and end (right) pictures of a tab for a facing: the outline through its mask. East
// and west use the north picture, south its own; another facing gives a null picture. The same
// picture is returned for a given element and ratio for the rest of the run.
const QImage& leftTabImg(std::int64_t facing, qreal ratio);
const QImage& rightTabImg(std::int64_t facing, qreal ratio);

// A new picture of exactly width x height holding the source: a source that fits is centred at its
// natural size (fractional offsets kept); a larger one is shrunk by one factor (single precision) and
// centred on whole pixels, on a fill of the colour when transparence is 0. With transparence 1, the
// white pixels of the result are not drawn. Null for a null source.
QImage scaleToFit(const QImage& source, std::int64_t width, std::int64_t height, std::int64_t transparence,
                  const QColor& colour);

} // namespace CustomTabGlobals

} // namespace veldarix::shell
