#pragma once
// What a test reads of an X display on a connection of its own, as a person would see the screen: the
// windows a program shows with their frames (the window manager's, or none), their stacking, the
// keyboard focus, the available area, whether a window manager has taken the display, and what the
// program asks of it; and the close request of a window's close box, and the minimise and the activation
// that a task bar asks of the window manager.

#include <QElapsedTimer>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

// A rectangle as the failure messages give it: x,y wxh.
inline std::string en_texte(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

class bureau_x11 {
  public:
    // A window of the program as shown: its client area and the frame around it, in root coordinates
    // (the same rectangle where no window manager frames it).
    struct fenetre {
        xcb_window_t client = 0;
        xcb_window_t cadre = 0; // the top-level window that holds it
        QRect rect_client;
        QRect rect_cadre;
        // The frame as drawn: the client area and the borders the window manager says it draws around it
        // (_NET_FRAME_EXTENTS), without the invisible ones that some frame windows hold for the pointer
        // (metacity's); the frame window where it says nothing.
        QRect rect_visible;
        QString titre;
        bool encadree() const { return cadre != client; }
    };
    // A window of the program in the window manager's list of the windows it manages (_NET_CLIENT_LIST),
    // the one its window list and the task bars show: on screen, or minimised (WM_STATE Iconic), in which
    // case that entry is what brings it back. A window hidden by the program (withdrawn) is not in it.
    struct entree {
        xcb_window_t client = 0;
        QString titre;
        bool minimisee = false;
    };

    explicit bureau_x11(const QString& affichage);
    ~bureau_x11();
    bureau_x11(const bureau_x11&) = delete;
    bureau_x11& operator=(const bureau_x11&) = delete;

    bool connecte() const;
    // A window manager redirects the root window's children and has published the available area (see
    // gestionnaire_sans_zone_ni_cadre_d_avance).
    bool gestionnaire_en_place() const;
    // The window manager's work area, else the whole screen.
    QRect zone_disponible() const;
    // The program's windows on screen (by _NET_WM_PID), from the bottom of the stack to its top; menus
    // and other windows the window manager does not manage are left out.
    std::vector<fenetre> fenetres_visibles(qint64 pid) const;
    // The same for the windows of several processes, in one stack.
    std::vector<fenetre> fenetres_visibles(const std::vector<qint64>& pids) const;
    // Whether a window on screen covers part of that area, a frame that holds no window yet or any more
    // included (a window manager takes a window out of its frame before it hides the frame).
    bool couverte(const QRect& zone) const;
    // Whether a frame on screen holds a window of the program, the window itself gone or not (openbox
    // shrinks the frame of a window it minimises toward its task bar before it hides it).
    bool encadree_a_l_ecran(qint64 pid) const;
    // The program's windows in the window manager's list, in its order; empty without a window manager.
    std::vector<entree> liste_des_fenetres(qint64 pid) const;
    // Whether the first window is stacked above the second (both on screen).
    bool au_dessus(xcb_window_t haute, xcb_window_t basse) const;
    xcb_window_t focus() const;
    // Whether no key is down on the X server. A key that a client grabbed, its keyboard held (KWin's
    // shortcuts' service grabs its keys so), stays down there, with every key after it, until that client has
    // taken it in.
    bool touches_relachees() const;
    // Whether the window manager offers that action on the window (_NET_WM_ACTION_CLOSE...), in its
    // _NET_WM_ALLOWED_ACTIONS: the buttons it draws on the window's title bar.
    bool offre(xcb_window_t fenetre, const char* action) const;
    // Whether the window says it is modal (_NET_WM_STATE_MODAL): a question, a dialog.
    bool modale(xcb_window_t fenetre) const;
    // Whether the window says it is a utility window (_NET_WM_WINDOW_TYPE_UTILITY): a floating one.
    bool utilitaire(xcb_window_t fenetre) const;
    // Whether the window is out of the task bars (_NET_WM_STATE_SKIP_TASKBAR).
    bool hors_des_barres(xcb_window_t fenetre) const;
    // The window it stands in front of (WM_TRANSIENT_FOR); 0 for none.
    xcb_window_t devant(xcb_window_t fenetre) const;
    // Asks the window to close, as a window manager does for its close box (WM_DELETE_WINDOW).
    void demande_fermeture(xcb_window_t fenetre) const;
    // Asks the window manager to minimise the window, as a task bar or a window list does (ICCCM's
    // WM_CHANGE_STATE to the iconic state, sent to the root window).
    void demande_minimisation(xcb_window_t fenetre) const;
    // Asks the window manager to bring the window forward with the keyboard, minimised or not, as a task bar
    // does for the entry clicked (_NET_ACTIVE_WINDOW, from a pager).
    void demande_activation(xcb_window_t fenetre) const;
    // Shows an ordinary window of another program (the test's own) there; the window manager frames it.
    xcb_window_t montre_fenetre_etrangere(const QRect& place) const;
    void retire_fenetre_etrangere(xcb_window_t fenetre) const;
    // Returns once the window manager has handled every event it was sent before: it has answered a
    // request of this connection (false when it has not within the time given).
    bool synchronise_gestionnaire(int attente_ms = 10000);
    // From then on, the window manager is taken for one that publishes no available area and answers no
    // request for the frame of a window not yet shown (KWin): it has taken the display once its window
    // names itself, and synchronise_gestionnaire asks it to move a window of the test's own that it manages.
    void gestionnaire_sans_zone_ni_cadre_d_avance() { sans_zone_ni_cadre_ = true; }
    // Whether the program has made a window of that title, on screen or not (yet).
    bool a_cree(qint64 pid, const QString& titre) const;
    // Whether a popup of the program (a menu, which no window manager frames) is on screen.
    bool popup_ouvert(qint64 pid) const;
    // The program's popups on screen, from the bottom of the stack to its top.
    std::vector<xcb_window_t> popups_ouverts(qint64 pid) const;
    // The whole screen as shown now; a null image where it cannot be read.
    QImage ecran() const;
    // Takes the clipboard for a window of the test's own, as another program does when it copies.
    void prend_presse_papier();
    // The window that holds the clipboard now; 0 when none does.
    xcb_window_t presse_papier() const;
    // Whether that area of the screen shows more than one colour: a window mapped but not painted yet
    // shows one.
    bool peinte(const QRect& zone) const;
    // Waits until the program has drawn those windows on screen whole (their children included) and then
    // left them alone that long. Without a compositor, a window mapped but not drawn yet shows what stood
    // there before (a menu that just closed), and so does the part of a window that another uncovered;
    // the core protocol gives no sign of a window drawn. The DAMAGE extension reports each drawing into
    // a window, but only from the moment it is asked to, and the server's own copies of a 32-bit frame
    // (metacity's, KWin's) onto the screen look like drawings. So the windows, and their frames, are
    // asked to draw again, as when a window that covered them goes (Expose), and what the program then
    // draws into each is awaited. Bounded; the failure says which window was not drawn, or that the
    // drawing never stopped.
    ::testing::AssertionResult attend_peinture(const std::vector<xcb_window_t>& fenetres, int calme_ms = 100,
                                               int attente_ms = 5000);
    // Writes a picture of the whole screen (PNG).
    void photographie(const QString& chemin) const;

    // What a window manager that has exited leaves on the root window: its _NET_SUPPORTED, frame requests
    // included, and its _NET_SUPPORTING_WM_CHECK naming its own window, now gone, or naming a window that
    // lives but does not name itself.
    enum class temoin { disparu, muet };
    void laisse_traces_de_gestionnaire(temoin t);
    // From then on, counts the requests for a window's frame sent to the window manager
    // (_NET_REQUEST_FRAME_EXTENTS), whoever sends them.
    void ecoute_demandes_de_cadre();
    int demandes_de_cadre();
    // Whether the program of that window has handled every event that came to it before now, keys and clicks
    // included: it answers a ping of the window manager's protocol (_NET_WM_PING) from its event loop, as Qt
    // does. Bounded.
    bool a_tout_traite(xcb_window_t fenetre, int attente_ms = 30000);
    // From then on, notes whether the window takes the keyboard, given to it or to a window inside it (a
    // focus that only follows the pointer, on a display where nobody holds the keyboard, is none).
    void ecoute_clavier(xcb_window_t fenetre);
    // Whether the window has taken the keyboard since ecoute_clavier.
    bool a_pris_le_clavier(xcb_window_t fenetre);

  private:
    xcb_window_t nouvelle_fenetre() const;
    // A client message about the window sent to the window manager, as the root window's clients send them.
    void message_au_gestionnaire(xcb_window_t fenetre, const char* type,
                                 std::initializer_list<std::uint32_t> donnees) const;
    bool demande_de_cadre_repondue(int attente_ms) const;
    bool deplacement_fait(int attente_ms);
    // Takes in every event the server sent before this call.
    void recoit_evenements();
    // The top-level window that holds that one: its frame, or itself where none frames it.
    xcb_window_t sommet(xcb_window_t fenetre) const;
    // The part of the window on screen that no window above it covers, in root coordinates.
    QRegion partie_visible(xcb_window_t fenetre) const;

    xcb_connection_t* connexion_;
    xcb_window_t racine_ = 0;
    int demandes_de_cadre_ = 0;
    // The number the last ping carried, and the last one answered.
    std::uint32_t ping_ = 0;
    std::uint32_t ping_rendu_ = 0;
    bool sans_zone_ni_cadre_ = false;
    // The window moved to synchronise, a dock of one pixel in the screen's lower right corner (made at the
    // first synchronisation), and where it was last asked to stand.
    xcb_window_t temoin_gere_ = 0;
    xcb_window_t porte_presse_papier_ = 0;
    int abscisse_temoin_ = 0;
    std::vector<xcb_window_t> ont_pris_le_clavier_;
    // The drawings that the DAMAGE extension reported on each record that attend_peinture follows: how
    // many, and when the last came in (on horloge_).
    struct dessins {
        int nombre = 0;
        qint64 dernier_ms = 0;
    };
    std::uint8_t premier_evenement_damage_ = 0;
    std::map<std::uint32_t, dessins> dessins_;
    // The windows whose moves attend_peinture follows, and whether one has moved since its last request.
    std::vector<xcb_window_t> deplacees_;
    bool deplacement_ = false;
    QElapsedTimer horloge_;
};
