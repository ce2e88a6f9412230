#pragma once
// Placing a top-level window by its frame, title bar included. move() means the frame's corner once the
// window manager has framed the window; before that, on X11, Qt places the client area there and asks
// for static gravity, so that the window manager draws the title bar above the corner asked for: a
// window placed at the top of the screen could not be dragged by its title. For a window not framed
// yet, the frame it will get is asked of the window manager beforehand (_NET_REQUEST_FRAME_EXTENTS)
// and the client area placed inside it.
#include <QPoint>

class QWidget;

namespace veldarix {

// Puts the top-left corner of the window's frame at that point of the desktop (the client area's
// corner where there is no window manager, or on another platform).
void place_cadre(QWidget& fenetre, QPoint coin);

} // namespace veldarix
