#pragma once
// Where the self-training window goes the first time it shows: to the left of the main window when
// the screen leaves room there, otherwise against the screen's left edge, above or below the main
// window on the side with more room. A pure function of the rectangles, so that it is tested on any
// arrangement of screens.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace veldarix::accueil {

// main: the main window; taille: the self-training window's size; zone_ecran: the available area of
// the screen that shows the main window (its left and top may be anything on a desktop of several
// screens). The result is the window's top-left corner.
QPoint position_w_formation(const QRect& main, QSize taille, const QRect& zone_ecran);

} // namespace veldarix::accueil
