/*
 * Keeps two output windows, an ordinary and a floating one, in step behind a flag that says which
 * of them is current. Layout heights, the millimetre fields and the font mention go to both
 * windows, while showing, repainting and selecting act on the current one. A change of the result
 * goes through one function that picks the drawing type, measures, fills the fields, asks for a
 * repaint and prepares the picture. The layout number must change only together with the
 * container's shift and the windows' height, because later calls deduce the present layout from
 * it.
 */
#include "ui/output/w_sorties_fonctions.hpp"

#include "fonts/polices_actives.hpp"
#include "foundation/bibliotheque_debug.hpp"
#include "foundation/bibliotheque_texte.hpp"
#include "foundation/globales_generiques.hpp"
#include "foundation/preferences_accesseurs.hpp"
#include "foundation/widgets/ecran_de_rattachement.hpp"
#include "ui/common/cadre_fenetre.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/output/canvas_sortie.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/interface_creer_un.hpp"

#include <QApplication>

namespace veldarix::w_sorties_fonctions {

namespace {

namespace dessin = dessin_code_barres;

const QString section = QStringLiteral("w_sortie");
const QColor noir(0, 0, 0);
const QColor rouge_fonce(0x8C, 0x07, 0x36);

// The pair opens on the main window's screen.
QRect zone_utile() {
    return zone_de_rattachement(sortie::hote().w_main());
}

// The main window's bounds; without one, a window of the design size in the middle of the screen.
QRect geometrie_w_main() {
    if (const QWidget* w_main = sortie::hote().w_main())
        return w_main->geometry();
    const QRect zone = zone_utile();
    QRect milieu(0, 0, cl_w_sortie::largeur_dessin, cl_w_sortie::hauteur_dessin);
    milieu.moveCenter(zone.center());
    return milieu;
}

// Both windows get the height, each keeping its own width, because one layout number describes the
// two of them.
void donne_hauteur(int hauteur) {
    for (cl_w_sortie* w : {&w_sortie_locale(), &w_sortie_globale()})
        w->resize(w->width(), hauteur);
}

void deplace_cc_sorties(int dy) {
    w_sortie_locale().deplace_cc_sortie(dy);
    w_sortie_globale().deplace_cc_sortie(dy);
}

void remplit_champs(const QString& hauteur, const QString& largeur, bool actifs) {
    for (cl_w_sortie* w : {&w_sortie_locale(), &w_sortie_globale()}) {
        w->cc_sortie()->tf_hauteur()->setText(hauteur);
        w->cc_sortie()->tf_largeur()->setText(largeur);
        w->cc_sortie()->tf_hauteur()->setEnabled(actifs);
        w->cc_sortie()->tf_largeur()->setEnabled(actifs);
    }
}

} // namespace

cl_w_sortie& w_sortie_courante() {
    return w_sortie_flottant_global ? w_sortie_globale() : w_sortie_locale();
}

int w_sortie_dpi_logique() {
    return w_sortie_courante().canvas_cb()->logicalDpiY();
}

// With a main window at left 100 and 800 wide on an area from 0 to 1920, 1020 points are free: a
// window 400 wide needs more than 420 and goes to 910. With a main window 1500 wide only 320 are
// free, so it goes to 1920 - 400 - 10 = 1510, over the main window's right part.
QPoint position_premiere(const QRect& w_main, int largeur, const QRect& zone_utile) {
    // The sum gives the first column past the area; QRect::right() would give one less.
    const int droite_utile = zone_utile.left() + zone_utile.width();
    const int libre = droite_utile - w_main.left() - w_main.width();
    const int gauche =
        largeur + 20 < libre ? w_main.left() + w_main.width() + 10 : droite_utile - largeur - 10;
    return {gauche, w_main.top()};
}

// Before a layout is applied (0) the current height is kept. The top is computed from the full
// design height in both layouts, so the shorter one keeps the same top instead of sitting lower:
// for a main window at top 100 and 830 high, 100 + (830 - 430) / 2 = 300.
QRect geometrie_recentree(const QRect& w_main, const QRect& actuelle, std::int64_t onglet) {
    int hauteur = actuelle.height();
    if (onglet == 2)
        hauteur = cl_w_sortie::hauteur_dessin;
    else if (onglet == 8)
        hauteur = cl_w_sortie::hauteur_dessin - difference_dispositions;
    const int gauche = int(w_main.left() + (w_main.width() - cl_w_sortie::largeur_dessin) / 2.0);
    const int haut = int(w_main.top() + (w_main.height() - cl_w_sortie::hauteur_dessin) / 2.0);
    return {gauche, haut, cl_w_sortie::largeur_dessin, hauteur};
}

void w_sortie_montrer(std::int64_t contenu) {
    cl_w_sortie& w = w_sortie_courante();
    // Before the first showing the layout counts as 2, so a first call with 8 still shifts the
    // container and shortens the windows, while a first call with 2 leaves them as they are.
    if (w_sortie_onglet_courant == 0)
        w_sortie_onglet_courant = 2;
    // The branch depends on the layout being left, not on the one asked for, so the content is
    // expected to be 2 or 8: a height of 430 becomes 405 on leaving 2, and 430 again on leaving 8.
    // This comes before the visibility test so that a window already on screen changes layout too.
    if (contenu != w_sortie_onglet_courant) {
        // Moving the container and changing the height in this order leaves the container at the
        // same distance from the window's top in both layouts.
        if (w_sortie_onglet_courant == 2) {
            deplace_cc_sorties(difference_dispositions);
            donne_hauteur(w.height() - difference_dispositions);
        } else if (w_sortie_onglet_courant == 8) {
            donne_hauteur(w.height() + difference_dispositions);
            deplace_cc_sorties(-difference_dispositions);
        }
        w_sortie_onglet_courant = contenu;
    }
    if (w_sortie_is_visible)
        return;
    if (!w_sorties_positionnees) {
        // Beside the main window, which a slow window manager may frame, and so move, only later: placed
        // again once the window manager frames this one in turn.
        place_au_cadrage(w, [&w](const QMargins&) {
            // The main window's bounds and the usable area are read inside the callback, so each
            // placing follows where the main window stands at that moment.
            w.setGeometry(QRect(position_premiere(geometrie_w_main(), w.width(), zone_utile()), w.size()));
        });
        // The other window of the pair takes the same geometry, whichever of the two is current.
        w_sortie_repositionne_seconde_w(w, w.globale() ? w_sortie_locale() : w_sortie_globale());
        w_sorties_positionnees = true;
    }
    w.show();
    w_sortie_is_visible = true;
}

void w_sortie_cacher() {
    if (!w_sortie_is_visible)
        return;
    // Both are hidden without asking which is current, so that the single visibility flag holds
    // for the pair.
    w_sortie_globale().hide();
    w_sortie_locale().hide();
    w_sortie_is_visible = false;
}

void w_sortie_recentre() {
    cl_w_sortie& w = w_sortie_courante();
    const QRect voulue = geometrie_recentree(geometrie_w_main(), w.geometry(), w_sortie_onglet_courant);
    // Its frame, title bar included, brought into the available area, as a window is when it shows: a
    // window already on screen does not show again.
    place_au_cadrage(w, [&w, voulue](const QMargins& cadre) {
        // The wanted rectangle excludes the frame, so the frame is added before the corner is
        // brought into the area and taken off again afterwards. With a title bar of 30 and a left
        // border of 1, a window wanted at (0, 0) has its frame at (-1, -30); if that corner is
        // brought to (0, 0), the window itself goes to (1, 30).
        w.setGeometry(QRect(coin_dans_la_zone(voulue.marginsAdded(cadre), zone_utile()) +
                                QPoint(cadre.left(), cadre.top()),
                            voulue.size()));
    });
}

void w_sortie_repositionne_seconde_w(cl_w_sortie& source, cl_w_sortie& cible) {
    if (cible.geometry() != source.geometry())
        cible.setGeometry(source.geometry());
}

void w_sortie_import_export_parametres(contexte_parametres contexte, direction_parametres direction) {
    if (contexte != contexte_parametres::init)
        return;
    // Lives until the function returns, so it covers every widget change below, also when an
    // exception cuts them short.
    const globales_generiques::changement_interne_en_cours interne;
    try {
        cl_w_sortie& locale = w_sortie_locale();
        cl_w_sortie& globale = w_sortie_globale();
        preferences::parametre_boolean(w_sortie_flottant_global, direction, section, QStringLiteral("f"),
                                       false);
        preferences::parametre_checkbox(*locale.cc_sortie()->cb_police_cb(), direction, section);
        // Zero stands for no stored size: on import, a width or height that is still zero or
        // negative leaves that dimension of the windows alone.
        std::int64_t largeur = 0;
        std::int64_t hauteur = 0;
        if (direction == direction_parametres::importe) {
            // Only the ordinary window's check box is tied to the preferences; the floating one
            // copies it on import so that both agree.
            globale.cc_sortie()->cb_police_cb()->setChecked(locale.cc_sortie()->cb_police_cb()->isChecked());
            preferences::parametre_integer(largeur, direction, section, QStringLiteral("w"));
            preferences::parametre_integer(hauteur, direction, section, QStringLiteral("h"));
            // A size beyond the window's limits is brought within them by the window itself.
            for (cl_w_sortie* w : {&locale, &globale}) {
                // The cap is applied on 64 bits before narrowing, so a stored 5000000000 becomes
                // 32000 instead of an arbitrary int.
                if (largeur > 0)
                    w->resize(int(std::min<std::int64_t>(largeur, 32000)), w->height());
                if (hauteur > 0)
                    w->resize(w->width(), int(std::min<std::int64_t>(hauteur, 32000)));
            }
        } else {
            // The height is stored in the create-one layout.
            largeur = locale.width();
            // In layout 8, a window 405 high is stored as 430, the same value as in layout 2, so
            // the file does not depend on the layout in use at export.
            hauteur = locale.height() + (w_sortie_onglet_courant == 8 ? difference_dispositions : 0);
            preferences::parametre_integer(largeur, direction, section, QStringLiteral("w"));
            preferences::parametre_integer(hauteur, direction, section, QStringLiteral("h"));
        }
    } catch (...) {
        // A failure stops here with a debug message; whatever was read or applied before it stays
        // in place.
        bibliotheque::msgdebug(QStringLiteral("Exception en w_sortie_import_export_parametres"), false);
    }
}

void w_sortie_dimensionne_dessine_sortie() {
    cl_w_sortie& locale = w_sortie_locale();
    cl_w_sortie& globale = w_sortie_globale();
    // Without a string to draw, the sizes go back to zero and the type to none, which further down
    // empties the fields and disables both canvases.
    if (dessin::chaine_cb_a_dessiner.isEmpty()) {
        dessin::sortie_hauteur = 0;
        dessin::sortie_largeur = 0;
        w_sortie_type_dessin_sortie = dessin_aucun;
    } else {
        const interface_creer_un& pane = sortie::creer_un();
        dessin::place_du_dessin = w_sortie_courante().canvas_cb()->size();
        // The barcode font is drawn only when the application really has it under its exact name:
        // Qt would otherwise draw the string in a substitute, at the wrong widths.
        if (locale.cc_sortie()->cb_police_cb()->isChecked())
            w_sortie_type_dessin_sortie =
                pane.police_courante_installee() && dessin::police_disponible(pane.police())
                    ? dessin_police_cb
                    : dessin_police_absente;
        else
            w_sortie_type_dessin_sortie = dessin_texte;
        // The type must be settled first, since the measuring receives it; the two sizes are
        // filled in by this call.
        dessin::dimensionne_sortie(w_sortie_type_dessin_sortie, dessin::sortie_hauteur,
                                   dessin::sortie_largeur);
    }
    // Millimetre sizes are given only for a drawing in the barcode font; for text, a missing font
    // or no drawing, the fields are blank and disabled.
    if (w_sortie_type_dessin_sortie == dessin_police_cb)
        remplit_champs(bibliotheque::str_format(dessin::calcule_hauteur_cb(), 1, QStringLiteral("=")),
                       bibliotheque::str_format(dessin::calcule_largeur_cb(), 1, QStringLiteral("=")), true);
    else
        remplit_champs(QString(), QString(), false);
    // update() only schedules the painting, which comes once control is back in the event loop, so
    // the picture prepared below is made before the canvas is repainted.
    w_sortie_courante().canvas_cb()->update();
    const bool dessine = w_sortie_type_dessin_sortie != dessin_aucun;
    globale.canvas_cb()->setEnabled(dessine);
    locale.canvas_cb()->setEnabled(dessine);
    if (dessine)
        dessin::prepare_picture();
}

void w_sortie_maj_depuis(mot_maj mot) {
    if (mot != mot_maj::police)
        return;
    w_sortie_adapte_mention_checkbox_police();
    // The redraw must follow the enabling: it disables the canvas again when there is nothing to
    // draw, whereas enabling last would leave an empty canvas active.
    w_sortie_interface_active(true, false);
    w_sortie_dimensionne_dessine_sortie();
}

void w_sortie_adapte_mention_checkbox_police() {
    cl_cc_sortie& locale = *w_sortie_locale().cc_sortie();
    cl_cc_sortie& globale = *w_sortie_globale().cc_sortie();
    QColor voulue = noir;
    if (locale.cb_police_cb()->isChecked() &&
        !polices_fonctions::t_noms_polices_actives().contains(sortie::creer_un().police()))
        voulue = rouge_fonce;
    // The label's colour serves as the record of the mention shown. Both windows change together,
    // so looking at the ordinary one is enough, and an unchanged state costs no new text or
    // layout.
    if (locale.label_police()->palette().color(QPalette::WindowText) == voulue)
        return;
    for (cl_cc_sortie* cc : {&locale, &globale}) {
        QPalette teintes = cc->label_police()->palette();
        teintes.setColor(QPalette::WindowText, voulue);
        cc->label_police()->setPalette(teintes);
    }
    for (cl_cc_sortie* cc : {&locale, &globale}) {
        cc->label_police()->setText(voulue == rouge_fonce ? texte_police_indisponible
                                                          : texte_police_disponible);
        cc->ajuste_legendes();
    }
}

bool w_sortie_cb_bleute() {
    return dessin::cb_selectionne;
}

void w_sortie_selectionner_cb() {
    sortie::creer_un().definir_tf_entree_sellength(0);
    if (QWidget* focalise = QApplication::focusWidget())
        focalise->clearFocus();
    dessin::cb_selectionne = true;
    cl_w_sortie& w = w_sortie_courante();
    // With no drawing type the whole computation is run, and it asks for the repaint itself;
    // otherwise the measures still hold and a repaint is enough to show the selection.
    if (w_sortie_type_dessin_sortie == dessin_aucun)
        w_sortie_dimensionne_dessine_sortie();
    else
        w.canvas_cb()->update();
    // The focus is given last because the computation above can enable or disable the canvas, and
    // Qt gives no focus to a disabled widget.
    w.canvas_cb()->setFocus(Qt::OtherFocusReason);
}

void w_sortie_deselectionner_cb() {
    if (!dessin::cb_selectionne)
        return;
    dessin::cb_selectionne = false;
    w_sortie_courante().canvas_cb()->update();
}

// Acts on the current window only; the other one keeps its state.
void w_sortie_interface_active(bool actif, bool attente) {
    cl_w_sortie& w = w_sortie_courante();
    w.cc_sortie()->interface_active(actif, attente);
    w.canvas_cb()->setEnabled(actif);
}

} // namespace veldarix::w_sorties_fonctions
