#pragma once
// The screen a window opens on: the one of the window it belongs to, so that with several monitors no
// window opens away from the window the user works in.
#include <QRect>

class QScreen;
class QWidget;

namespace veldarix {

// The screen of the window given (the one the new window belongs to: the window that opens it); without
// one, of the window the user works in; the primary screen when neither is there. Null without a screen.
QScreen* ecran_de_rattachement(const QWidget* rattachement = nullptr);

// The available area of that screen; 1024x768 at the origin without a screen.
QRect zone_de_rattachement(const QWidget* rattachement = nullptr);

// The screen a window's frame stands on: the one under its middle, else the window's own (a window left
// off every screen, as when its monitor went away, has the primary one). Qt's own record lags: a hidden
// window moved onto another monitor is still on the former one as it shows, and so may be a window the
// window manager has just framed.
QScreen* ecran_sous(const QRect& cadre, const QWidget& fenetre);

} // namespace veldarix
