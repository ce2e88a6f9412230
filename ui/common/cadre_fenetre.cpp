#include "ui/common/cadre_fenetre.hpp"

#include "foundation/proprietes_x11.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "ui/common/gestionnaire_x11.hpp"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <utility>

namespace veldarix {

namespace {

using x11::atome;
using x11::cadre_annonce;
using x11::reponse_x;
using x11::sur_ecran;

// The frame the window manager told last in this run, in device pixels: the best guess for a window it has
// not framed yet, drawn in the same theme.
QMargins dernier_cadre;

// The frame the window manager has told for the window, in the window's logical pixels.
std::optional<QMargins> cadre_de(xcb_connection_t* connexion, const QWidget& fenetre) {
    const std::optional<QMargins> cadre = cadre_annonce(connexion, x11::fenetre_x(fenetre));
    if (cadre)
        return x11::en_logique(*cadre, fenetre.screen());
    return std::nullopt;
}

// The best guess of the window's frame while the window manager has not told it.
QMargins cadre_suppose(const QWidget& fenetre) {
    return x11::en_logique(dernier_cadre, fenetre.screen());
}

const char* const nom_replacement = "veldarix_replacement_cadre";

// Places the window again each time the window manager tells its frame (its answer to the request, the
// framing, the mapping), until the window is on screen in that frame. Only then can the user move it:
// nothing is placed again afterwards. Meanwhile it keeps where the program has put the window's client
// area, which Qt's geometry may not say then: KWin frames a window in a frame it makes at the screen's corner
// and moves that frame only after, and Qt, which reads the window's place off the X server as it is framed,
// takes that corner for the window's place until the frame has moved.
class replacement final : public QObject, public QAbstractNativeEventFilter {
  public:
    replacement(QWidget& fenetre, xcb_connection_t* connexion, placement_par_cadre place)
        : QObject(&fenetre), fenetre_(fenetre), connexion_(connexion), id_(x11::fenetre_x(fenetre)),
          etendue_(atome(connexion, "_NET_FRAME_EXTENTS")), place_(std::move(place)),
          voulue_(fenetre.geometry().topLeft()) {
        setObjectName(QLatin1String(nom_replacement));
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    QPoint voulue() const { return voulue_; }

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
        place_(x11::en_logique(*cadre, fenetre_.screen()));
        voulue_ = fenetre_.geometry().topLeft();
        if (sur_ecran(connexion_, id_)) {
            // Done: it hears nothing more, and is no longer found, whenever Qt deletes it (asked during the
            // start-up's own event processing, before the main loop runs, the deletion waits for the
            // program's end); it would otherwise place the window again at each mapping, each restore.
            QCoreApplication::instance()->removeNativeEventFilter(this);
            setObjectName(QString());
            deleteLater();
        }
    }

