#pragma once
// What the program knows of the X11 window manager: whether one runs on the display, and the frame it
// has told for a window.
#include <QMargins>
#include <QPoint>

#include <xcb/xcb.h>

#include <optional>

class QScreen;
class QWidget;

namespace veldarix::x11 {

// The program's connection to the X server; none on another platform.
xcb_connection_t* connexion_x11();

xcb_window_t racine(xcb_connection_t* connexion);

// The window a running window manager names as its own (_NET_SUPPORTING_WM_CHECK, as the EWMH says: the
// root names a window whose own property names itself); 0 when none runs. A window manager that has exited
// may leave its properties on the root, _NET_SUPPORTED among them, but that window goes with it.
xcb_window_t temoin_du_gestionnaire(xcb_connection_t* connexion);

inline bool gestionnaire_en_marche(xcb_connection_t* connexion) {
    return temoin_du_gestionnaire(connexion) != 0;
}

// The frame the window manager has told for the window, if it has.
std::optional<QMargins> cadre_annonce(xcb_connection_t* connexion, xcb_window_t fenetre);

// The X server counts in device pixels, Qt places windows in logical ones: from the screen's origin,
// which both share, a logical pixel is the screen's device pixel ratio of device pixels (1.25, 1.5, 2 on
// a desktop scaled by Xft.dpi or QT_SCALE_FACTOR). Unchanged without a screen.
QPoint en_logique(QPoint natif, const QScreen* ecran);
QMargins en_logique(const QMargins& natif, const QScreen* ecran);

// The screen that shows that point of the X server's root window; none when no screen does.
QScreen* ecran_natif(QPoint natif);

// Asks the window manager for the frame it will draw around the window; it answers by setting the window's
// _NET_FRAME_EXTENTS, after the events that came before.
void demande_cadre(xcb_connection_t* connexion, xcb_window_t fenetre);

// Asks the window manager to give the keyboard to that window, another program's as well, as a task bar
// does: the window manager takes no such request for a window it does not manage (one without WM_STATE),
// nor is it asked then.
void demande_activation(xcb_connection_t* connexion, xcb_window_t fenetre);

// Moves the keyboard to that window of the program's own, as a client may among its windows (the window
// manager is not asked, and brings back no window it is minimising then); refused, with no error reported,
// for a window no longer on screen.
void donne_le_clavier(xcb_connection_t* connexion, xcb_window_t fenetre);

// Asks that the window show as a normal window the next time it shows, as the initial state of its WM_HINTS.
// Qt writes the iconic state there as it minimises a window, and leaves it when the window manager brings the
// window back: hidden then shown again, the window would come back minimised.
void montrera_normale(xcb_connection_t* connexion, xcb_window_t fenetre);

// Whether the window manager keeps the window off screen, in the iconic state (ICCCM's WM_STATE): minimised,
// or hidden of its own accord.
bool iconique(xcb_connection_t* connexion, xcb_window_t fenetre);

// Whether the X server gives the keyboard now to a window of another program, one that a window manager
// manages (with a WM_STATE), whether or not Qt has taken in the event that tells it.
bool clavier_dans_un_autre_programme(xcb_connection_t* connexion);

// Whether the window is on screen (mapped, its ancestors too).
bool sur_ecran(xcb_connection_t* connexion, xcb_window_t fenetre);

// Whether the window manager has the window in the frame it tells (in device pixels): the window stands
// inside the frame that holds it, those margins at least from its edges. Until then the X server tells
// where the window manager is framing it, not where it shows it: KWin frames a window shown, or shown
// again, in a frame it makes at the screen's corner and moves that frame only after.
bool dans_son_cadre(xcb_connection_t* connexion, xcb_window_t fenetre, const QMargins& cadre);

// The X window that shows the program's top-level widget, made if the widget has none yet. Qt makes the
// widget another one when its stay-on-top flag changes (a modal window joining the layer of the windows
// kept above, or leaving it), at the show that follows, and QWidget::winId() goes on naming the one it
// destroyed: the program names its windows to the X server by this one, Qt's own.
xcb_window_t fenetre_x(const QWidget& fenetre);

// The program's top-level widget whose X window that is now; none for another window.
QWidget* fenetre_du_programme(xcb_window_t fenetre);

// The program's top-level widget the X server gives the keyboard to now, whether or not Qt has taken in the
// event that tells it; none when another window, or none, has it.
QWidget* fenetre_au_clavier(xcb_connection_t* connexion);

} // namespace veldarix::x11
