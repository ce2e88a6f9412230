#pragma once
// What the X11 window tests ask of the X server, on Qt's own connection (so after every request Qt
// has made): the stacking order of the top-level windows, the window that has the keyboard and a
// window's WM_TRANSIENT_FOR. Only for tests that run on the xcb platform.
#include <QGuiApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace veldarix::test {

inline xcb_connection_t* connexion_x11() {
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The top-level windows of the screen, from the bottom of the stack to its top, as the server holds
// them.
inline std::vector<xcb_window_t> pile_des_fenetres() {
    xcb_connection_t* connexion = connexion_x11();
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data->root;
    xcb_query_tree_reply_t* arbre =
        xcb_query_tree_reply(connexion, xcb_query_tree(connexion, racine), nullptr);
    std::vector<xcb_window_t> pile;
    if (arbre != nullptr) {
        const xcb_window_t* enfants = xcb_query_tree_children(arbre);
        pile.assign(enfants, enfants + xcb_query_tree_children_length(arbre));
        std::free(arbre);
    }
    return pile;
}

inline bool au_dessus(const QWidget& haute, const QWidget& basse) {
    const std::vector<xcb_window_t> pile = pile_des_fenetres();
    const auto place = [&pile](const QWidget& w) {
        return std::find(pile.begin(), pile.end(), static_cast<xcb_window_t>(w.winId())) - pile.begin();
    };
    return place(haute) > place(basse);
}

// The window that has the keyboard, as the server holds it: the root window (or PointerRoot) when the
// program left it to nobody.
inline xcb_window_t focus_x11() {
    xcb_get_input_focus_reply_t* reponse =
        xcb_get_input_focus_reply(connexion_x11(), xcb_get_input_focus(connexion_x11()), nullptr);
    const xcb_window_t focus = reponse != nullptr ? reponse->focus : 0;
    std::free(reponse);
    return focus;
}

// The window named by WM_TRANSIENT_FOR, 0 when there is none.
inline xcb_window_t transitoire_pour(const QWidget& fenetre) {
    const xcb_get_property_cookie_t demande =
        xcb_get_property(connexion_x11(), 0, static_cast<xcb_window_t>(fenetre.winId()),
                         XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reponse = xcb_get_property_reply(connexion_x11(), demande, nullptr);
    xcb_window_t parent = 0;
    if (reponse != nullptr) {
        if (xcb_get_property_value_length(reponse) >= int(sizeof(xcb_window_t)))
            parent = *static_cast<const xcb_window_t*>(xcb_get_property_value(reponse));
        std::free(reponse);
    }
    return parent;
}

} // namespace veldarix::test
