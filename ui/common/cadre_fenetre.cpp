#include "ui/common/cadre_fenetre.hpp"

#include "ui/common/proprietes_x11.hpp"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QMargins>
#include <QThread>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace veldarix {

namespace {

using x11::atome;
using x11::valeurs;

// How long the window manager may take to tell the frame it will draw (it answers in a few
// milliseconds); past that, the window is placed as if it had no frame.
constexpr int attente_maxi_ms = 100;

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
