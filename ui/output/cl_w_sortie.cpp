#include "ui/output/cl_w_sortie.hpp"

#include "foundation/globales_generiques.hpp"
#include "foundation/interfaces_shell.hpp"
#include "foundation/widgets/controles_ecran.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/interface_creer_un.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QMouseEvent>

namespace veldarix {

namespace {

constexpr int marge_canvas = 4;
constexpr int haut_cc_sortie = 300;
constexpr int hauteur_cc_sortie = 130;
// The canvas ends 134 above the window's lower edge, whatever the window's height; it starts under
// the menu bar.
constexpr int bas_canvas = cl_w_sortie::hauteur_dessin - marge_canvas - 292;

Qt::WindowFlags genre_fenetre(bool globale) {
    // A tool window floats above its application's windows; no close, minimise or zoom button.
    Qt::WindowFlags genre = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (globale)
        genre |= Qt::WindowStaysOnTopHint;
    return genre;
}

} // namespace

cl_w_sortie::cl_w_sortie(bool globale) : globale_(globale) {
    setObjectName(globale ? QStringLiteral("w_sortie_globale") : QStringLiteral("w_sortie_locale"));
    setWindowFlags(genre_fenetre(globale));
    setWindowTitle(globale ? titre_w_sortie_globale : titre_w_sortie_locale);
    // It comes with the create-one pane, as its companion, and leaves the keyboard where the user types: a
    // window manager gives it to a window that comes unless told not to. A press in it gives it the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(0xF1, 0xF1, 0xF1));
    setPalette(fond);
    setAutoFillBackground(true);
    resize(largeur_dessin, hauteur_dessin);

    barre_menus_ = new menu_copier_windows(this);
    // Copy takes the result, not the text of a focused control.
    barre_menus_->copie_standard = false;
    edit_copy_ = barre_menus_->EditCopy();
    connect(edit_copy_, &QAction::triggered, this, &cl_w_sortie::EditCopy_Action);
    // Ctrl+C answers anywhere in the window, the menu bar's shortcut or not.
    addAction(edit_copy_);

    canvas_cb_ = new canvas_sortie(this);
    cc_sortie_ = new cl_cc_sortie(*this);
    cc_sortie_->setGeometry(0, haut_cc_sortie, largeur_dessin, hauteur_cc_sortie);
    distance_bas_cc_ = hauteur_dessin - haut_cc_sortie - hauteur_cc_sortie;
    dispose();

    if (globale) {
        // The floating window's own box shows that it is the floating one; this is no switch.
        const globales_generiques::changement_interne_en_cours interne;
        cc_sortie_->cb_change_w()->setChecked(true);
    }
}

void cl_w_sortie::dispose() {
    const int haut_barre = barre_menus_->sizeHint().height();
    barre_menus_->setGeometry(0, 0, width(), haut_barre);
    canvas_cb_->setGeometry(marge_canvas, haut_barre + marge_canvas, width() - 2 * marge_canvas,
                            height() - haut_barre - marge_canvas - bas_canvas);
    cc_sortie_->setGeometry(0, height() - distance_bas_cc_ - cc_sortie_->height(), width(),
                            cc_sortie_->height());
}

void cl_w_sortie::deplace_cc_sortie(int dy) {
    distance_bas_cc_ -= dy;
    dispose();
}

void cl_w_sortie::resizeEvent(QResizeEvent* event) {
    w_secondaire::resizeEvent(event);
    dispose();
    // The hidden twin keeps the bounds of the visible one, so a switch shows it in the same place.
    if (isVisible())
        w_sorties_fonctions::w_sortie_repositionne_seconde_w(*this, globale_ ? w_sortie_locale()
                                                                             : w_sortie_globale());
}

void cl_w_sortie::moveEvent(QMoveEvent* event) {
    w_secondaire::moveEvent(event);
    if (isVisible())
        w_sorties_fonctions::w_sortie_repositionne_seconde_w(*this, globale_ ? w_sortie_locale()
                                                                             : w_sortie_globale());
}

bool cl_w_sortie::MouseDown() {
    interface_hote_sortie& hote = sortie::hote();
    if (!globale_ || bibliotheque::double_clic()) {
        if (hote.contenu_courant() != 2)
            hote.montrer(2, 1);
        if (globale_)
            if (interface_application* application = application_en_place())
                application->reactive_toutes_fenetres();
    }
    show();
    raise();
    return true;
}

void cl_w_sortie::mousePressEvent(QMouseEvent* event) {
    event->accept();
    MouseDown();
}

void cl_w_sortie::closeEvent(QCloseEvent* event) {
    if (!event->spontaneous()) {
        QWidget::closeEvent(event); // the dialog's own would take it for Escape
        return;
    }
    // It asks for no close box, but a window manager may draw one anyway (openbox): that box hides the pair
    // as leaving its pane does, so that the pair comes back when its pane shows again.
    event->ignore();
    w_sorties_fonctions::w_sortie_cacher();
}

void cl_w_sortie::reject() {
    // Escape does not close an output window.
}

void cl_w_sortie::EditCopy_Action() {
    sortie::creer_un().alimente_clipboard_w_sortie();
}

cl_w_sortie& w_sortie_locale() {
    static cl_w_sortie* fenetre = [] {
        // An entry field ignores the result dropped back on it: it reads the result from here.
        definir_chaine_cb_a_dessiner([] { return dessin_code_barres::chaine_cb_a_dessiner; });
        return new cl_w_sortie(false);
    }();
    return *fenetre;
}

cl_w_sortie& w_sortie_globale() {
    static cl_w_sortie* fenetre = new cl_w_sortie(true);
    return *fenetre;
}

} // namespace veldarix
