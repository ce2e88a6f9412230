// The create-one pane's sizing: the size and height arrows, the legend, target software and
// resolution choices run the widget-free sizing, ask the operator what it asks, keep its state and
// show it (X dimension, size class, size factor, body, prescription), then name the current font,
// installing or removing fonts as the automatic font policies say, and redraw the output window.
#include "ui/create/csp_creer_un.hpp"

#include "foundation/globales_generiques.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/fleches_haut_bas.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/popup_resolution.hpp"
#include "ui/common/roue_progression.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/create/affichage_taille.hpp"
#include "ui/create/dimensionnement_lineaire.hpp"
#include "ui/create/echelles_hauteurs.hpp"
#include "ui/create/tables_codage.hpp"
#include "ui/fonts/regles/police_courante.hpp"
#include "ui/output/cl_cc_sortie.hpp"
#include "ui/output/cl_w_sortie.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/w_main.hpp"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace veldarix {

namespace {

namespace sf = w_sorties_fonctions;
using namespace creer_un;

// Turns a question from the sizing into yes or no. The OK/cancel answer is passed on as it is,
// while the layout software question counts as accepted for whatever label comes back other than
// "Annuler", so the compared literal must stay identical to the button label.
bool demande_operateur(const question_taille& question) {
    w_alerte& alerte = w_alerte::instance();
    switch (question.sorte) {
    case question_taille::nature::accord_x:
        return alerte.proposition_ok_annuler(question.texte, true, QStringLiteral("x_out"));
    case question_taille::nature::essayer_pao:
        return alerte.proposition_multi_boutons(question.texte,
                                                QStringLiteral("Essayer avec un logiciel de PAO"),
                                                QStringLiteral("Annuler"), QString()) != u"Annuler";
    }
    return false;
}

} // namespace

// Read afresh from the controls on each call, so a popup changed by code, as applique does,
// already counts in the next call.
contexte_taille csp_creer_un::contexte() const {
    contexte_taille c;
    c.numero_codage = transcription_partage::numero_codage_appli;
    c.gs1_en_c128 = gs1_en_c128();
    // A Qt combo box with no selection has index -1; this line and the clamp below bring it to 0.
    c.ligne_legende = std::max(0, popup_legende->currentIndex());
    c.logiciel = static_cast<logiciel_impression>(std::clamp(popup_logiciel->currentIndex(), 0, 2));
    // The sizing divides by this value, so zero or less must not replace the resolution that
    // contexte_taille starts with.
    if (popup_resolution_->valeur > 0)
        c.resolution.points_par_pouce = popup_resolution_->valeur;
    c.unite = popup_unite_largeur_x->currentIndex() == 1 ? unite_largeur_x::mil : unite_largeur_x::mm;
    return c;
}

// etat_ is written only after jusqu_a_decision has returned, so the lambdas that read *etat_ size
// from the state before the request, however often they are called. The result tells the caller
// whether the choice stands or must be undone.
bool csp_creer_un::applique(const std::function<issue_taille(const reponses_taille&)>& taille) {
    const issue_taille issue = jusqu_a_decision(taille, demande_operateur);
    *etat_ = issue.etat;
    // Has to come before affichage_courant, whose context reads this popup. The guard makes
    // popup_logiciel_Change skip its own sizing.
    if (issue.passe_en_pao) {
        const globales_generiques::changement_interne_en_cours interne;
        popup_logiciel->setCurrentIndex(static_cast<int>(logiciel_impression::graphique_ou_pao));
    }
    if (issue.message)
        w_alerte::instance().message(issue.message->texte, issue.message->clef, issue.message->nb_bips);
    for (std::int64_t i = 0; i < issue.nb_bips; ++i)
        QApplication::beep();
    if (!issue.largeur_x_a_afficher && !issue.a_reafficher)
        return issue.resultat;
    // Every field shows the same sizing: its texts are composed once.
    const affichage_taille a = affichage_courant();
    // The factor is written before the body because affiche_corps recomposes the prescription from
    // the text of both fields.
    if (issue.largeur_x_a_afficher)
        affiche_largeur_x_et_facteur(a);
    if (issue.a_reafficher) {
        affiche_corps(a);
        affiche_charge_police_courante(a);
        redessine_sortie();
    }
    return issue.resultat;
}

bool csp_creer_un::maj_dimensionnement(mot_taille mot) {
    return applique([this, mot](const reponses_taille& r) {
        return creer_un::maj_dimensionnement(*etat_, contexte(), mot, r);
    });
}

// mot is an index into mots and must be 0 to 3; popup_legende_Change passes 2 for no legend and 3
// for a legend.
void csp_creer_un::change_hauteur(int mot) {
    static constexpr mot_hauteur mots[] = {mot_hauteur::plus, mot_hauteur::moins, mot_hauteur::sans_legende,
                                           mot_hauteur::avec_legende};
    applique([this, m = mots[mot]](const reponses_taille& r) {
        return creer_un::change_hauteur(*etat_, contexte(), m, r);
    });
}

affichage_taille csp_creer_un::affichage_courant() const {
    return affichage(*etat_, contexte());
}

void csp_creer_un::affiche_largeur_x_et_facteur(const affichage_taille& a) {
    tf_largeur_x->setText(a.largeur_x);
    // A missing class or factor leaves the previous text in its field.
    if (a.classe)
        label_sc->setText(*a.classe);
    label_largeur_x->setVisible(!a.hors_standard);
    label_largeur_x_hors_standard->setVisible(a.hors_standard);
    if (a.facteur)
        tf_facteur->setText(*a.facteur);
}

