// The switch between the ordinary and the floating output window: a press on the container's
// floating-window check box, or on its caption, shows the other window in the same place and hides
// this one. Nothing is copied: both windows share their bounds, layout, drawing and font check box.
// The self-training frame follows to the twin control of the window shown.

#include "foundation/interfaces_shell.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"

#include <QApplication>

namespace veldarix {

namespace {

// The focus leaves a size field of the window left for that window itself, so that no hidden field
// keeps it.
void rend_focus_a_la_fenetre(cl_w_sortie& quittee) {
    const QWidget* focalise = quittee.focusWidget();
    if (focalise == quittee.cc_sortie()->tf_hauteur() || focalise == quittee.cc_sortie()->tf_largeur())
        quittee.setFocus(Qt::OtherFocusReason);
}

void bascule(cl_w_sortie& montree, cl_w_sortie& quittee, const QString& pas_formation) {
    montree.show();
    rend_focus_a_la_fenetre(quittee);
    // The user works in the window left, which a press on its box has given the keyboard: the window that
    // takes its place takes it.
    quittee.rendra_le_clavier_a(&montree);
    quittee.hide();
    montree.canvas_cb()->update();
    if (quittee.controle_encadre())
        if (interface_formation* formation = formation_en_place()) {
            formation->maj_w_main(pas_formation);
            formation->maj_autres();
        }
}

} // namespace

bool cl_cc_sortie::clic_sur_cb_change_w() {
    using w_sorties_fonctions::w_sortie_flottant_global;
    if (!w_sortie_flottant_global) {
        w_sortie_flottant_global = true;
        bascule(w_sortie_globale(), w_sortie_locale(), QStringLiteral("+"));
        return true;
    }
    // Back to the ordinary window: while an alert is open the press is ignored as a whole, so that
    // the window shown and the one the program names never part.
    if (w_alerte::instance().isVisible())
        return true;
    w_sortie_flottant_global = false;
    if (interface_application* application = application_en_place())
        application->reactive_toutes_fenetres();
    bascule(w_sortie_locale(), w_sortie_globale(), QStringLiteral("-"));
    return true;
}

} // namespace veldarix
