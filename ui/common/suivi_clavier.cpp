#include "ui/common/suivi_clavier.hpp"

#include "foundation/proprietes_x11.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/gestionnaire_x11.hpp"
#include "ui/common/sonde_gestionnaire.hpp"

#include <QGuiApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

namespace veldarix {

namespace {

using x11::atome;
using x11::reponse_x;

// The source of a request for the keyboard that a pager or a task bar sends, as the EWMH names it.
constexpr std::uint32_t source_bureau = 2;

QPointer<QWindow>& demandee_par_le_bureau() {
    static QPointer<QWindow> fenetre;
    return fenetre;
}

// Qt counts that no window of the program has the keyboard while the X server gives it to one. Qt learns
// where the keyboard is from the X server's events alone, and a window blocked by a modal one does not
// get it in Qt's record: Qt keeps it in the modal window. A window manager may give the keyboard to a
// modal dialog as it comes, then hand it back at once to the window the dialog blocks (KWin, the result
// file's dialog of the table preview); once the dialog is gone Qt counts the keyboard nowhere, and the X
// server, whose keyboard stays where it is, tells nothing more: the window is drawn inactive until a
// click. xfwm4 does the same as it refuses to minimise a dialog. Qt is told again what the X server told, in
// an event to the program alone.
void rappelle_le_clavier() {
    xcb_connection_t* connexion = x11::connexion_x11();
    if (QGuiApplication::focusWindow() != nullptr || connexion == nullptr)
        return;
    const QWidget* au_clavier = x11::fenetre_au_clavier(connexion);
    if (au_clavier == nullptr || !au_clavier->isVisible())
        return;
    xcb_focus_in_event_t venue{};
    venue.response_type = XCB_FOCUS_IN;
    venue.detail = XCB_NOTIFY_DETAIL_NONLINEAR;
    venue.event = x11::fenetre_x(*au_clavier);
    venue.mode = XCB_NOTIFY_MODE_NORMAL;
    std::array<char, 32> evenement{};
    std::memcpy(evenement.data(), &venue, sizeof venue);
    // Without an event mask the X server sends it to the client that made the window, the program, and to
    // no window manager.
    xcb_send_event(connexion, 0, venue.event, XCB_EVENT_MASK_NO_EVENT, evenement.data());
    xcb_flush(connexion);
}

class suivi_clavier final : public QObject {
  public:
    explicit suivi_clavier(xcb_connection_t* ecoute)
        : QObject(qGuiApp), ecoute_(ecoute), racine_(x11::racine(ecoute)),
          active_(atome(ecoute, "_NET_ACTIVE_WINDOW")), sonde_(ecoute) {
        // The requests sent to the window manager, and the reparenting of the root's children.
        const std::uint32_t masque_racine =
            XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(ecoute_, racine_, XCB_CW_EVENT_MASK, &masque_racine);
        xcb_flush(ecoute_);
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* fenetre) {
            if (fenetre != nullptr)
                cible_ = fenetre;
            else
                // Once Qt has taken in the events that came meanwhile.
                QMetaObject::invokeMethod(this, &rappelle_le_clavier, Qt::QueuedConnection);
        });
        lecture_ = new QSocketNotifier(xcb_get_file_descriptor(ecoute_), QSocketNotifier::Read, this);
        connect(lecture_, &QSocketNotifier::activated, this, &suivi_clavier::lit);
    }

    ~suivi_clavier() override { xcb_disconnect(ecoute_); }

  private:
    void lit() {
        while (const reponse_x<xcb_generic_event_t> evenement{xcb_poll_for_event(ecoute_)})
            traite(*evenement);
        // The display is gone (the program quits on its own connection's loss): its socket would stay
        // readable.
        if (xcb_connection_has_error(ecoute_) != 0)
            lecture_->setEnabled(false);
    }

