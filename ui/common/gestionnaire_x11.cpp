/*
 * Turns questions about windows, frames and the keyboard into X requests that wait for their
 * reply, and turns wishes into client messages sent to the root window. The connection comes from
 * connexion_x11 and must be tested for null before the other functions get it. Replies are held in
 * reponse_x and may be missing, for instance once a window is destroyed, so they are tested before
 * use. The keyboard queries rest on fenetre_du_programme, which maps an X window back to a
 * top-level widget, the reverse of fenetre_x.
 */
#include "ui/common/gestionnaire_x11.hpp"

#include "foundation/proprietes_x11.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace veldarix::x11 {

namespace {

// ICCCM's WM_STATE of the window, which a window manager sets on every window it manages: its first value is
// the state. Empty on a window no window manager manages.
std::vector<std::uint32_t> etat_wm(xcb_connection_t* connexion, xcb_window_t fenetre) {
    // WM_STATE is its own property type, so one atom serves as both name and type.
    const xcb_atom_t etat = atome(connexion, "WM_STATE");
    return valeurs(connexion, fenetre, etat, etat);
}

// The window that holds the window among the root's children: its frame, or itself when it has none.
xcb_window_t fenetre_de_tete(xcb_connection_t* connexion, xcb_window_t fenetre) {
    // Climbs one parent per round trip; a failed reply ends the climb at the last window reached.
    for (;;) {
        const reponse_x<xcb_query_tree_reply_t> arbre(
            xcb_query_tree_reply(connexion, xcb_query_tree(connexion, fenetre), nullptr));
        if (!arbre || arbre->parent == XCB_WINDOW_NONE || arbre->parent == arbre->root)
            return fenetre;
        fenetre = arbre->parent;
    }
}

} // namespace

xcb_connection_t* connexion_x11() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_window_t racine(xcb_connection_t* connexion) {
    // Takes the first screen listed in the connection's setup, which the client already holds, so
    // this costs no round trip.
    return xcb_setup_roots_iterator(xcb_get_setup(connexion)).data->root;
}

