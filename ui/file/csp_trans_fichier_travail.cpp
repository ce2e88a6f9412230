// How the file transcription pane starts its work (the button, a dropped file, the preview window), follows
// it at each firing of its gauge, stops it ("Annuler", the quit) and ends it. The work runs on the gauge's
// thread from parameters taken here when it starts, so nothing the user changes meanwhile reaches it.
#include "ui/file/csp_trans_fichier.hpp"

#include "foundation/interface_messages.hpp"
#include "foundation/widgets/dialogues_fichiers.hpp"
#include "transcription/transcription_partage.hpp"
#include "ui/common/case_enregistrable.hpp"
#include "ui/common/champs_numeriques.hpp"
#include "ui/common/jauge_thread.hpp"
#include "ui/common/popup_enregistrable.hpp"
#include "ui/common/types_fichiers.hpp"
#include "ui/common/w_alerte.hpp"
#include "ui/file/jobs/fichier_resultat.hpp"
#include "ui/file/jobs/menus_trans_fichier.hpp"
#include "ui/file/jobs/options_sortie.hpp"
#include "ui/file/jobs/rapport_fichier.hpp"
#include "ui/shell/w_main.hpp"

#include <algorithm>

namespace veldarix {

namespace {

template <class Table> std::int64_t code_ligne(const Table& table, int ligne) {
    return table[static_cast<std::size_t>(std::clamp<int>(ligne, 0, static_cast<int>(table.size()) - 1))]
        .code;
}

} // namespace

bool csp_trans_fichier::verifie_prepare_saisies() {
    const verification_colonnes verification = veldarix::verifie_prepare_saisies(
        code_ligne(menus_trans_fichier::delimiteurs_entree(), popup_delimiteur_origine_->currentIndex()),
        tf_numero_colonne_->text(),
        popup_transcription_->currentIndex() == menus_trans_fichier::ligne_ajouter_colonne, colonnes_choisies,
        csp_partage_deux::details());
    if (!verification.colonnes) {
        w_alerte::instance().message(verification.message);
        return false;
    }
    colonnes_ = *verification.colonnes;
    return true;
}

void csp_trans_fichier::bt_transcrire_Action() {
    if (!verifie_prepare_saisies())
        return;
    const QString fichier = bibliotheque::get_read_fichier(
        shell::w_main::courante(), std::nullopt, QStringLiteral("lecture"),
        QStringLiteral(u"Choisissez un fichier de données à transcrire\u00A0!"));
    if (!fichier.isEmpty())
        demarre(fichier);
}

void csp_trans_fichier::drop_fichier(const QString& chemin) {
    // While work runs (this pane's, or the other file pane's) the pane is locked: a dropped file would
    // otherwise restart the worker in the middle of its file.
    if (!interface_active())
        return;
    if (verifie_prepare_saisies())
        demarre(chemin);
}

void csp_trans_fichier::demarre(const QString& fichier) {
    fi_lecture_trans_ = fichier;
    nb_lignes_a_transcrire_ = toutes_les_lignes;
    quantite_restreinte_ = false;
    if (cb_previsualiser_->isChecked())
        lancer_previsualisation();
    else
        lancer_transcription();
}

// ---- The preview ----

void csp_trans_fichier::lancer_previsualisation() {
    // A file that cannot be read shows nothing.
    if (!previsu_.ouvre({fi_lecture_trans_, popup_codage_origine_->currentText(),
                         code_ligne(menus_trans_fichier::delimiteurs_entree(),
                                    popup_delimiteur_origine_->currentIndex())}))
        return;
    w_previsu_->montrer(colonnes_.index_colonne_a_coder);
    verifie_codage_entree(previsu_.encodage_lu());
    stade_ = stade_fichier::previsualisation;
    definir_interface_active(false);
    jt_transcrire_->Run = [this] { previsu_.execute(); };
    jt_transcrire_->commencer();
}

// Every row read reaches the grid before the end is handled: the rows are taken first.
void csp_trans_fichier::previsu_timer() {
    lignes_previsu lignes;
    previsu_.preleve(lignes);
    w_previsu_->ajouter_lignes(std::move(lignes));
    if (!jt_transcrire_->tir_final())
        return;
    switch (previsu_.fin()) {
    case fin_previsu::ecourtee:
    case fin_previsu::complete:
        // The gauge stays and the panes stay locked while the window offers its choices.
        stade_ = stade_fichier::previsu_offerte;
        quantite_restreinte_ = previsu_.quantite_restreinte();
        w_previsu_->terminer_importation(previsu_.nb_colonnes(), jt_transcrire_->pourcentage());
        break;
    default:
        w_previsu_->cacher_vider();
        fin_de_travail();
        break;
    }
}

void csp_trans_fichier::previsu_ecourter() {
    previsu_.ecourter();
}

void csp_trans_fichier::previsu_annuler() {
    previsu_.annuler();
}

void csp_trans_fichier::transcrire_depuis_previsu(std::int64_t nb_lignes, bool quantite_restreinte) {
    nb_lignes_a_transcrire_ = nb_lignes;
    quantite_restreinte_ = quantite_restreinte;
    lancer_transcription();
}

void csp_trans_fichier::previsu_abandonnee() {
    fin_de_travail();
}

// ---- The transcription ----

QString csp_trans_fichier::choisir_verifier_ecriture() {
    const type_fichier type = file_table_type::filetype_table(
        code_ligne(options_sortie::delimiteurs(), sortie_->popup_delimiteur_final->currentIndex()));
    return bibliotheque::get_save_fichier(
        shell::w_main::courante(), bibliotheque::type_fichier{type.nom, type.extensions},
        QStringLiteral("ecriture"), fichier_resultat::nom_propose_transcription(fi_lecture_trans_));
}

void csp_trans_fichier::lancer_transcription() {
    parametres_transcription p;
    p.fichier_sortie = choisir_verifier_ecriture();
    if (!p.fichier_sortie.isEmpty()) {
        p.fichier_entree = fi_lecture_trans_;
        p.codage_entree = popup_codage_origine_->currentText();
        p.delimiteur_entree =
            code_ligne(menus_trans_fichier::delimiteurs_entree(), popup_delimiteur_origine_->currentIndex());
        p.colonnes = colonnes_;
        p.erreur_sur_vierge = cb_erreur_sur_vierge_->isChecked();
        p.nb_lignes_a_transcrire = nb_lignes_a_transcrire_;
        p.quantite_restreinte = quantite_restreinte_;
        p.sortie = sortie_->options();
        p.type_mots_symbologie = transcription_partage::affecte_type_mots_symbologie(p.sortie.delimiteur);
        p.arret_sur_erreur = cb_arret_sur_erreur_->isChecked();
        // The symbology and options as they stand now; the job never reads the panes.
        p.transcripteur->initie_selon_saisies_operateur();
        if (const QString refus = travail_.ouvre(std::move(p)); !refus.isEmpty()) {
            w_alerte::instance().message(refus);
        } else {
            if (const QString lu = travail_.encodage_lu(); !lu.isEmpty())
                verifie_codage_entree(lu);
            stade_ = stade_fichier::transcription;
            definir_interface_active(false);
            jt_transcrire_->Run = [this] { travail_.execute(); };
            jt_transcrire_->commencer();
            return;
        }
    }
    // No output file: nothing starts, and a preview waiting for it goes.
    if (stade_ != stade_fichier::inactif)
        w_previsu_->cacher_vider();
    fin_de_travail();
}

void csp_trans_fichier::transcription_timer() {
    // The report was shown by the job; the last firing gives the pane back.
    if (jt_transcrire_->tir_final())
        fin_de_travail();
}

void csp_trans_fichier::verifie_codage_entree(const QString& encodage) {
    const std::optional<int> ligne = codage_entree_corrige(menus_trans_fichier::codages_entree(),
                                                           popup_codage_origine_->currentText(), encodage);
    if (!ligne)
        return;
    if (*ligne >= 0)
        popup_codage_origine_->setCurrentIndex(*ligne);
    w_alerte::instance().message(texte_codage_corrige);
}

// ---- Following and stopping ----

void csp_trans_fichier::jt_transcrire_Timer() {
    switch (stade_) {
    case stade_fichier::previsualisation:
        previsu_timer();
        break;
    case stade_fichier::transcription:
        transcription_timer();
        break;
    case stade_fichier::inactif:
    case stade_fichier::previsu_offerte:
        break;
    }
}

void csp_trans_fichier::fin_de_travail() {
    stade_ = stade_fichier::inactif;
    jt_transcrire_->terminer();
    definir_interface_active(true);
}

void csp_trans_fichier::bt_annuler_Action() {
    switch (stade_) {
    case stade_fichier::previsualisation:
        // The rows read so far are offered, as with "Arrêter l'importation".
        previsu_ecourter();
        break;
    case stade_fichier::previsu_offerte:
        w_previsu_->cacher_vider();
        fin_de_travail();
        break;
    case stade_fichier::transcription:
        jt_transcrire_->arret_premature_demande = true;
        break;
    case stade_fichier::inactif:
        break;
    }
}

bool csp_trans_fichier::quitter() {
    travail_fichier* en_cours = nullptr;
    QString situation;
    if (stade_ == stade_fichier::previsualisation) {
        en_cours = &previsu_;
        situation = csp_partage_un::situation_previsualisation;
    } else if (stade_ == stade_fichier::transcription) {
        en_cours = &travail_;
        situation = csp_partage_un::situation_transcription;
    }
    if (en_cours == nullptr)
        return true;
    if (!csp_partage_un::quitter_thread(messages(), situation))
        return false;
    // The worker stops after the record in hand, any question it waits on is answered, it shows nothing
    // more, and its result file is closed whole before the program goes on quitting.
    en_cours->arreter_pour_quitter();
    stade_ = stade_fichier::inactif;
    jt_transcrire_->terminer();
    return true;
}

} // namespace veldarix
