#include "foundation/widgets/fenetre_rattachee.hpp"

#include "foundation/interfaces_shell.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <QWindow>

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

} // namespace

QWidget* fenetre_de_rattachement(const QWidget& fenetre) {
    QWidget* modale = QApplication::activeModalWidget();
    const bool est_modale = fenetre.isModal() || fenetre.testAttribute(Qt::WA_ShowModal);
    if (est_modale && modale != nullptr && modale != &fenetre)
        return modale;
    const interface_application* application = application_en_place();
    QWidget* affichee = application ? application->w_affichee() : nullptr;
    if (affichee == nullptr || affichee == &fenetre || !affichee->isVisible() || affichee->isMinimized())
        return nullptr;
    return affichee;
}

bool emporte_le_clavier(const QWidget& fenetre) {
    if (fenetre.isModal() || fenetre.testAttribute(Qt::WA_ShowModal))
        return false;
    const QWindow* clavier = QGuiApplication::focusWindow();
    return clavier != nullptr && (clavier == fenetre.windowHandle() || clavier == a_qui_rendre(fenetre));
}

void rend_clavier(const QWidget& fermee, QWidget* avant) {
    if (avant != nullptr && avant != &fermee && avant->isVisible()) {
        avant->activateWindow();
        return;
    }
    if (QWindow* proprietaire = a_qui_rendre(fermee))
        proprietaire->requestActivate();
}

} // namespace veldarix
