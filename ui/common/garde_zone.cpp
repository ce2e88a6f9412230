#include "ui/common/garde_zone.hpp"

#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/cadre_fenetre.hpp"
#include "ui/common/gestionnaire_x11.hpp"
#include "foundation/proprietes_x11.hpp"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

namespace veldarix {

namespace {

// The windows a window manager manages; menus and tooltips place themselves.
bool gardee(const QWidget& fenetre) {
    const Qt::WindowType type = fenetre.windowType();
    return fenetre.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           !fenetre.windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

void ramene_les_fenetres() {
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (fenetre->isVisible() && gardee(*fenetre))
            ramene_dans_la_zone(*fenetre);
}

class garde final : public QObject, public QAbstractNativeEventFilter {
  public:
    garde() : QObject(qApp) {
        qApp->installEventFilter(this);
        if (xcb_connection_t* connexion = x11::connexion_x11()) {
            etendue_ = x11::atome(connexion, "_NET_FRAME_EXTENTS");
            QCoreApplication::instance()->installNativeEventFilter(this);
        }
        for (QScreen* ecran : QGuiApplication::screens())
            suit(*ecran);
        connect(qApp, &QGuiApplication::screenAdded, this, [this](QScreen* ecran) { suit(*ecran); });
        // Qt moves the windows of a monitor that goes away onto the primary screen once it is gone, in
        // Qt's record only: they still stand where that monitor was.
        connect(qApp, &QGuiApplication::screenRemoved, this,
                [this] { QMetaObject::invokeMethod(this, ramene_les_fenetres, Qt::QueuedConnection); });
    }

    ~garde() override { QCoreApplication::instance()->removeNativeEventFilter(this); }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::Show && objet->isWidgetType()) {
            auto& fenetre = static_cast<QWidget&>(*objet);
            // A window back from a minimise (the window manager's restore, or the program's when it
            // brings back the windows put away with the main window) stands where it stood: the window
            // manager may still be moving its frame back from the task bar, and the X server tells a
            // place on that way.
            if (gardee(fenetre) && !evenement->spontaneous() && !revient_ou_elle_etait(fenetre)) {
                // Brought in, the window is not placed for all that: a dialog that nothing has placed still
                // centres itself on its window in its own handling of this event, which Qt skips for a
                // window moved on purpose.
                const bool placee = fenetre.testAttribute(Qt::WA_Moved);
                ramene_dans_la_zone(fenetre);
                fenetre.setAttribute(Qt::WA_Moved, placee);
            }
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto* evenement = static_cast<const xcb_generic_event_t*>(message);
        if ((evenement->response_type & 0x7F) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* propriete = reinterpret_cast<const xcb_property_notify_event_t*>(evenement);
        if (propriete->atom != etendue_)
            return false;
        // Once Qt has taken in the events that came with the frame.
        if (QWidget* fenetre = x11::fenetre_du_programme(propriete->window); fenetre && gardee(*fenetre))
            QMetaObject::invokeMethod(
                this,
                [cadree = QPointer<QWidget>(fenetre)] {
                    if (cadree && cadree->isVisible())
                        ramene_dans_la_zone(*cadree);
                },
                Qt::QueuedConnection);
        return false;
    }

  private:
    void suit(QScreen& ecran) {
        connect(&ecran, &QScreen::availableGeometryChanged, this, ramene_les_fenetres);
    }

    xcb_atom_t etendue_ = XCB_ATOM_NONE;
};

} // namespace

void garde_les_fenetres_dans_la_zone() {
    static garde* installee = nullptr;
    if (installee == nullptr)
        installee = new garde;
}

} // namespace veldarix
