/*
 * Ends the application's event loop once the clipboard belongs to someone else. On X11 a native
 * event filter watches for the loss and the X server is asked for the owner; on other platforms
 * Qt's change signal and ownership answer serve instead. The connection found at construction
 * selects the path for the object's whole life.
 */
#include "app/gui/propriete_presse_papier.hpp"

#include "foundation/proprietes_x11.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

namespace veldarix::app {
namespace {

xcb_connection_t* connexion_x11() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

} // namespace

propriete_presse_papier::propriete_presse_papier(QClipboard& presse_papier)
    : presse_papier_(presse_papier), connexion_(connexion_x11()) {
    if (connexion_ != nullptr) {
        clipboard_ = x11::atome(connexion_, "CLIPBOARD");
        QCoreApplication::instance()->installNativeEventFilter(this);
        return;
    }
    QObject::connect(&presse_papier_, &QClipboard::changed, QCoreApplication::instance(),
                     [this](QClipboard::Mode mode) {
                         // The signal also comes for this process's own set, so ownership is
                         // checked before quitting.
                         if (mode == QClipboard::Clipboard && !tenue()) {
                             QCoreApplication::quit();
                         }
                     });
}

propriete_presse_papier::~propriete_presse_papier() {
    if (connexion_ != nullptr) {
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

bool propriete_presse_papier::tenue() const {
    if (connexion_ == nullptr) {
        return presse_papier_.ownsClipboard();
    }
    const x11::reponse_x<xcb_get_selection_owner_reply_t> reponse(
        xcb_get_selection_owner_reply(connexion_, xcb_get_selection_owner(connexion_, clipboard_), nullptr));
    // Every window this connection makes has an identifier of the range the server gave it.
    const xcb_setup_t* accueil = xcb_get_setup(connexion_);
    // An identifier without its mask bits gives its client's base: with mask 0x1fffff and base
    // 0x2600000, owner 0x2600007 is ours and 0x2800003 is not. A failed request counts as not
    // held.
    return reponse && reponse->owner != XCB_NONE &&
           (reponse->owner & ~accueil->resource_id_mask) == accueil->resource_id_base;
}

bool propriete_presse_papier::nativeEventFilter(const QByteArray& type, void* message, qintptr*) {
    // The server tells the owner each time the selection leaves it, whatever the times of the sets.
    const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type only marks events sent by another client, so it is masked off
    // before comparing.
    if (type == "xcb_generic_event_t" && (evenement->response_type & 0x7F) == XCB_SELECTION_CLEAR &&
        reinterpret_cast<const xcb_selection_clear_event_t*>(evenement)->selection == clipboard_) {
        QCoreApplication::quit();
    }
    // False lets Qt handle the event as well.
    return false;
}

} // namespace veldarix::app
