// How the pane of incremented barcodes starts its job (the checks with the trial of the first and last
// lines, the result file, the snapshot the job works from), follows it at each firing of its gauge, stops
// it ("Annuler", the quit) and ends it, putting the memorised next value into the variable field.
#include "ui/increment/csp_creer_fichier.hpp"

#include "foundation/interface_messages.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/file/jobs/fichier_resultat.hpp"
#include "ui/file/jobs/rapport_fichier.hpp"
#include "ui/shell/w_main.hpp"

#include <QLineEdit>
#include <QPushButton>

namespace veldarix {

saisies_creation csp_creer_fichier::saisies() const {
    return {tf_gauche_->text(),    tf_variable_->text(),  tf_droite_->text(),
            tf_increment_->text(), tf_nb_lignes_->text(), cb_memoriser_derniere_valeur_->isChecked()};
}

void csp_creer_fichier::bt_creer_Action() {
    if (verifie_prepare_saisies())
        lancer_action();
}

// The symbology and options of this moment serve the trials and then the whole job.
bool csp_creer_fichier::verifie_prepare_saisies() {
    objet_transcripteur_ = std::make_unique<classe_objet_transcripteur>();
    objet_transcripteur_->initie_selon_saisies_operateur();
    auto verdict = veldarix::verifie_prepare_saisies(saisies(), *objet_transcripteur_,
                                                     sortie_->colonnes_choisies, csp_partage_deux::details());
    if (auto* preparation = std::get_if<preparation_creation>(&verdict)) {
        preparation_ = std::move(*preparation);
        return true;
    }
    const refus_creation& refus = std::get<refus_creation>(verdict);
    w_alerte::instance().message(refus.message);
    QLineEdit* champ = nullptr;
    switch (refus.champ) {
    case champ_creation::tf_variable:
        champ = tf_variable_;
        break;
    case champ_creation::tf_increment:
        champ = tf_increment_;
        break;
    case champ_creation::tf_nb_lignes:
        champ = tf_nb_lignes_;
        break;
    case champ_creation::tf_tout_premier:
        champ = tf_tout_premier_;
        break;
    case champ_creation::tf_tout_dernier:
        champ = tf_tout_dernier_;
        break;
    }
    champ->setFocus();
    switch (refus.selection) {
    case selection_creation::aucune:
        break;
    case selection_creation::jusqua_la_fin:
        champ->setSelection(champ->cursorPosition(),
                            static_cast<int>(champ->text().size()) - champ->cursorPosition());
        break;
    case selection_creation::caractere:
        champ->setSelection(static_cast<int>(refus.position), 1);
        break;
    case selection_creation::tout:
        champ->selectAll();
        break;
    }
    return false;
}

QString csp_creer_fichier::choisir_verifier_ecriture() {
    const type_fichier type = file_table_type::filetype_table(sortie_->options().delimiteur);
    return bibliotheque::get_save_fichier(shell::w_main::courante(),
                                          bibliotheque::type_fichier{type.nom, type.extensions},
                                          QStringLiteral("ecriture"), fichier_resultat::nom_propose_creation);
}

void csp_creer_fichier::lancer_action() {
    parametres_creation p;
    p.fichier_sortie = choisir_verifier_ecriture();
    if (p.fichier_sortie.isEmpty())
        return;
    definir_interface_active(false);
    p.sortie = sortie_->options();
    p.type_mots_symbologie = transcription_partage::affecte_type_mots_symbologie(p.sortie.delimiteur);
    p.arret_sur_erreur = cb_arret_sur_erreur_->isChecked();
    p.transcripteur = std::move(objet_transcripteur_);
    p.preparation = preparation_;
    p.memoriser_derniere_valeur = cb_memoriser_derniere_valeur_->isChecked();
    travail_.ouvre(std::move(p));
    stade_ = enum_stade_creer::en_cours;
    jt_creer_->Run = [this] { travail_.execute(); };
    jt_creer_->commencer();
}

// The job showed its report and asked its question; the last firing gives the pane back, with the next
// start value when it was memorised (the field checks it as if it were typed, and shows the new data).
void csp_creer_fichier::jt_creer_Timer() {
    if (stade_ == enum_stade_creer::inactif)
        return;
    if (travail_.fini())
        stade_ = enum_stade_creer::termine;
    if (!jt_creer_->tir_final())
        return;
    if (const QString& valeur = travail_.bilan().valeur_variable_finale; !valeur.isEmpty())
        tf_variable_->setText(valeur);
    stade_ = enum_stade_creer::inactif;
    jt_creer_->terminer();
    definir_interface_active(true);
}

void csp_creer_fichier::bt_annuler_Action() {
    if (stade_ == enum_stade_creer::en_cours)
        jt_creer_->arret_premature_demande = true;
}

bool csp_creer_fichier::quitter() {
    if (stade_ == enum_stade_creer::inactif)
        return true;
    if (!csp_partage_un::quitter_thread(messages(), csp_partage_un::situation_creation))
        return false;
    // The worker stops after the line in hand, any question it waits on is answered, it shows nothing
    // more, and the file is closed whole before the program goes on quitting. The next value goes into
    // the field before the settings are saved, so that no serial number is given twice.
    travail_.arreter_pour_quitter();
    if (const QString valeur = travail_.valeur_a_memoriser_en_quittant(messages()); !valeur.isEmpty())
        tf_variable_->setText(valeur);
    stade_ = enum_stade_creer::inactif;
    jt_creer_->terminer();
    // A later pane may still refuse the quit: this one is usable again.
    definir_interface_active(true);
    return true;
}

} // namespace veldarix