xcb_window_t temoin_du_gestionnaire(xcb_connection_t* connexion) {
    const std::vector<std::uint32_t> temoin =
        valeurs(connexion, racine(connexion), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    // The size is tested first, so that front() is valid and two empty lists do not count as a
    // match. If the root holds {7}, window 7 must itself hold {7}.
    return temoin.size() == 1 &&
                   valeurs(connexion, temoin.front(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == temoin
               ? temoin.front()
               : 0;
}

std::optional<QMargins> cadre_annonce(xcb_connection_t* connexion, xcb_window_t fenetre) {
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> m = valeurs(connexion, fenetre, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (m.size() != 4)
        return std::nullopt;
    // QMargins takes left, top, right, bottom, hence the swapped indices: {1, 2, 30, 4} becomes
    // QMargins(1, 30, 2, 4).
    return QMargins(int(m[0]), int(m[2]), int(m[1]), int(m[3]));
}

QPoint en_logique(QPoint natif, const QScreen* ecran) {
    if (ecran == nullptr)
        return natif;
    const QPoint origine = ecran->geometry().topLeft();
    // Only the offset from the origin is scaled. At ratio 2 on a screen starting at (1920, 0),
    // native (2120, 100) is offset by (200, 100), which halves to (100, 50) and gives (2020, 50).
    return origine + (natif - origine) / ecran->devicePixelRatio();
}

QMargins en_logique(const QMargins& natif, const QScreen* ecran) {
    // Margins are lengths, so no origin enters: 30 device pixels at ratio 1.5 are 20 logical ones.
    return ecran != nullptr ? natif / ecran->devicePixelRatio() : natif;
}

QScreen* ecran_natif(QPoint natif) {
    for (QScreen* ecran : QGuiApplication::screens()) {
        const QRect logique = ecran->geometry();
        // Rebuilds the screen's device rectangle from the shared origin: 1280x720 at ratio 1.5
        // covers 1920x1080.
        if (QRect(logique.topLeft(), logique.size() * ecran->devicePixelRatio()).contains(natif))
            return ecran;
    }
    return nullptr;
}

void demande_cadre(xcb_connection_t* connexion, xcb_window_t fenetre) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetre;
    message.type = atome(connexion, "_NET_REQUEST_FRAME_EXTENTS");
    // The message goes to the root with the substructure masks because that is where a window
    // manager listens; the flush then sends what xcb would otherwise keep in its buffer.
    xcb_send_event(connexion, 0, racine(connexion),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connexion);
}

void demande_activation(xcb_connection_t* connexion, xcb_window_t fenetre) {
    if (etat_wm(connexion, fenetre).empty())
        return;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetre;
    message.type = atome(connexion, "_NET_ACTIVE_WINDOW");
    // The source: a task bar's request, which no window manager holds back as it may an application's.
    message.data.data32[0] = 2;
    // The words after this one stay zero from the initialiser, so the request names no currently
    // active window.
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connexion, 0, racine(connexion),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connexion);
}

void montrera_normale(xcb_connection_t* connexion, xcb_window_t fenetre) {
    // ICCCM's WM_HINTS: its flags, the input field, then the initial state, given with the state's flag.
    constexpr std::uint32_t etat_donne = 1u << 1, normal = 1;
    std::vector<std::uint32_t> indications =
        valeurs(connexion, fenetre, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    // The list must reach index 2 before the state can be read, and without the flag that word
    // means nothing. {3, 1, 3} has bit 1 set and becomes {3, 1, 1}.
    if (indications.size() < 3 || (indications[0] & etat_donne) == 0 || indications[2] == normal)
        return;
    indications[2] = normal;
    // The whole list is written back, since replacing the property with less would lose the other
    // hints.
    xcb_change_property(connexion, XCB_PROP_MODE_REPLACE, fenetre, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        static_cast<std::uint32_t>(indications.size()), indications.data());
    xcb_flush(connexion);
}

bool iconique(xcb_connection_t* connexion, xcb_window_t fenetre) {
    constexpr std::uint32_t etat_iconique = 3;
    const std::vector<std::uint32_t> etat = etat_wm(connexion, fenetre);
    return !etat.empty() && etat.front() == etat_iconique;
}

void donne_le_clavier(xcb_connection_t* connexion, xcb_window_t fenetre) {
    // Checking the request waits for the server and collects a refusal here instead of leaving it
    // to the event queue. The result is null on success, which free accepts.
    std::free(xcb_request_check(connexion, xcb_set_input_focus_checked(connexion, XCB_INPUT_FOCUS_PARENT,
                                                                       fenetre, XCB_CURRENT_TIME)));
}

bool sur_ecran(xcb_connection_t* connexion, xcb_window_t fenetre) {
    xcb_generic_error_t* erreur = nullptr;
    const reponse_x<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion, xcb_get_window_attributes(connexion, fenetre), &erreur));
    std::free(erreur);
    return attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool dans_son_cadre(xcb_connection_t* connexion, xcb_window_t fenetre, const QMargins& cadre) {
    // Without a frame the head is the window itself and its offset is (0, 0), so any positive left
    // or top margin fails the test. With margins of 5 left, right and bottom and 30 on top, an
    // 800x600 client at (5, 30) needs a container of at least 810x635.
    const xcb_window_t tete = fenetre_de_tete(connexion, fenetre);
    const reponse_x<xcb_get_geometry_reply_t> client(
        xcb_get_geometry_reply(connexion, xcb_get_geometry(connexion, fenetre), nullptr));
    const reponse_x<xcb_get_geometry_reply_t> contenant(
        xcb_get_geometry_reply(connexion, xcb_get_geometry(connexion, tete), nullptr));
    const reponse_x<xcb_translate_coordinates_reply_t> dedans(xcb_translate_coordinates_reply(
        connexion, xcb_translate_coordinates(connexion, fenetre, tete, 0, 0), nullptr));
    if (!client || !contenant || !dedans)
        return false;
    // At least: a frame may hold borders of its own beyond those it tells (metacity's, to grab).
    return dedans->dst_x >= cadre.left() && dedans->dst_y >= cadre.top() &&
           contenant->width >= dedans->dst_x + client->width + cadre.right() &&
           contenant->height >= dedans->dst_y + client->height + cadre.bottom();
}

xcb_window_t fenetre_x(const QWidget& fenetre) {
    // Called only to make the native window exist, so that windowHandle() is not null on the next
    // line; its result may be out of date and is dropped.
    fenetre.winId();
    return static_cast<xcb_window_t>(fenetre.windowHandle()->winId());
}

QWidget* fenetre_du_programme(xcb_window_t fenetre) {
    // handle() is tested before winId() because QWindow::winId() would create a platform window
    // where there is none, and a search must not do that.
    for (QWidget* haut : QApplication::topLevelWidgets())
        if (const QWindow* montree = haut->windowHandle();
            montree != nullptr && montree->handle() != nullptr && montree->winId() == fenetre)
            return haut;
    return nullptr;
}

QWidget* fenetre_au_clavier(xcb_connection_t* connexion) {
    const reponse_x<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr));
    return focus ? fenetre_du_programme(focus->focus) : nullptr;
}

bool clavier_dans_un_autre_programme(xcb_connection_t* connexion) {
    const reponse_x<xcb_get_input_focus_reply_t> focus(
        xcb_get_input_focus_reply(connexion, xcb_get_input_focus(connexion), nullptr));
    // Without a reply, or with no focus, the answer is false: the keyboard is reported elsewhere
    // only on evidence.
    if (!focus || focus->focus == XCB_NONE || fenetre_du_programme(focus->focus) != nullptr)
        return false;
    return !etat_wm(connexion, focus->focus).empty();
}

} // namespace veldarix::x11
