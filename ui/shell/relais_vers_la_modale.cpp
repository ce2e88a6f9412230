#include "ui/shell/relais_vers_la_modale.hpp"

#include "foundation/proprietes_x11.hpp"
#include "ui/common/gestionnaire_x11.hpp"
#include "ui/common/sonde_gestionnaire.hpp"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <xcb/xcb.h>

namespace veldarix::shell {

namespace {

// How long the program waits for the window manager's answer before handing the keyboard on all the same:
// KWin never answers for a window that has never been shown. One that answers may take longer on a busy
// machine, and the keyboard handed on before it has minimised the modal window brings that window back: Qt
// asks the window manager to activate the modal window as the window it blocks loses the keyboard.
constexpr int reponse_du_gestionnaire_ms = 200;
constexpr int reponse_d_un_gestionnaire_qui_repond_ms = 2000;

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
          prise_du_clavier_(x11::atome(connexion, "WM_TAKE_FOCUS")), sonde_(connexion) {
        attente_.setSingleShot(true);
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
        default:
            if (sonde_.repond(*evenement) && attente_.isActive())
                relaie();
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
        sonde_.demande();
        attente_.start(sonde_.a_repondu() ? reponse_d_un_gestionnaire_qui_repond_ms
                                          : reponse_du_gestionnaire_ms);
        return true;
    }

    // Moved to the modal window among the program's own windows, and the window raised, once the window
    // manager is done: xfwm4 minimising the modal window gives the keyboard away first, and the window asked
    // for before it is off screen would come back. A modal window it has minimised stays so.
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
    // Answers once the window manager has handled every event that came before the request.
    x11::sonde_du_gestionnaire sonde_;
    QTimer attente_;
};

} // namespace

void relaie_le_clavier_vers_la_modale() {
    if (xcb_connection_t* connexion = x11::connexion_x11())
        new relais_vers_la_modale(connexion);
}

} // namespace veldarix::shell