    QWidget& fenetre_;
    xcb_connection_t* connexion_;
    xcb_window_t id_;
    xcb_atom_t etendue_;
    placement_par_cadre place_;
    QPoint voulue_;
    bool prevu_ = false;
};

// The window's placement by its frame still going on; null once it is on screen in its frame.
const replacement* replacement_en_cours(const QWidget& fenetre) {
    return static_cast<const replacement*>(
        fenetre.findChild<QObject*>(QLatin1String(nom_replacement), Qt::FindDirectChildrenOnly));
}

// The connection to the X server when a window manager runs on it.
xcb_connection_t* connexion_sous_gestionnaire() {
    xcb_connection_t* connexion = x11::connexion_x11();
    return connexion != nullptr && x11::gestionnaire_en_marche(connexion) ? connexion : nullptr;
}

void place_sous_gestionnaire(QWidget& fenetre, xcb_connection_t* connexion,
                             const placement_par_cadre& place) {
    delete fenetre.findChild<QObject*>(QLatin1String(nom_replacement), Qt::FindDirectChildrenOnly);
    const auto id = x11::fenetre_x(fenetre);
    const std::optional<QMargins> cadre = cadre_de(connexion, fenetre);
    place(cadre.value_or(cadre_suppose(fenetre)));
    if (cadre && sur_ecran(connexion, id))
        return;
    if (!cadre)
        x11::demande_cadre(connexion, id);
    new replacement(fenetre, connexion, place);
}

// The available area of the screen the frame stands on; empty where there is none.
QRect zone_de(const QWidget& fenetre, const QRect& cadre) {
    const QScreen* ecran = ecran_sous(cadre, fenetre);
    return ecran != nullptr ? ecran->availableGeometry() : QRect();
}

// Puts the window's client area there, whatever frame Qt knows of: move() adds that frame, which may be
// none yet, or another.
void place_client(QWidget& fenetre, QPoint client) {
    fenetre.move(client - (fenetre.geometry().topLeft() - fenetre.pos()));
}

// Where the window's client area is on the screen: the X server's word once it is there in its frame (Qt
// learns of a window manager's move later), in logical pixels; unknown while the window manager frames it,
// the X server telling then a place on the way (KWin's, at the screen's corner) that Qt may have taken too.
std::optional<QPoint> position_client(xcb_connection_t* connexion, QWidget& fenetre) {
    const auto id = x11::fenetre_x(fenetre);
    if (!sur_ecran(connexion, id))
        return fenetre.geometry().topLeft();
    if (!x11::dans_son_cadre(connexion, id, cadre_annonce(connexion, id).value_or(QMargins())))
        return std::nullopt;
    const reponse_x<xcb_translate_coordinates_reply_t> coin(xcb_translate_coordinates_reply(
        connexion, xcb_translate_coordinates(connexion, id, x11::racine(connexion), 0, 0), nullptr));
    if (!coin)
        return fenetre.geometry().topLeft();
    const QPoint natif(coin->dst_x, coin->dst_y);
    const QScreen* ecran = x11::ecran_natif(natif);
    return x11::en_logique(natif, ecran != nullptr ? ecran : fenetre.screen());
}

} // namespace

QPoint coin_dans_la_zone(const QRect& cadre, const QRect& zone) {
    const auto dans = [](int debut, int longueur, int debut_zone, int longueur_zone) {
        return std::max(debut_zone, std::min(debut, debut_zone + longueur_zone - longueur));
    };
    if (zone.isEmpty())
        return cadre.topLeft();
    return {dans(cadre.left(), cadre.width(), zone.left(), zone.width()),
            dans(cadre.top(), cadre.height(), zone.top(), zone.height())};
}

void ramene_dans_la_zone(QWidget& fenetre) {
    if (fenetre.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    xcb_connection_t* connexion = connexion_sous_gestionnaire();
    if (connexion == nullptr) {
        const QRect cadre = fenetre.frameGeometry();
        if (const QPoint coin = coin_dans_la_zone(cadre, zone_de(fenetre, cadre)); coin != cadre.topLeft())
            fenetre.move(coin);
        return;
    }
    const QMargins marges = cadre_de(connexion, fenetre).value_or(cadre_suppose(fenetre));
    const std::optional<QPoint> client = position_client(connexion, fenetre);
    if (!client)
        return;
    const QPoint decalage(marges.left(), marges.top());
    const QRect cadre(*client - decalage, fenetre.size().grownBy(marges));
    if (const QPoint coin = coin_dans_la_zone(cadre, zone_de(fenetre, cadre)); coin != cadre.topLeft())
        place_client(fenetre, coin + decalage);
}

bool placee_par_son_cadre(const QWidget& fenetre) {
    return replacement_en_cours(fenetre) != nullptr;
}

void acheve_placement(QWidget& fenetre) {
    if (QObject* attente =
            fenetre.findChild<QObject*>(QLatin1String(nom_replacement), Qt::FindDirectChildrenOnly))
        QCoreApplication::sendPostedEvents(attente, QEvent::MetaCall);
}

void place_cadre(QWidget& fenetre, const coin_du_cadre& coin) {
    const auto dans_la_zone = [&fenetre, coin](QSize taille) {
        const QRect cadre(coin(taille), taille);
        return coin_dans_la_zone(cadre, zone_de(fenetre, cadre));
    };
    xcb_connection_t* connexion = connexion_sous_gestionnaire();
    if (connexion == nullptr) {
        // No frame is drawn, or Qt places the frame itself.
        fenetre.move(dans_la_zone(fenetre.frameGeometry().size()));
        return;
    }
    place_sous_gestionnaire(fenetre, connexion, [&fenetre, dans_la_zone](const QMargins& cadre) {
        place_client(fenetre,
                     dans_la_zone(fenetre.size().grownBy(cadre)) + QPoint(cadre.left(), cadre.top()));
    });
}

QRect cadre_de_la_fenetre(const QWidget& fenetre) {
    xcb_connection_t* connexion = connexion_sous_gestionnaire();
    if (connexion == nullptr)
        return fenetre.frameGeometry();
    const replacement* en_cours = replacement_en_cours(fenetre);
    const QRect client(en_cours != nullptr ? en_cours->voulue() : fenetre.geometry().topLeft(),
                       fenetre.size());
    return client.marginsAdded(cadre_de(connexion, fenetre).value_or(cadre_suppose(fenetre)));
}

void place_au_cadrage(QWidget& fenetre, const placement_par_cadre& place) {
    if (xcb_connection_t* connexion = connexion_sous_gestionnaire())
        place_sous_gestionnaire(fenetre, connexion, place);
    else
        place(QMargins());
}

} // namespace veldarix
