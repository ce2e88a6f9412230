#pragma once
// The output window, in its two versions of which one is shown at a time: the ordinary one, which
// floats above the application's own windows, and the floating one, which stays above the windows
// of every program (also while another program is active, for dragging the result into it). Both
// hold, under their Edit menu, the output canvas above the output container; the canvas grows with the
// window, the container keeps its distance from the lower edge. The user cannot close them.

#include "ui/common/w_secondaire.hpp"

class QAction;

namespace veldarix {

class canvas_sortie;
class cl_cc_sortie;
class menu_copier_windows;

inline const QString titre_w_sortie_locale = QStringLiteral(u"  Information à imprimer - Veldarix");
inline const QString titre_w_sortie_globale =
    QStringLiteral(u"  Information à imprimer - Veldarix - flottant");

class cl_w_sortie : public w_secondaire {
    Q_OBJECT
  public:
    // The design size.
    static constexpr int largeur_dessin = 350;
    static constexpr int hauteur_dessin = 430;

    explicit cl_w_sortie(bool globale);

    bool globale() const { return globale_; }
    canvas_sortie* canvas_cb() const { return canvas_cb_; }
    cl_cc_sortie* cc_sortie() const { return cc_sortie_; }
    // The window's menu bar, "Édition > Copier" (Ctrl+C): the result to the clipboard, in the
    // flavours of the target software.
    menu_copier_windows* barre_menus() const { return barre_menus_; }
    QAction* EditCopy() const { return edit_copy_; }

    // Moves the container down (or up) inside the window; it then keeps its new distance from the
    // lower edge when the window is resized.
    void deplace_cc_sortie(int dy);

    // A press on the window outside its controls: brings back the create-one pane (on the floating
    // window only with a double press) and the window to the front.
    bool MouseDown();

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void dispose();
    void EditCopy_Action();

    bool globale_;
    menu_copier_windows* barre_menus_;
    canvas_sortie* canvas_cb_;
    cl_cc_sortie* cc_sortie_;
    QAction* edit_copy_;
    int distance_bas_cc_ = 0; // from the container's lower edge to the window's
};

// The two windows, each created hidden on first use.
cl_w_sortie& w_sortie_locale();
cl_w_sortie& w_sortie_globale();

} // namespace veldarix
