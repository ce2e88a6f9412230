#pragma once
// What every secondary window does as it hides, whatever its class, and every dialog once answered: the
// keyboard goes back to the window it belongs to. A window manager does so. Without one nobody does: the X
// server hands the keyboard of a window that hides to the root window, where the next key typed is lost
// until a click. And what keeps a window in front of the window it belongs to.
#include <QPointer>
#include <QWidget>

#include <utility>

class QWindow;

namespace veldarix {

// Whether the window is modal, or shown as such.
bool est_modale(const QWidget& fenetre);

// Whether the window is on screen and kept above the others (a server error).
bool gardee_au_dessus(const QWidget& fenetre);

// Whether the window is on screen and of the floating kind (a tool window): it stays in front of the
// program's ordinary windows.
bool flottante(const QWidget& fenetre);

// Makes the window transient for the owner's window (none: for no window of the program), so that a
// window manager keeps it in front of that one, whatever is raised.
void flotte_devant(QWidget& fenetre, const QWidget* proprietaire);

// Shows again a window put away, not iconified: a window manager that iconified it (with the window it
// is transient for) leaves it iconified in Qt's record, and it would come back iconified, taking that
// window with it.
void remontre(QWidget& fenetre);

// Whether remontre is showing the window again now: it comes back where it stood.
bool revient_ou_elle_etait(const QWidget& fenetre);

// The window that has the keyboard: the active one, unless a mouse button is held down in another window
// of the program, which the press gives the keyboard before Qt says so (a window opened on the press
// belongs to the window pressed); where the active one has just hidden, the window it gave the keyboard back
// to, before Qt says so.
QWidget* fenetre_au_clavier();

// What a secondary window belongs to: for a modal one, the modal window open under it, else the window
// that has the keyboard (the one it is opened from); else the window the user works in, when it is on
// screen; null otherwise.
QWidget* fenetre_de_rattachement(const QWidget& fenetre);

// Whether a window about to hide takes the keyboard with it: it is not modal (a modal window gives it
// back once answered) and the keyboard is in it, or in the window it belongs to, since a click in this
// window has moved the keyboard here before Qt says so, or on its way to it, given back by rend_clavier.
bool emporte_le_clavier(const QWidget& fenetre);

// Gives the keyboard back, once a window is answered or closed, to the window that had it before, else to
// the modal window still open, else to the window the closed one belongs to.
void rend_clavier(const QWidget& fermee, QWidget* avant);

// How the keyboard passes at once from the program's window that has it to another of its windows, ahead
// of what the program asks next of the window system; none where the platform gives no such way. Set by the
// windowed program (X11).
using passage_du_clavier = void (*)(QWindow& de, QWindow& vers);
void definit_passage_du_clavier(passage_du_clavier passage);

// As a window about to hide still has the keyboard, passes it where rend_clavier will give it back. A window
// that hides with the keyboard leaves it with nobody, and a window manager then gives it to a window of its
// own choosing (it passes over the window a modal one belonged to while it still counts that one as open):
// its choice may come after the program's own request and overrule it.
void cede_le_clavier(const QWidget& fenetre, QWidget* avant);

// Whether a window of the program has the keyboard, or is about to have it, given back by rend_clavier
// before the window system has said so.
bool clavier_dans_le_programme();

// Tells the window manager, as the window is about to show, whether it takes the keyboard as it comes: not
// when Qt::WA_ShowWithoutActivating is set (a companion, or a window that opens by itself while the user
// types elsewhere). Qt tells it only as it makes the window's native window, so a window made before the
// attribute was set, or shown again after it changed, would tell what it was at that time.
void dit_s_il_prend_le_clavier(QWidget& fenetre);

// A modal window about to show joins the layer of the program's always-on-top windows (a server error)
// while one is on screen, and leaves it otherwise: a window manager keeps a window of the normal layer
// under those, whatever it is transient for.
void au_niveau_des_fenetres_du_dessus(QWidget& modale);

// The base of a secondary window of any class: as it hides, the keyboard goes back where it belongs.
template <class Base> class fenetre_rattachee : public Base {
  public:
    using Base::Base;

    // Shown modally, the window gives the keyboard back to that one once answered (see rend_clavier); hiding
    // next with the keyboard, it gives it to that one (the window that takes its place).
    void rendra_le_clavier_a(QWidget* avant) { avant_ = avant; }

    void setVisible(bool visible) override {
        const bool cachee = !visible && this->isVisible();
        const bool rend = cachee && emporte_le_clavier(*this);
        const QPointer<QWidget> avant = cachee ? std::exchange(avant_, nullptr) : nullptr;
        if (cachee && (rend || est_modale(*this)))
            cede_le_clavier(*this, avant);
        if (visible && !this->isVisible())
            dit_s_il_prend_le_clavier(*this);
        Base::setVisible(visible);
        if (rend)
            rend_clavier(*this, avant);
    }

  private:
    QPointer<QWidget> avant_;
};

} // namespace veldarix
