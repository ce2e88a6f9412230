#include "ui/shell/modales_minimisees.hpp"

#include "app/lancement.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/gestionnaire_x11.hpp"
#include "ui/common/suivi_clavier.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace veldarix::shell {

namespace {

// The window the program stands on: the main window of the full interface, else the window the user works
// in (the server-only window).
QWidget* fenetre_du_programme() {
    if (app::lancement_reel == app::enum_lancement::toutes_fonctions)
        return w_main::courante();
    const application_fenetree* application = application_fenetree::instance();
    return application != nullptr ? application->w_affichee() : nullptr;
}

// The windows that went with a modal window or a companion minimised, to bring back with it.
std::vector<QPointer<QWidget>>& emportees() {
    static std::vector<QPointer<QWidget>> fenetres;
    return fenetres;
}

bool a_l_ecran(const QWidget* fenetre) {
    return fenetre != nullptr && fenetre->isVisible() && !fenetre->isMinimized() &&
           fenetre->windowType() != Qt::Popup && fenetre->windowType() != Qt::ToolTip;
}

void minimise(QWidget& fenetre) {
    fenetre.setWindowState(fenetre.windowState() | Qt::WindowMinimized);
}

// The program's window that this one stands in front of (a window manager minimises the two together).
QWidget* devant(const QWidget& fenetre) {
    const QWindow* propre = fenetre.windowHandle();
    const QWindow* parent = propre != nullptr ? propre->transientParent() : nullptr;
    if (parent == nullptr)
        return nullptr;
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    const auto trouvee = std::find_if(fenetres.begin(), fenetres.end(),
                                      [parent](const QWidget* f) { return f->windowHandle() == parent; });
    return trouvee != fenetres.end() ? *trouvee : nullptr;
}

// Whether the window is a companion of the window the program stands on: it floats in front of it.
bool compagne(const QWidget& fenetre, const QWidget* programme) {
    return programme != nullptr && devant(fenetre) == programme;
}

// The window that the window manager minimised (a modal window, a companion) goes with the window the program
// stands on, minimised first (the main window takes its companions along its own way), and with the other
// windows on screen: after a modal window every one, which it blocks; after a companion the other companions.
void emporte_le_programme(QWidget& partie) {
    QWidget* programme = fenetre_du_programme();
    const bool toutes = est_modale(partie);
    emportees().emplace_back(&partie);
    if (a_l_ecran(programme) && !est_modale(*programme))
        minimise(*programme);
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (a_l_ecran(fenetre) && (toutes || compagne(*fenetre, programme))) {
            emportees().emplace_back(fenetre);
            minimise(*fenetre);
        }
}

// How long the window manager may take to show again a window it has just hidden of its own accord, and the
// program to learn where the keyboard went. A delay, as no event tells such a hide from a minimise at once:
// KWin marks the window it hides out of the task bar, but a window manager may also hide a floating window,
// with no mark, as a window kept above takes the keyboard, which Qt reports only after the hide.
constexpr int fin_du_gestionnaire_ms = 200;

// Whether the user minimised the window the window manager took off screen, and it is still minimised, as the
// window manager has it now: a task bar's entry may have brought it back before the program followed (on a
// busy machine), and the program, minimised then, would take it away again, for good (metacity hides a
// window in front of a minimised one, and Qt, reading its state once the window manager is done, never
// sees it come back). A modal window; a companion that, once the window manager is done, it keeps there,
// and that had the keyboard with the window the program stands on (the keyboard in that window or in a
// window in front of it). KWin hides the output window, a utility window, while a window of another family
// has the keyboard (the error history, kept above, or another program's window), and shows it again once
// the main window has it back: nobody minimised it. Where another program's window has taken the keyboard,
// Qt, which waits a while for it to come back to one of its windows, may still count it in the main window
// then: the X server tells.
bool minimisee_par_l_utilisateur(const QWidget& fenetre) {
    if (!fenetre.isMinimized())
        return false;
    xcb_connection_t* connexion = x11::connexion_x11();
    if (connexion != nullptr && !x11::iconique(connexion, x11::fenetre_x(fenetre)))
        return false;
    if (est_modale(fenetre))
        return true;
    const QWidget* programme = fenetre_du_programme();
    if (!compagne(fenetre, programme) ||
        (connexion != nullptr && x11::clavier_dans_un_autre_programme(connexion)))
        return false;
    for (const QWidget* f = fenetre_au_clavier(); f != nullptr; f = devant(*f))
        if (f == programme)
            return true;
    return false;
}

// The window the user asked for as the program comes back: the one a task bar asked the window manager for
// (demandee), else the one the window manager has given the keyboard to.
QWidget* voulue_au_clavier(const QWindow* demandee) {
    if (demandee != nullptr)
        for (QWidget* fenetre : QApplication::topLevelWidgets())
            if (fenetre->windowHandle() == demandee)
                return fenetre;
    xcb_connection_t* connexion = x11::connexion_x11();
    return connexion != nullptr ? x11::fenetre_au_clavier(connexion) : nullptr;
}

// How long a window manager may take, on a busy machine, to carry out the program's request to minimise a
// window: past it, it refused.
constexpr int minimisation_du_gestionnaire_ms = 2000;

// Whether the window manager is yet to carry out the program's request to minimise the window: Qt counts it
// minimised, and it is still on screen.
bool minimisation_attendue(const QWidget* fenetre) {
    xcb_connection_t* connexion = x11::connexion_x11();
    return fenetre != nullptr && fenetre->isVisible() && fenetre->isMinimized() && connexion != nullptr &&
           x11::gestionnaire_en_marche(connexion) && x11::sur_ecran(connexion, x11::fenetre_x(*fenetre));
}

// Once one of them comes back, every modal window open, the windows they stand in front of, the windows
// minimised with them and the window the program stands on come back, the top modal window holding the
// keyboard, else the window the user asked for: a window manager gives the keyboard to the last window shown,
// and the program shows the window it stands on last. A window a task bar asked for, that the window the
// program stands on has all the same once the window manager is done, is asked for again as a task bar asks:
// xfwm4 gives the keyboard to the main window it shows again after it has taken up the program's request,
// and at a time later than the last event the program saw, which stamps that request and any it makes again,
// so the X server refuses the keyboard that xfwm4 gives with it (the floating output window, brought back by
// its entry in a task bar, lost the keyboard to the main window). A task bar's request is stamped with the
// time the window manager takes it up. Not while the window manager is yet to minimise one of them at the
// program's request (the window that took the program along brought back at once, on a busy machine), unless
// told not to wait: Qt shows a minimised window again by mapping it, which does nothing to a window still on
// screen, and the window manager would minimise it just after, for good. Returns whether it did not wait.
bool ramene_le_programme(bool attendre_le_gestionnaire) {
    std::vector<QWidget*> fenetres;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (est_modale(*fenetre) && fenetre->isVisible())
            for (QWidget* f = fenetre;
                 f != nullptr && std::find(fenetres.begin(), fenetres.end(), f) == fenetres.end();
                 f = devant(*f))
                fenetres.push_back(f);
    for (const QPointer<QWidget>& fenetre : emportees())
        if (fenetre != nullptr)
            fenetres.push_back(fenetre);
    if (fenetres.empty())
        return true;
    fenetres.push_back(fenetre_du_programme());
    if (attendre_le_gestionnaire && std::any_of(fenetres.begin(), fenetres.end(), minimisation_attendue))
        return false;
    emportees().clear();
    const QWindow* demandee = prend_la_demande_du_bureau();
    const QPointer<QWidget> au_clavier = voulue_au_clavier(demandee);
    for (QWidget* fenetre : fenetres)
        if (fenetre != nullptr && fenetre->isVisible() && fenetre->isMinimized())
            remontre(*fenetre);
    releve_fenetres_du_dessus();
    if (QWidget* modale = QApplication::activeModalWidget())
        modale->activateWindow();
    else if (a_l_ecran(au_clavier)) {
        demande_le_clavier(*au_clavier);
        if (demandee != nullptr && au_clavier->windowHandle() == demandee)
            QTimer::singleShot(fin_du_gestionnaire_ms, au_clavier, [au_clavier] {
                xcb_connection_t* connexion = x11::connexion_x11();
                if (connexion != nullptr && a_l_ecran(au_clavier) &&
                    x11::fenetre_au_clavier(connexion) == fenetre_du_programme())
                    x11::demande_activation(connexion, x11::fenetre_x(*au_clavier));
            });
    }
    return true;
}

class modales_minimisees final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit modales_minimisees(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        qApp->installNativeEventFilter(this);
        attente_.setSingleShot(true);
        attente_.setInterval(minimisation_du_gestionnaire_ms);
        connect(&attente_, &QTimer::timeout, this, [] { ramene_le_programme(false); });
    }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::WindowStateChange)
            return false;
        // While the program waits for the window manager to minimise a window, any change may be that one: Qt
        // tells it to the native window only, the program having minimised the window itself.
        if (attente_.isActive() && objet->isWindowType()) {
            QMetaObject::invokeMethod(this, &modales_minimisees::ramene, Qt::QueuedConnection);
            return false;
        }
        if (!objet->isWidgetType())
            return false;
        auto* fenetre = static_cast<QWidget*>(objet);
        const bool minimisee = fenetre->isMinimized();
        if (!fenetre->isWindow() ||
            static_cast<const QWindowStateChangeEvent*>(evenement)->oldState().testFlag(
                Qt::WindowMinimized) == minimisee)
            return false;
        // Only a window that the window manager minimises takes the program along, not one the program
        // minimises itself (with the main window), nor one the window manager hides of its own accord. Once
        // the window has taken in its new state, outside the window system's event; and only for a window on
        // screen then: a window the program hides (the server-only window put away) leaves the minimised
        // state too, and one it shows again leaves it just before it shows.
        const bool par_le_gestionnaire = evenement->spontaneous();
        const bool cachee_par_le_gestionnaire = oublie_cachee(fenetre);
        // Qt leaves in the window's hints the iconic state it wrote as the program minimised the window,
        // where the window manager brings it back (or wins a race with the program's own request): hidden
        // then shown again (the output window, its pane left and shown again), the window would come back
        // minimised.
        if (!minimisee) {
            if (xcb_connection_t* connexion = x11::connexion_x11())
                x11::montrera_normale(connexion, x11::fenetre_x(*fenetre));
            // The window manager showing again a window it hid of its own accord brings nothing back: KWin
            // shows the output window again as the main window takes the keyboard from a question the user
            // is minimising, which the program follows just then.
            if (cachee_par_le_gestionnaire && par_le_gestionnaire)
                return false;
            QMetaObject::invokeMethod(
                this,
                [this, fenetre = QPointer<QWidget>(fenetre)] {
                    if (fenetre != nullptr && fenetre->isVisible())
                        ramene();
                },
                Qt::QueuedConnection);
        } else if (par_le_gestionnaire) {
            // A modal window at once, a companion once the window manager is done (KWin shows a window it hid
            // in several steps).
            QTimer::singleShot(est_modale(*fenetre) ? 0 : fin_du_gestionnaire_ms, this,
                               [this, fenetre = QPointer<QWidget>(fenetre)] {
                                   if (fenetre == nullptr || !fenetre->isVisible())
                                       return;
                                   if (minimisee_par_l_utilisateur(*fenetre))
                                       emporte_le_programme(*fenetre);
                                   else if (fenetre->isMinimized())
                                       cachees_.emplace_back(fenetre);
                               });
        }
        return false;
    }

    // A window that went along, shown again by the window manager: its entry in a task bar may have crossed
    // the program's requests to minimise the others, which take it away again (xfwm4 minimises a question
    // with the window it stands in front of), and Qt, reading its state once both are done, sees no change.
    // The mapping tells; the program maps none of them itself before it has brought them all back.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" ||
            (static_cast<const xcb_generic_event_t*>(message)->response_type & 0x7F) != XCB_MAP_NOTIFY)
            return false;
        const xcb_window_t montree = static_cast<const xcb_map_notify_event_t*>(message)->window;
        for (const QPointer<QWidget>& fenetre : emportees())
            if (fenetre != nullptr && x11::fenetre_x(*fenetre) == montree) {
                QMetaObject::invokeMethod(
                    this,
                    [this, fenetre] {
                        if (fenetre != nullptr && fenetre->isVisible() && fenetre->isMinimized())
                            ramene();
                    },
                    Qt::QueuedConnection);
                break;
            }
        return false;
    }

  private:
    // Whether the window was one the window manager hid of its own accord, last; it is no longer.
    bool oublie_cachee(const QWidget* fenetre) {
        const bool cachee = std::find(cachees_.begin(), cachees_.end(), fenetre) != cachees_.end();
        std::erase_if(cachees_,
                      [fenetre](const QPointer<QWidget>& f) { return f == nullptr || f == fenetre; });
        return cachee;
    }

    // The program brought back, once the window manager has minimised the windows the program asked it to, or
    // has refused.
    void ramene() {
        if (ramene_le_programme(true))
            attente_.stop();
        else if (!attente_.isActive())
            attente_.start();
    }

    QTimer attente_;
    // The windows the window manager keeps off screen of its own accord, as they went.
    std::vector<QPointer<QWidget>> cachees_;
};

} // namespace

void suit_les_modales_minimisees() {
    new modales_minimisees(qApp);
}

} // namespace veldarix::shell
