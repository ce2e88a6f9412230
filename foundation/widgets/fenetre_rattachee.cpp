#include "foundation/widgets/fenetre_rattachee.hpp"

#include "foundation/interfaces_shell.hpp"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace veldarix {

namespace {

// Where the keyboard of a window that hides goes: the modal window still open, which blocks every other
// one; else the window it is transient for; else the window it belongs to. Null when none is on screen.
QWindow* a_qui_rendre(const QWidget& fenetre) {
    if (QWidget* modale = QApplication::activeModalWidget();
        modale != nullptr && modale != &fenetre && modale->isVisible())
        return modale->windowHandle();
    const QWindow* propre = fenetre.windowHandle();
    if (QWindow* parent = propre != nullptr ? propre->transientParent() : nullptr;
        parent != nullptr && parent->isVisible() && parent->visibility() != QWindow::Minimized)
        return parent;
    QWidget* rattachement = fenetre_de_rattachement(fenetre);
    return rattachement != nullptr ? rattachement->windowHandle() : nullptr;
}

// The window a window manager would give the keyboard to, of its own choosing, as the window that had it
// goes (see a_qui_rendre), while the keyboard is on its way to another one.
QPointer<QWindow>& repli_du_gestionnaire() {
    static QPointer<QWindow> fenetre;
    return fenetre;
}

// The window last given the keyboard back, until the window system says a window has it. A window
// manager may hand it, as the window that had it goes, to a window shown without it meanwhile (a server
// error), or to its own choice when the window asked for was not on screen yet (the floating output window
// that takes the place of the ordinary one), and answer the program's request before that: it is asked for
// once more.
QPointer<QWindow>& clavier_en_route() {
    static QPointer<QWindow> fenetre;
    static const QMetaObject::Connection arrivee =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [](const QWindow* recue) {
            if (recue == nullptr)
                return;
            const QPointer<QWindow> attendue = std::exchange(fenetre, nullptr);
            const QPointer<QWindow> repli = std::exchange(repli_du_gestionnaire(), nullptr);
            if (attendue != nullptr && attendue != recue && attendue->isVisible() &&
                (recue == repli || recue->property("_q_showWithoutActivating").toBool()))
                attendue->requestActivate();
        });
    return fenetre;
}

void donne_clavier(QWindow& fenetre, QWindow* repli) {
    clavier_en_route() = &fenetre;
    repli_du_gestionnaire() = repli;
    fenetre.requestActivate();
}

passage_du_clavier passage_en_place = nullptr;

// Where the keyboard of a window that closes goes back to: the window that had it before, else
// a_qui_rendre's.
QWindow* retour_du_clavier(const QWidget& fermee, QWidget* avant) {
    return avant != nullptr && avant != &fermee && avant->isVisible() ? avant->window()->windowHandle()
                                                                      : a_qui_rendre(fermee);
}

// The window remontre shows again, while it does.
const QWidget* qui_revient = nullptr;

} // namespace

bool est_modale(const QWidget& fenetre) {
    return fenetre.isModal() || fenetre.testAttribute(Qt::WA_ShowModal);
}

bool gardee_au_dessus(const QWidget& fenetre) {
    return fenetre.isVisible() && fenetre.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool flottante(const QWidget& fenetre) {
    return fenetre.isVisible() && fenetre.windowType() == Qt::Tool;
}

void flotte_devant(QWidget& fenetre, const QWidget* proprietaire) {
    fenetre.winId();
    fenetre.windowHandle()->setTransientParent(proprietaire != nullptr ? proprietaire->windowHandle()
                                                                       : nullptr);
}

void remontre(QWidget& fenetre) {
    const QScopedValueRollback<const QWidget*> revient(qui_revient, &fenetre);
    fenetre.setWindowState(fenetre.windowState() & ~Qt::WindowMinimized);
    fenetre.show();
}

bool revient_ou_elle_etait(const QWidget& fenetre) {
    return qui_revient == &fenetre;
}

QWidget* fenetre_au_clavier() {
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        if (QWidget* pressee = QApplication::topLevelAt(QCursor::pos());
            pressee != nullptr && pressee->isVisible())
            return pressee;
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active->isVisible())
        return active;
    // The window that had it has just gone, and the window system has not said yet where the keyboard went:
    // it is on its way to the window it was given back to (a window opened from a question just answered
    // belongs to the window the question came from).
    if (const QWindow* en_route = clavier_en_route(); en_route != nullptr && en_route->isVisible())
        for (QWidget* haute : QApplication::topLevelWidgets())
            if (haute->windowHandle() == en_route)
                return haute;
    return active;
}

QWidget* fenetre_de_rattachement(const QWidget& fenetre) {
    if (est_modale(fenetre))
        for (QWidget* dessous : {QApplication::activeModalWidget(), fenetre_au_clavier()})
            if (dessous != nullptr && dessous != &fenetre && dessous->isVisible())
                return dessous;
    const interface_application* application = application_en_place();
    QWidget* affichee = application ? application->w_affichee() : nullptr;
    if (affichee == nullptr || affichee == &fenetre || !affichee->isVisible() || affichee->isMinimized())
        return nullptr;
    return affichee;
}

bool emporte_le_clavier(const QWidget& fenetre) {
    if (est_modale(fenetre))
        return false;
    const QWindow* propre = fenetre.windowHandle();
    if (propre != nullptr && clavier_en_route() == propre)
        return true;
    const QWindow* clavier = QGuiApplication::focusWindow();
    return clavier != nullptr && (clavier == propre || clavier == a_qui_rendre(fenetre));
}

void rend_clavier(const QWidget& fermee, QWidget* avant) {
    if (QWindow* vers = retour_du_clavier(fermee, avant))
        donne_clavier(*vers, a_qui_rendre(fermee));
}

void definit_passage_du_clavier(passage_du_clavier passage) {
    passage_en_place = passage;
}

void cede_le_clavier(const QWidget& fenetre, QWidget* avant) {
    QWindow* de = fenetre.windowHandle();
    QWindow* vers = retour_du_clavier(fenetre, avant);
    if (passage_en_place != nullptr && de != nullptr && vers != nullptr && vers != de)
        passage_en_place(*de, *vers);
}

void dit_s_il_prend_le_clavier(QWidget& fenetre) {
    // The property by which Qt's widgets tell its platform plugin so (on X11: a _NET_WM_USER_TIME of 0).
    if (QWindow* propre = fenetre.windowHandle())
        propre->setProperty("_q_showWithoutActivating", fenetre.testAttribute(Qt::WA_ShowWithoutActivating));
}

void au_niveau_des_fenetres_du_dessus(QWidget& modale) {
    const QWidgetList fenetres = QApplication::topLevelWidgets();
    const bool au_dessus = std::any_of(fenetres.begin(), fenetres.end(), [&modale](const QWidget* f) {
        return f != &modale && gardee_au_dessus(*f);
    });
    // Changing the flag of a window re-creates its native window: only when it changes.
    if (modale.windowFlags().testFlag(Qt::WindowStaysOnTopHint) != au_dessus)
        modale.setWindowFlag(Qt::WindowStaysOnTopHint, au_dessus);
}

bool clavier_dans_le_programme() {
    const QWindow* en_route = clavier_en_route();
    return QGuiApplication::focusWindow() != nullptr || (en_route != nullptr && en_route->isVisible());
}

} // namespace veldarix
