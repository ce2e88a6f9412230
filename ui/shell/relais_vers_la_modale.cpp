#include "ui/shell/relais_vers_la_modale.hpp"

#include "foundation/proprietes_x11.hpp"
#include "ui/common/gestionnaire_x11.hpp"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>

namespace veldarix::shell {

namespace {

// How long the program waits for the window manager's answer before handing the keyboard on all the same:
// KWin never answers for a window that has never been shown.
constexpr int reponse_du_gestionnaire_ms = 200;

// Whether the window stands in front of the other, as a transient window, or further in front.
bool en_avant_de(const QWindow* fenetre, const QWindow* autre) {
    for (; fenetre != nullptr; fenetre = fenetre->transientParent())
        if (fenetre == autre)
            return true;
    return false;
}

// Whether that X window is one of the program's top-level windows that the modal window blocks, as Qt counts
// them: not a menu, a list that pops up, the modal window itself or a window it opened.
bool bloquee(xcb_window_t fenetre, const QWindow& modale) {
    for (QWindow* haute : QGuiApplication::topLevelWindows()) {
        if (haute->handle() == nullptr || haute->winId() != fenetre)
            continue;
        if (haute->type() == Qt::Popup || haute->type() == Qt::ToolTip || en_avant_de(haute, &modale))
            return false;
        return modale.modality() == Qt::ApplicationModal || en_avant_de(&modale, haute);
    }
    return false;
}

class relais_vers_la_modale final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit relais_vers_la_modale(xcb_connection_t* connexion)
        : QObject(qApp), connexion_(connexion), protocoles_(x11::atome(connexion, "WM_PROTOCOLS")),
          prise_du_clavier_(x11::atome(connexion, "WM_TAKE_FOCUS")),
          etendue_(x11::atome(connexion, "_NET_FRAME_EXTENTS")), temoin_(xcb_generate_id(connexion)) {
        // Never shown: the window manager's answer about its frame says it has handled what came before.
        const std::uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connexion_, 0, temoin_, x11::racine(connexion_), -1, -1, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(connexion_);
        attente_.setSingleShot(true);
        attente_.setInterval(reponse_du_gestionnaire_ms);
        connect(&attente_, &QTimer::timeout, this, &relais_vers_la_modale::relaie);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    ~relais_vers_la_modale() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        switch (evenement->response_type & 0x7F) {
        case XCB_FOCUS_IN:
            return retient(reinterpret_cast<const xcb_focus_in_event_t*>(evenement)->event);
        case XCB_CLIENT_MESSAGE: {
            // The window manager offers the keyboard to a window that takes it itself.
            const auto* offre = reinterpret_cast<const xcb_client_message_event_t*>(evenement);
            return offre->type == protocoles_ && offre->data.data32[0] == prise_du_clavier_ &&
                   retient(offre->window);
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* propriete = reinterpret_cast<const xcb_property_notify_event_t*>(evenement);
            if (propriete->window == temoin_ && propriete->atom == etendue_ && attente_.isActive())
                relaie();
            return false;
        }
        default:
            return false;
        }
    }

  private:
    // The keyboard given to a window blocked by the modal window is kept from Qt, which would hand it on at
    // once, until the window manager is done.
    bool retient(xcb_window_t vers) {
        const QWindow* modale = QGuiApplication::modalWindow();
        if (modale == nullptr || modale->handle() == nullptr || !bloquee(vers, *modale) ||
            !x11::gestionnaire_en_marche(connexion_))
            return false;
        xcb_delete_property(connexion_, temoin_, etendue_);
        x11::demande_cadre(connexion_, temoin_);
        attente_.start();
        return true;
    }

    // Moved to the modal window among the program's own windows, and the window raised: Qt's request to the
    // window manager to activate it would bring it back if the window manager were minimising it then (xfwm4
    // gives the keyboard away, takes up other requests, and only then takes the window off screen).
    void relaie() {
        attente_.stop();
        QWindow* modale = QGuiApplication::modalWindow();
        if (modale == nullptr || !modale->isVisible() || modale->handle() == nullptr)
            return;
        const auto fenetre = static_cast<xcb_window_t>(modale->winId());
        if (x11::iconique(connexion_, fenetre))
            return;
        modale->raise();
        x11::donne_le_clavier(connexion_, fenetre);
    }

    xcb_connection_t* connexion_;
    xcb_atom_t protocoles_;
    xcb_atom_t prise_du_clavier_;
    xcb_atom_t etendue_;
    xcb_window_t temoin_;
    QTimer attente_;
};

} // namespace

void relaie_le_clavier_vers_la_modale() {
    if (xcb_connection_t* connexion = x11::connexion_x11())
        new relais_vers_la_modale(connexion);
}

} // namespace veldarix::shell
