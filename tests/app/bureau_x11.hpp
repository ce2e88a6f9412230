#pragma once
// What a test reads of an X display on a connection of its own, as a person would see the screen: the
// windows a program shows with their frames (the window manager's, or none), their stacking, the
// keyboard focus, the available area, and whether a window manager has taken the display; and the close
// request of a window's close box.

#include <QRect>
#include <QString>

#include <xcb/xcb.h>

#include <vector>

class bureau_x11 {
  public:
    // A window of the program as shown: its client area and the frame around it, in root coordinates
    // (the same rectangle where no window manager frames it).
    struct fenetre {
        xcb_window_t client = 0;
        xcb_window_t cadre = 0; // the top-level window that holds it
        QRect rect_client;
        QRect rect_cadre;
        QString titre;
        bool encadree() const { return cadre != client; }
    };

    explicit bureau_x11(const QString& affichage);
    ~bureau_x11();
    bureau_x11(const bureau_x11&) = delete;
    bureau_x11& operator=(const bureau_x11&) = delete;

    bool connecte() const;
    // A window manager redirects the root window's children and has published the available area.
    bool gestionnaire_en_place() const;
    // The window manager's work area, else the whole screen.
    QRect zone_disponible() const;
    // The program's windows on screen (by _NET_WM_PID), from the bottom of the stack to its top; menus
    // and other windows the window manager does not manage are left out.
    std::vector<fenetre> fenetres_visibles(qint64 pid) const;
    // Whether the first window is stacked above the second (both on screen).
    bool au_dessus(xcb_window_t haute, xcb_window_t basse) const;
    xcb_window_t focus() const;
    // Asks the window to close, as a window manager does for its close box (WM_DELETE_WINDOW).
    void demande_fermeture(xcb_window_t fenetre) const;
    // Returns once the window manager has handled every event it was sent before: it has answered a
    // request of this connection.
    bool synchronise_gestionnaire() const;

  private:
    xcb_connection_t* connexion_;
    xcb_window_t racine_ = 0;
};
