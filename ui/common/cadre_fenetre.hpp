#pragma once
// Placing a top-level window by its frame, title bar included. On X11 Qt places the client area of a
// window that is not framed yet (it asks for static gravity) and the window manager draws its frame
// around it, so the frame must be known to place the client area inside it. The window manager tells it
// only when it is asked (_NET_REQUEST_FRAME_EXTENTS) or once it has framed the window, and it may be slow
// to answer (a loaded desktop): the window is placed at once with the best guess of its frame (the one
// it has, else the last one the window manager told in this run), then placed again when the window
// manager tells the real one, until the window is on screen in it. Nothing is asked, and the frame is the
// window itself, when no window manager runs.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <functional>

class QWidget;

namespace veldarix {

// Where a frame goes so as to lie in the area: moved in by the least; its top-left corner, where the title
// bar is, kept in when the frame is larger than the area.
QPoint coin_dans_la_zone(const QRect& cadre, const QRect& zone);

// Brings the window's frame (as the window manager has drawn it or, not yet framed, as it will) into the
// available area of its screen; nothing while it lies there, or for a window maximized or minimized.
void ramene_dans_la_zone(QWidget& fenetre);

// Where the frame's top-left corner goes, for the frame's size; brought into the available area.
using coin_du_cadre = std::function<QPoint(QSize taille_cadre)>;

void place_cadre(QWidget& fenetre, const coin_du_cadre& coin);

// Where the window's frame stands: its client area grown by the frame the window manager has told (or, not
// told yet, the best guess of it). Qt's own reads the frame off the window tree, wrong while the window
// manager frames the window just shown; and while the window is being placed by its frame, its client area
// is where the program put it, not where the window manager shows it on the way (KWin, at the screen's
// corner).
QRect cadre_de_la_fenetre(const QWidget& fenetre);

// Whether the window is being placed by its frame (place_cadre, place_au_cadrage) until it is on screen in
// the frame the window manager tells: that placement brings it into the available area then. Meanwhile the
// X server may show it where the window manager is still putting it.
bool placee_par_son_cadre(const QWidget& fenetre);

// Places the window again now if the window manager's word on its frame has come and waits for the program
// to take in its events: a program busy after it shows a window (the start-up building its panes) would
// otherwise place it once that is done, after the user has moved it.
void acheve_placement(QWidget& fenetre);

// Places the window for a frame of those margins, in the window's logical pixels (none where no window
// manager runs).
using placement_par_cadre = std::function<void(const QMargins& cadre)>;

// For a window placed by others, whose own frames may come late too: the placement runs at once, with the
// best guess of the window's frame, and again each time the window manager tells its frame, until the
// window is on screen in it.
void place_au_cadrage(QWidget& fenetre, const placement_par_cadre& place);

} // namespace veldarix