void csp_creer_un::affiche_corps(const affichage_taille& a) {
    tf_corps->setText(a.corps);
    affiche_prescription();
}

void csp_creer_un::affiche_prescription() {
    // The fields, not the sizing: a font change that was refused or is still pending leaves the Police
    // field on the font in use, and the advice must name that one.
    label_prescriptions->setText(
        prescription(contexte(), tf_facteur->text(), tf_police_->text(), tf_corps->text()));
}

// Compares the font name the sizing wants with the one shown, then takes one of three ways:
// nothing to do, a new name that needs no font work, or a plan to execute while the interface is
// disabled.
void csp_creer_un::affiche_charge_police_courante(const affichage_taille& a) {
    const QString& nom = a.police;
    const volet_polices_auto* volet = volet_polices();
    const polices_auto::plan_police_courante plan = polices_auto::planifie_police_courante(
        {nom, tf_police_->text(), police_courante_installee_,
         w_sortie_locale().cc_sortie()->cb_police_cb()->isChecked()},
        volet ? volet->politiques() : polices_auto::politiques_polices{});
    if (plan.inchangee)
        return;
    // The name goes in first, since the prescription reads it back from the field.
    tf_police_->setText(nom);
    affiche_prescription();
    // With no font to install or remove, no closing update word will come from the engine, so the
    // output window is updated from here.
    if (!plan.travail()) {
        police_courante_installee_ = plan.trouvee;
        sf::w_sortie_maj_depuis(mot_maj::police);
        return;
    }
    // The panel is centred on the arrows in use: with their top at 200, a button height of 40 and
    // a panel height of 30, it lands at y = 205.
    const std::int64_t numero = transcription_partage::numero_codage_appli;
    const QWidget* fleches = numero == 12 || numero == 13 ? bt_grandeur : bt_hauteur;
    const QPoint haut = fleches->mapTo(this, QPoint(0, 0));
    pw_police_w_main->move(
        pw_police_w_main->x(),
        static_cast<int>(haut.y() + (bt_hauteur->height() - pw_police_w_main->height()) / 2.0));
    pw_police_w_main->show();
    pw_police_w_main->raise();
    // Both windows are disabled before the plan runs, because the end of its orders enables them
    // again; disabling them afterwards could lock the pane for good.
    definir_interface_active(false);
    sf::w_sortie_interface_active(false, false);
    // The engine ends every order with the update word "police", which gives the pane back.
    polices_auto::execute_plan_police_courante(plan);
}

void csp_creer_un::alerte_resolution_prefere_pao() {
    if (const auto message = creer_un::alerte_resolution_prefere_pao(
            transcription_partage::numero_codage_appli, contexte().resolution))
        w_alerte::instance().message(message->texte, message->clef, message->nb_bips);
}

void csp_creer_un::redessine_sortie() {
    sf::w_sortie_dimensionne_dessine_sortie();
}

// ---- The handlers that decide ----

void csp_creer_un::popup_legende_Change() {
    if (globales_generiques::Changement_interne > 0)
        return;
    const std::int64_t avant = etat_->indice_legende;
    // Stored before the switch because change_hauteur sizes from *etat_; the old index survives in
    // avant for the comparison.
    etat_->indice_legende = popup_legende->currentIndex();
    switch (suite_du_choix_de_legende(avant, etat_->indice_legende)) {
    case suite_legende::sans_legende:
        change_hauteur(2);
        break;
    case suite_legende::avec_legende:
        change_hauteur(3);
        break;
    // The legend choice calls for another font but no new size, so the sizing is not run.
    case suite_legende::recharge_police:
        affiche_charge_police_courante(affichage_courant());
        redessine_sortie();
        break;
    }
}

void csp_creer_un::popup_logiciel_Change() {
    if (globales_generiques::Changement_interne == 0) {
        // Layout software takes fractional bodies, so the current size stays valid and only its
        // display is refreshed.
        if (contexte().logiciel == logiciel_impression::graphique_ou_pao) {
            affiche_corps(affichage_courant());
        } else if (!maj_dimensionnement(mot_taille::entier)) {
            // The sizing was refused: the previous choice comes back, under the guard so that
            // restoring it does not start another sizing.
            const globales_generiques::changement_interne_en_cours interne;
            popup_logiciel->setCurrentIndex(static_cast<int>(memo_indice_logiciel_));
        } else {
            alerte_resolution_prefere_pao();
        }
    }
    redessine_sortie();
    // Outside the guarded part, so a choice set by code is also remembered as the one to return
    // to.
    memo_indice_logiciel_ = popup_logiciel->currentIndex();
}

void csp_creer_un::popup_resolution_Change() {
    if (globales_generiques::Changement_interne > 0)
        return;
    // The popup already holds the new resolution, which is how contexte() sees it; a refusal
    // therefore has to take the choice back.
    if (maj_dimensionnement(mot_taille::resolution)) {
        // The software is read again after the sizing, which may have switched it to layout
        // software.
        if (contexte().logiciel != logiciel_impression::graphique_ou_pao)
            alerte_resolution_prefere_pao();
    } else {
        popup_resolution_->annule_changement();
    }
    redessine_sortie();
    if (shell::w_main* w = shell::w_main::courante())
        w->activateWindow();
}

// Runs no sizing of its own, unlike the other popup handlers here: the popup's word goes to
// maj_depuis_mot.
void csp_creer_un::popup_ean128_Change() {
    if (globales_generiques::Changement_interne > 0)
        return;
    maj_depuis_mot(QStringLiteral("popup_ean128"));
    if (shell::w_main* w = shell::w_main::courante())
        w->maj_formation(QStringLiteral("="));
}

} // namespace veldarix
