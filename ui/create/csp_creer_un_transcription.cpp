// The create-one pane's Coder button: the datum of the input field in use goes through the
// transcriber (for Code 128, in the forms the line-end option asks), and the font string goes to the
// output window, drawn and selected, and its details to the details window; an error is shown with
// its faulty character selected in the field.
#include "ui/create/csp_creer_un.hpp"

#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/champs_saisie.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/create/transcription_un.hpp"
#include "ui/file/jobs/transcription_champ.hpp"
#include "ui/output/dessin_code_barres.hpp"
#include "ui/output/w_details.hpp"
#include "ui/output/w_sorties_fonctions.hpp"
#include "ui/shell/services_volets.hpp"
#include "ui/shell/w_main.hpp"

#include <QCheckBox>
#include <QLineEdit>

namespace veldarix {

namespace {

namespace sf = w_sorties_fonctions;

} // namespace

QString csp_creer_un::tf_entree_text() const {
    if (tf_entree_ == tf_entree_mono || tf_entree_ == nullptr)
        return tf_entree_mono->text();
    return creer_un::fins_ligne_en_cr(ta_entree_multi->toPlainText());
}

void csp_creer_un::definir_tf_entree_text(const QString& texte) {
    if (tf_entree_ == tf_entree_mono || tf_entree_ == nullptr)
        tf_entree_mono->setText(texte);
    else
        ta_entree_multi->setPlainText(QString(texte).replace(u'\r', u'\n'));
}

std::int64_t csp_creer_un::tf_entree_selstart() const {
    return tf_entree_ == ta_entree_multi ? ta_entree_multi->selstart() : tf_entree_mono->selstart();
}

std::int64_t csp_creer_un::tf_entree_sellength() const {
    return tf_entree_ == ta_entree_multi ? ta_entree_multi->sellength() : tf_entree_mono->sellength();
}

void csp_creer_un::definir_tf_entree_selstart(std::int64_t debut) {
    if (tf_entree_ == ta_entree_multi)
        ta_entree_multi->definir_selection(debut, 0);
    else
        tf_entree_mono->definir_selection(debut, 0);
}

void csp_creer_un::definir_tf_entree_sellength(std::int64_t longueur) {
    if (tf_entree_ == ta_entree_multi)
        ta_entree_multi->definir_selection(ta_entree_multi->selstart(), longueur);
    else
        tf_entree_mono->definir_selection(tf_entree_mono->selstart(), longueur);
}

void csp_creer_un::transcrire(bool interactif) {
    const std::int64_t numero = transcription_partage::numero_codage_appli;
    w_alerte& alerte = w_alerte::instance();
    const QString donnee = tf_entree_text();
    if (donnee.isEmpty() && interactif &&
        !alerte.proposition_ok_annuler(creer_un::question_code_barres_vierge, true,
                                       QStringLiteral("cb_vierge")))
        return;

    classe_objet_transcripteur transcripteur;
    transcripteur.initie_selon_saisies_operateur();
    transcripteur.init_erreur_si_vierge = false;
    const shell::volet_objectif_options* options = volet_options();
    creer_un::plan_transcription plan = creer_un::plan_de_transcription(
        numero, donnee, options ? options->popup_fins_ligne_etiquette() : QString());
    if (plan.texte_champ) {
        definir_tf_entree_text(*plan.texte_champ);
        plan.essais = {tf_entree_text()};
    }
    bool reussi = false;
    texte datum;
    for (const QString& essai : plan.essais) {
        vers_texte(essai, datum);
        reussi = transcripteur.transcrit(datum);
        if (!reussi)
            break;
    }
    if (plan.texte_champ && interactif)
        alerte.message(creer_un::notice_fins_ligne_supprimees, QStringLiteral("suppression_eol"));

    if (!reussi) {
        maj_interface_raz_transcription();
        alerte.message(vers_qstring(transcripteur.retour_chaine_resultat));
        if (tf_entree_)
            tf_entree_->setFocus(Qt::OtherFocusReason);
        if (transcripteur.retour_emplacement_erreur > 0) {
            definir_tf_entree_selstart(transcripteur.retour_emplacement_erreur - 1);
            definir_tf_entree_sellength(1);
        }
        return;
    }
    dessin_code_barres::chaine_cb_a_dessiner = vers_qstring(transcripteur.retour_chaine_resultat);
    w_details& details = w_details::instance();
    details.tf_checksum()->setText(vers_qstring(transcripteur.retour_chaine_checksum));
    details.tf_reel()->setText(vers_qstring(transcripteur.retour_chaine_reelle));
    details.tf_legende()->setText(vers_qstring(transcripteur.retour_chaine_legende));
    for (QLineEdit* champ : {details.tf_checksum(), details.tf_reel(), details.tf_legende()})
        champ->setEnabled(true);
    sf::w_sortie_dimensionne_dessine_sortie();
    // While the result is selected, the keyboard of the main window is on none of its controls. The
    // window takes it itself first: given the keyboard back (after the notice below) with no focus of its
    // own, a window hands it to its first control, a link that Space follows.
    const auto clavier_au_resultat = [] {
        if (shell::w_main* w = shell::w_main::courante())
            w->setFocus(Qt::OtherFocusReason);
        sf::w_sortie_selectionner_cb();
    };
    clavier_au_resultat();

    if (numero != 7 || !interactif)
        return;
    const bool controle = transcription_partage::options_1D().cb_controle();
    if (const auto notice = creer_un::notice_zero_ajoute_2de5(numero, tf_entree_text().size(), controle)) {
        if (details.isVisible()) {
            alerte.message(*notice, QStringLiteral("0E25"));
        } else if (alerte.proposition_multi_boutons(*notice, QStringLiteral("OK"),
                                                    QStringLiteral("Voir détails"), QString(),
                                                    QStringLiteral("0E25")) == u"Voir détails") {
            details.montrer();
            cb_details->setChecked(true);
        }
    }
    clavier_au_resultat();
}

} // namespace veldarix
