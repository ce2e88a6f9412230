#include "foundation/widgets/fenetre_rattachee.hpp"

#include "foundation/interfaces_shell.hpp"

#include <QApplication>
#include <QCursor>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScopedValueRollback>
#include <QWindow>

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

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

// The windows a window that got the keyboard passed over: asked for before it, not given it yet. A window
// manager answers its requests in turn but may first give the keyboard of its own choosing to a window just
// shown (openbox, the table preview shown as the file dialog's keyboard went back to the main window); its
// answer to the earlier request then comes shortly after, and would take the keyboard from the window the
// program asked for last. The window that had the keyboard is not waiting for an answer: it may get it back
// from the user.
class clavier_devance {
  public:
    void servie(std::vector<QPointer<QWindow>>::const_iterator debut,
                std::vector<QPointer<QWindow>>::const_iterator servie, const QWindow* precedente) {
        passees_.assign(debut, servie);
        std::erase(passees_, precedente);
        servie_ = *servie;
        // The window manager's late answers come within its next events, even on a loaded machine.
        constexpr int delai_des_reponses_ms = 2000;
        jusqu_a_ = QDeadlineTimer(delai_des_reponses_ms);
    }

    // The window served, when that window getting the keyboard is a late answer; each is taken once.
    QWindow* reprend(const QWindow* recue) {
        const bool en_retard = !jusqu_a_.hasExpired() && servie_ != nullptr && servie_->isVisible() &&
                               servie_->visibility() != QWindow::Minimized &&
                               std::find(passees_.begin(), passees_.end(), recue) != passees_.end();
        QWindow* servie = en_retard ? servie_.data() : nullptr;
        *this = {};
        return servie;
    }

  private:
    std::vector<QPointer<QWindow>> passees_;
    QPointer<QWindow> servie_;
    QDeadlineTimer jusqu_a_;
};

// The windows the program has given the keyboard to or asked it for, in that order, that the window system
// has not said yet it gave it to. It answers them in turn, so the keyboard is on its way to the last: a
// window that gets it answers the requests up to its own (the main window given it back as a file dialog
// closed, before the window the dialog's choice showed); a late answer to one of those (clavier_devance)
// gives it back to that window. A window it was not asked for that gets it (a click elsewhere) answers them
// all. A window manager may hand it, as the window that had it goes, to a window shown without it meanwhile
// (a server error), or to its own choice when the window asked for was not on screen yet (the floating
// output window that takes the place of the ordinary one), and answer the program's request before that:
// the last is asked for once more.
std::vector<QPointer<QWindow>>& demandes_de_clavier() {
    static std::vector<QPointer<QWindow>> demandes;
    static clavier_devance devance;
    static QPointer<QWindow> precedente = QGuiApplication::focusWindow();
    static const QMetaObject::Connection arrivee =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [](QWindow* recue) {
            if (recue == nullptr)
                return;
            const QPointer<QWindow> avant = std::exchange(precedente, recue);
            if (QWindow* servie = devance.reprend(recue)) {
                if (demandes.empty()) {
                    demandes.emplace_back(servie);
                    servie->requestActivate();
                }
                return;
            }
            const QPointer<QWindow> repli = std::exchange(repli_du_gestionnaire(), nullptr);
            const QPointer<QWindow> attendue = demandes.empty() ? nullptr : demandes.back();
            if (const auto servie = std::find(demandes.begin(), demandes.end(), recue);
                servie != demandes.end()) {
                devance.servie(demandes.begin(), servie, avant);
                demandes.erase(demandes.begin(), std::next(servie));
            } else {
                demandes.clear();
            }
            if (attendue != nullptr && attendue != recue && attendue->isVisible() &&
                (recue == repli || recue->property("_q_showWithoutActivating").toBool())) {
                if (demandes.empty())
                    demandes.push_back(attendue);
                attendue->requestActivate();
            }
        });
    return demandes;
}

// The window the keyboard is on its way to; null when it is on its way nowhere.
QWindow* clavier_en_route() {
    const std::vector<QPointer<QWindow>>& demandes = demandes_de_clavier();
    return demandes.empty() ? nullptr : demandes.back().data();
}

void donne_clavier(QWindow& fenetre, QWindow* repli) {
    demandes_de_clavier().emplace_back(&fenetre);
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
    // The window system has not said yet where the keyboard went since the program gave it or asked for it:
    // it is on its way to that window (a window opened from a question just answered belongs to the window
    // the question came from, an alert that a window shows as it comes belongs to that window).
    if (const QWindow* en_route = clavier_en_route(); en_route != nullptr && en_route->isVisible())
        for (QWidget* haute : QApplication::topLevelWidgets())
            if (haute->windowHandle() == en_route)
                return haute;
    return QApplication::activeWindow();
}

void demande_le_clavier(QWidget& fenetre) {
    if (QWindow* propre = fenetre.window()->windowHandle())
        donne_clavier(*propre, nullptr);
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
