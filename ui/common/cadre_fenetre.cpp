#include "ui/common/cadre_fenetre.hpp"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace veldarix {

namespace {

// How long the window manager may take to tell the frame it will draw (it answers in a few
// milliseconds); past that, the window is placed as if it had no frame.
constexpr int attente_maxi_ms = 100;

struct liberation {
    void operator()(void* reponse) const { std::free(reponse); }
};
template <class T> using reponse_x = std::unique_ptr<T, liberation>;

xcb_atom_t atome(xcb_connection_t* connexion, const char* nom) {
    const reponse_x<xcb_intern_atom_reply_t> reponse(xcb_intern_atom_reply(
        connexion, xcb_intern_atom(connexion, 0, static_cast<std::uint16_t>(std::strlen(nom)), nom),
        nullptr));
    return reponse ? reponse->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a window property, empty when the window has none.
std::vector<std::uint32_t> valeurs(xcb_connection_t* connexion, xcb_window_t fenetre, xcb_atom_t nom,
                                   xcb_atom_t type) {
    const reponse_x<xcb_get_property_reply_t> reponse(xcb_get_property_reply(
        connexion, xcb_get_property(connexion, 0, fenetre, nom, type, 0, 1024), nullptr));
    if (!reponse || reponse->format != 32)
        return {};
    const auto* debut = static_cast<const std::uint32_t*>(xcb_get_property_value(reponse.get()));
    return {debut, debut + xcb_get_property_value_length(reponse.get()) / sizeof(std::uint32_t)};
}

// The frame the window manager will draw around the window, asked of it before the window is shown;
// none when no window manager answers such requests.
QMargins marges_prevues(QWidget& fenetre) {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connexion = x11 != nullptr ? x11->connection() : nullptr;
    if (connexion == nullptr)
        return {};
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data->root;
    const xcb_atom_t demande = atome(connexion, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> comprises =
        valeurs(connexion, racine, atome(connexion, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (demande == XCB_ATOM_NONE || std::find(comprises.begin(), comprises.end(), demande) == comprises.end())
        return {};

    const auto id = static_cast<xcb_window_t>(fenetre.winId());
    const xcb_atom_t etendue = atome(connexion, "_NET_FRAME_EXTENTS");
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = demande;
    xcb_send_event(connexion, 0, racine,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connexion);
    const QDeadlineTimer limite(attente_maxi_ms);
    do {
        // Left, right, top, bottom.
        if (const std::vector<std::uint32_t> m = valeurs(connexion, id, etendue, XCB_ATOM_CARDINAL);
            m.size() == 4)
            return QMargins(int(m[0]), int(m[2]), int(m[1]), int(m[3]));
        QThread::msleep(1);
    } while (!limite.hasExpired());
    return {};
}

} // namespace

void place_cadre(QWidget& fenetre, QPoint coin) {
    // Once the window manager has framed the window, Qt knows the frame and move() places it.
    const bool encadree = fenetre.frameGeometry() != fenetre.geometry();
    const QMargins marges = encadree ? QMargins() : marges_prevues(fenetre);
    fenetre.move(coin + QPoint(marges.left(), marges.top()));
}

} // namespace veldarix
