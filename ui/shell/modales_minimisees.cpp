#include "ui/shell/modales_minimisees.hpp"

#include "app/lancement.hpp"
#include "foundation/widgets/fenetre_rattachee.hpp"
#include "ui/common/w_secondaire.hpp"
#include "ui/shell/demarrage_fenetre.hpp"
#include "ui/shell/w_main.hpp"

#include <QApplication>
#include <QPointer>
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

// The other windows on screen that the program minimised with a modal window, to bring back with it.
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

void emporte_le_programme() {
    // The window the program stands on first: it takes its companions along its own way.
    if (QWidget* fenetre = fenetre_du_programme(); a_l_ecran(fenetre) && !est_modale(*fenetre))
        minimise(*fenetre);
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (a_l_ecran(fenetre)) {
            emportees().emplace_back(fenetre);
            minimise(*fenetre);
        }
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

// Once one of them comes back, every modal window open, the windows they stand in front of, the windows
// minimised with them and the window the program stands on come back, the top modal window holding the
// keyboard.
void ramene_le_programme() {
    std::vector<QWidget*> fenetres;
    for (QWidget* fenetre : QApplication::topLevelWidgets())
        if (est_modale(*fenetre) && fenetre->isVisible())
            for (QWidget* f = fenetre;
                 f != nullptr && std::find(fenetres.begin(), fenetres.end(), f) == fenetres.end();
                 f = devant(*f))
                fenetres.push_back(f);
    for (const QPointer<QWidget>& fenetre : std::exchange(emportees(), {}))
        if (fenetre != nullptr)
            fenetres.push_back(fenetre);
    if (fenetres.empty())
        return;
    fenetres.push_back(fenetre_du_programme());
    for (QWidget* fenetre : fenetres)
        if (fenetre != nullptr && fenetre->isVisible() && fenetre->isMinimized())
            remontre(*fenetre);
    releve_fenetres_du_dessus();
    if (QWidget* modale = QApplication::activeModalWidget())
        modale->activateWindow();
}

class modales_minimisees final : public QObject {
  public:
    explicit modales_minimisees(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::WindowStateChange || !objet->isWidgetType())
            return false;
        auto* fenetre = static_cast<QWidget*>(objet);
        const bool minimisee = fenetre->isMinimized();
        if (!fenetre->isWindow() ||
            static_cast<const QWindowStateChangeEvent*>(evenement)->oldState().testFlag(
                Qt::WindowMinimized) == minimisee)
            return false;
        // Once the window has taken in its new state, outside the window system's event; and only for a
        // window on screen then: a window the program hides (the server-only window put away) leaves the
        // minimised state too, and one it shows again leaves it just before it shows.
        QMetaObject::invokeMethod(
            this,
            [fenetre = QPointer<QWidget>(fenetre), minimisee] {
                if (fenetre == nullptr || !fenetre->isVisible())
                    return;
                if (!minimisee)
                    ramene_le_programme();
                else if (est_modale(*fenetre))
                    emporte_le_programme();
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void suit_les_modales_minimisees() {
    new modales_minimisees(qApp);
}

} // namespace veldarix::shell
