#pragma once
// What a process test sees of one window of the program: its maps and unmaps on the X display.

#include <QDeadlineTimer>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <poll.h>
#include <xcb/xcb.h>

// The maps and unmaps of one window, as the X server reports them from the moment this is made: a
// window hidden and shown again at once (the alert reused for the next message) is seen.
class apparitions_x11 {
  public:
    apparitions_x11(const QString& affichage, xcb_window_t fenetre)
        : connexion_(xcb_connect(affichage.toLatin1().constData(), nullptr)) {
        const std::uint32_t masque = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connexion_, fenetre, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(connexion_);
    }
    ~apparitions_x11() { xcb_disconnect(connexion_); }
    apparitions_x11(const apparitions_x11&) = delete;
    apparitions_x11& operator=(const apparitions_x11&) = delete;

    // Waits (bounded) for the next event of that type (XCB_MAP_NOTIFY, XCB_UNMAP_NOTIFY).
    bool attend(std::uint8_t type, int millisecondes = 20000) {
        const QDeadlineTimer limite(millisecondes);
        while (!limite.hasExpired() && xcb_connection_has_error(connexion_) == 0) {
            while (xcb_generic_event_t* evenement = xcb_poll_for_event(connexion_)) {
                const bool trouve = (evenement->response_type & 0x7f) == type;
                std::free(evenement);
                if (trouve) {
                    return true;
                }
            }
            pollfd attente{xcb_get_file_descriptor(connexion_), POLLIN, 0};
            ::poll(&attente, 1, static_cast<int>(std::max<qint64>(limite.remainingTime(), 0)));
        }
        return false;
    }

  private:
    xcb_connection_t* connexion_;
};
