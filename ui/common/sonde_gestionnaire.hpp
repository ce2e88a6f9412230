#pragma once
// A window never shown that tells when the window manager has handled every event that came before a
// moment: asked for the frame it would draw around the window, the window manager sets the window's
// _NET_FRAME_EXTENTS once it comes to that request, after the events that came before it.
#include <xcb/xcb.h>

namespace veldarix::x11 {

class sonde_du_gestionnaire {
  public:
    // Made on that connection, whose events tell the answers; the window goes with the connection.
    explicit sonde_du_gestionnaire(xcb_connection_t* connexion);

    // Asks the window manager, its last answer withdrawn first, so that the next answer is to this request.
    void demande();

    // Whether the event is the window manager's answer: the property set. The withdrawal of the last
    // answer changes the same property, and the X server tells it at once, long before the window manager
    // comes to the request.
    bool repond(const xcb_generic_event_t& evenement);

    // Whether the window manager has answered yet: KWin never answers for a window never shown.
    bool a_repondu() const { return a_repondu_; }

  private:
    xcb_connection_t* connexion_;
    xcb_atom_t etendue_;
    xcb_window_t fenetre_;
    bool a_repondu_ = false;
};

} // namespace veldarix::x11
