/*
 * Uses a property of a private window as a signal from the window manager: demande clears it and
 * asks for it again, and the owner passes the connection's events to repond, which picks out the
 * new value.
 */
#include "ui/common/sonde_gestionnaire.hpp"

#include "foundation/proprietes_x11.hpp"
#include "ui/common/gestionnaire_x11.hpp"

#include <cstdint>

namespace veldarix::x11 {

sonde_du_gestionnaire::sonde_du_gestionnaire(xcb_connection_t* connexion)
    : connexion_(connexion), etendue_(atome(connexion, "_NET_FRAME_EXTENTS")),
      fenetre_(xcb_generate_id(connexion)) {
    // Without this mask the server would send no property events for the window.
    const std::uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connexion_, 0, fenetre_, racine(connexion_), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &masque);
    xcb_flush(connexion_);
}

void sonde_du_gestionnaire::demande() {
    xcb_delete_property(connexion_, fenetre_, etendue_);
    demande_cadre(connexion_, fenetre_);
}

bool sonde_du_gestionnaire::repond(const xcb_generic_event_t& evenement) {
    // The mask drops the top bit, which marks events sent by another client.
    if ((evenement.response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto& propriete = reinterpret_cast<const xcb_property_notify_event_t&>(evenement);
    const bool reponse = propriete.window == fenetre_ && propriete.atom == etendue_ &&
                         propriete.state == XCB_PROPERTY_NEW_VALUE;
    // Stays true once set, even while a later request waits.
    a_repondu_ = a_repondu_ || reponse;
    return reponse;
}

} // namespace veldarix::x11
