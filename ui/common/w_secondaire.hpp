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
// corner, anything else (or no displayed window) centres in the main screen's available area. The result
// is not brought back into the screen.
QPoint position_secondaire(std::int64_t type, const std::optional<QRect>& affichee, QSize taille,
                           const QRect& zone_ecran);

// Raises the modal windows that are open above every other window, the last opened on top: a window
// brought forward must never bury the modal window that blocks it, or the program looks frozen.
void releve_fenetres_modales();

// Shows the window above every other window of the program and gives it the keyboard: without a window
// manager a window shown again keeps its old place in the stack, under the windows raised since, and
// nobody gives it the keyboard. A modal window still open stays above it and keeps the keyboard, since
// it blocks every other window.
void montre_devant(QWidget& fenetre);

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
    // window, else the window the user works in), so that a window manager keeps it above that one.
    void setVisible(bool visible) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPointer<QWidget> controle_encadre_;
};

} // namespace veldarix
