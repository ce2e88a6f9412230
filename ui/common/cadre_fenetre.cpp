#include "ui/common/cadre_fenetre.hpp"

#include "ui/common/proprietes_x11.hpp"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMargins>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace veldarix {

namespace {

using x11::atome;
using x11::reponse_x;
using x11::valeurs;

// The frame the window manager told last in this run: the best guess for a window it has not framed yet,
// drawn in the same theme.
QMargins dernier_cadre;

const char* const nom_replacement = "veldarix_replacement_cadre";

xcb_connection_t* connexion_x11() {
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

// As the EWMH says: the root's _NET_SUPPORTING_WM_CHECK names a window whose own property names itself.
// A window manager that has exited may leave its properties on the root, _NET_SUPPORTED among them, but
// that window goes with it.
bool gestionnaire_en_marche(xcb_connection_t* connexion) {
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(connexion)).data->root;
    const std::vector<std::uint32_t> temoin =
        valeurs(connexion, racine, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    return temoin.size() == 1 &&
           valeurs(connexion, temoin.front(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW) == temoin;
}

// The frame the window manager has told for the window, if it has.
std::optional<QMargins> cadre_annonce(xcb_connection_t* connexion, xcb_window_t fenetre) {
    // Left, right, top, bottom.
    const std::vector<std::uint32_t> m = valeurs(connexion, fenetre, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (m.size() != 4)
        return std::nullopt;
    return QMargins(int(m[0]), int(m[2]), int(m[1]), int(m[3]));
}

bool sur_ecran(xcb_connection_t* connexion, xcb_window_t fenetre) {
    xcb_generic_error_t* erreur = nullptr;
    const reponse_x<xcb_get_window_attributes_reply_t> attributs(
        xcb_get_window_attributes_reply(connexion, xcb_get_window_attributes(connexion, fenetre), &erreur));
    std::free(erreur);
    return attributs && attributs->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Asks the window manager for the frame it will draw; it answers by setting the window's property.
void demande_cadre(xcb_connection_t* connexion, xcb_window_t fenetre) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = fenetre;
    message.type = atome(connexion, "_NET_REQUEST_FRAME_EXTENTS");
    xcb_send_event(connexion, 0, xcb_setup_roots_iterator(xcb_get_setup(connexion)).data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connexion);
}

// Places the window again each time the window manager tells its frame (its answer to the request, the
// framing, the mapping), until the window is on screen in that frame. Only then can the user move it:
// nothing is placed again afterwards.
class replacement final : public QObject, public QAbstractNativeEventFilter {
  public:
    replacement(QWidget& fenetre, xcb_connection_t* connexion, placement_par_cadre place)
        : QObject(&fenetre), connexion_(connexion), id_(static_cast<xcb_window_t>(fenetre.winId())),
          etendue_(atome(connexion, "_NET_FRAME_EXTENTS")), place_(std::move(place)) {
        setObjectName(QLatin1String(nom_replacement));
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (prevu_ || type != "xcb_generic_event_t")
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        switch (evenement->response_type & 0x7F) {
        case XCB_PROPERTY_NOTIFY: {
            const auto* propriete = reinterpret_cast<const xcb_property_notify_event_t*>(evenement);
            prevu_ = propriete->window == id_ && propriete->atom == etendue_;
            break;
        }
        case XCB_REPARENT_NOTIFY:
            prevu_ = reinterpret_cast<const xcb_reparent_notify_event_t*>(evenement)->window == id_;
            break;
        case XCB_MAP_NOTIFY:
            prevu_ = reinterpret_cast<const xcb_map_notify_event_t*>(evenement)->window == id_;
            break;
        default:
            break;
        }
        if (prevu_) {
            // Once Qt has taken the event in.
            QMetaObject::invokeMethod(
                this, [this] { corrige(); }, Qt::QueuedConnection);
        }
        return false;
    }

  private:
    void corrige() {
        prevu_ = false;
        const std::optional<QMargins> cadre = cadre_annonce(connexion_, id_);
        if (!cadre)
            return;
        dernier_cadre = *cadre;
        place_(*cadre);
        if (sur_ecran(connexion_, id_))
            deleteLater();
    }

    xcb_connection_t* connexion_;
    xcb_window_t id_;
    xcb_atom_t etendue_;
    placement_par_cadre place_;
    bool prevu_ = false;
};

// The connection to the X server when a window manager runs on it.
xcb_connection_t* connexion_sous_gestionnaire() {
    xcb_connection_t* connexion = connexion_x11();
    return connexion != nullptr && gestionnaire_en_marche(connexion) ? connexion : nullptr;
}

void place_sous_gestionnaire(QWidget& fenetre, xcb_connection_t* connexion,
                             const placement_par_cadre& place) {
    delete fenetre.findChild<QObject*>(QLatin1String(nom_replacement), Qt::FindDirectChildrenOnly);
    const auto id = static_cast<xcb_window_t>(fenetre.winId());
    const std::optional<QMargins> cadre = cadre_annonce(connexion, id);
    place(cadre.value_or(dernier_cadre));
    if (cadre && sur_ecran(connexion, id))
        return;
    if (!cadre)
        demande_cadre(connexion, id);
    new replacement(fenetre, connexion, place);
}

} // namespace

void place_cadre(QWidget& fenetre, const coin_du_cadre& coin) {
    xcb_connection_t* connexion = connexion_sous_gestionnaire();
    if (connexion == nullptr) {
        // No frame is drawn, or Qt places the frame itself.
        fenetre.move(coin(fenetre.frameGeometry().size()));
        return;
    }
    place_sous_gestionnaire(fenetre, connexion, [&fenetre, coin](const QMargins& cadre) {
        const QPoint client = coin(fenetre.size().grownBy(cadre)) + QPoint(cadre.left(), cadre.top());
        // move() adds the frame Qt knows of, which may be none yet, or another.
        fenetre.move(client - (fenetre.geometry().topLeft() - fenetre.pos()));
    });
}

void place_au_cadrage(QWidget& fenetre, const placement_par_cadre& place) {
    if (xcb_connection_t* connexion = connexion_sous_gestionnaire())
        place_sous_gestionnaire(fenetre, connexion, place);
    else
        place(QMargins());
}

} // namespace veldarix
