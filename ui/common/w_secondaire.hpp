#pragma once
// The base of every secondary window: placed relative to the window the user works in, shown modally or
// not and kept above the window it belongs to, hidden (never closed) while keeping the self-training
// walkthrough in step, and drawing the self-training highlight around the control that the current
// step points to.
#include "foundation/widgets/fenetre_rattachee.hpp"

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <optional>

namespace veldarix {

// Placement type 1 centres on the displayed window, 2 puts the window 21 pixels right of and below its
// corner, anything else (or no displayed window) centres in the available area given (the one of the
// screen of the window it belongs to). The result is not brought back into the screen.
QPoint position_secondaire(std::int64_t type, const std::optional<QRect>& affichee, QSize taille,
                           const QRect& zone_ecran);

// Raises the floating windows over the window just brought forward, then the windows kept above the
// others (a server error), then the modal windows that are open, the last opened on top: a window brought
// forward must never bury a floating window, nor the modal window that blocks it, or the program looks
// frozen, nor a server error. Without a window manager nobody else keeps them above; with one, only the
// modal windows are raised (it keeps the others in their place itself).
void releve_fenetres_du_dessus();

// Shows the window above every other window of the program and gives it the keyboard: without a window
// manager a window shown again keeps its old place in the stack, under the windows raised since, and
// nobody gives it the keyboard. A modal window still open stays above it and keeps the keyboard, since
// it blocks every other window.
void montre_devant(QWidget& fenetre);

// Shows a window that opens by itself (a server error) above every other window of the program; it takes
// the keyboard only when no window of the program has it, so that a key meant for the window the user
// types in never answers it.
void montre_de_lui_meme(QWidget& fenetre);

class w_secondaire : public fenetre_rattachee<QDialog> {
    Q_OBJECT
  public:
    explicit w_secondaire(QWidget* parent = nullptr);

    virtual void positionner(std::int64_t type);
    virtual void montrer_modale(std::int64_t type);
    virtual void montrer_amodale(std::int64_t type);
    virtual void cacher();

    QWidget* controle_encadre() const { return controle_encadre_; }
    void definir_controle_encadre(QWidget* controle);

    // Before it shows, the window is made transient for the window it belongs to (the open modal
    // window, else the window it was opened from or the window the user works in), so that a window
    // manager keeps it above that one; a modal window is kept above the others as well while a window
    // of the program is, since it blocks that one too.
    void setVisible(bool visible) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> controle_encadre_;
};

} // namespace veldarix