    void traite(const xcb_generic_event_t& evenement) {
        switch (evenement.response_type & 0x7F) {
        case XCB_CLIENT_MESSAGE: {
            const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(evenement);
            if (message.type != active_)
                return;
            QWindow* demandee = du_programme(message.window);
            if (demandee == nullptr)
                return;
            cible_ = demandee;
            if (message.data.data32[0] == source_bureau)
                demandee_par_le_bureau() = demandee;
            // Where no window manager lives, the program gives it, as Qt does where none ever ran.
            if (!x11::gestionnaire_en_marche(ecoute_))
                donne_clavier();
            else
                sonde_.demande();
            return;
        }
        case XCB_REPARENT_NOTIFY:
            if (du_programme(reinterpret_cast<const xcb_reparent_notify_event_t&>(evenement).window) ==
                nullptr)
                return;
            if (!x11::gestionnaire_en_marche(ecoute_)) {
                if (clavier_a_personne())
                    donne_clavier();
            } else {
                sonde_.demande();
            }
            return;
        default:
            if (sonde_.repond(evenement) && clavier_a_personne())
                donne_clavier();
            return;
        }
    }

    // No window has the keyboard, or the window manager's own (where it puts the keyboard when it gives
    // it to no window).
    bool clavier_a_personne() {
        const reponse_x<xcb_get_input_focus_reply_t> focus(
            xcb_get_input_focus_reply(ecoute_, xcb_get_input_focus(ecoute_), nullptr));
        if (!focus)
            return false;
        return focus->focus == XCB_NONE || focus->focus == XCB_INPUT_FOCUS_POINTER_ROOT ||
               focus->focus == racine_ || focus->focus == x11::temoin_du_gestionnaire(ecoute_);
    }

    void donne_clavier() {
        if (cible_ == nullptr || !cible_->isVisible() || cible_->handle() == nullptr)
            return;
        const auto fenetre = static_cast<xcb_window_t>(cible_->winId());
        if (!x11::sur_ecran(ecoute_, fenetre))
            return;
        xcb_set_input_focus(ecoute_, XCB_INPUT_FOCUS_PARENT, fenetre, XCB_CURRENT_TIME);
        xcb_flush(ecoute_);
    }

    static QWindow* du_programme(xcb_window_t fenetre) {
        for (QWindow* haute : QGuiApplication::topLevelWindows())
            if (haute->handle() != nullptr && haute->winId() == fenetre)
                return haute;
        return nullptr;
    }

    xcb_connection_t* ecoute_;
    xcb_window_t racine_;
    xcb_atom_t active_;
    // Answers once the window manager has handled every event that came before the request.
    x11::sonde_du_gestionnaire sonde_;
    QSocketNotifier* lecture_ = nullptr;
    // The window the program last asked the keyboard for, or that had it last.
    QPointer<QWindow> cible_;
};

// On the program's own connection, so that the X server hands the keyboard over before it carries out what
// the program asks next (the unmapping of the window that had it). A client that has the keyboard may move
// it among its own windows; one that is not on screen cannot take it.
void passe_le_clavier(QWindow& de, QWindow& vers) {
    xcb_connection_t* connexion = x11::connexion_x11();
    if (connexion == nullptr || de.handle() == nullptr || vers.handle() == nullptr)
        return;
    // The window that had the keyboard may be one that Qt never counted as having it, blocked by this one.
    QMetaObject::invokeMethod(qGuiApp, rappelle_le_clavier, Qt::QueuedConnection);
    const QWidget* au_clavier = x11::fenetre_au_clavier(connexion);
    const auto cible = static_cast<xcb_window_t>(vers.winId());
    if (au_clavier == nullptr || au_clavier->windowHandle() != &de || !x11::sur_ecran(connexion, cible))
        return;
    xcb_set_input_focus(connexion, XCB_INPUT_FOCUS_PARENT, cible, XCB_CURRENT_TIME);
}

} // namespace

QWindow* prend_la_demande_du_bureau() {
    return std::exchange(demandee_par_le_bureau(), nullptr);
}

void suit_les_demandes_de_clavier() {
    if (x11::connexion_x11() == nullptr)
        return;
    definit_passage_du_clavier(passe_le_clavier);
    xcb_connection_t* ecoute = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(ecoute) != 0) {
        xcb_disconnect(ecoute);
        return;
    }
    new suivi_clavier(ecoute);
}

} // namespace veldarix
