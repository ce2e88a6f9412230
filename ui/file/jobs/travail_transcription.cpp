#include "ui/file/jobs/travail_transcription.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/file/jobs/fichier_resultat.hpp"
#include "ui/file/jobs/messages_travaux.hpp"
#include "ui/file/jobs/transcription_champ.hpp"

namespace veldarix {

namespace {

// What happened to one record.
enum class issue { correcte, erreur_transcription, erreur_guillemets, vierge, colonnes_insuffisantes };

QString question_transcription(const QString& erreur, std::int64_t colonne, std::int64_t ligne) {
    return travail_transcription::rapport_initie() + erreur + bibliotheque::eol(1) +
           QStringLiteral("dans le ") + QString::number(colonne) +
           messages_travaux::suffixe_masculin(colonne) + QStringLiteral(" enregistrement de la ") +
           QString::number(ligne) + messages_travaux::suffixe_feminin(ligne) +
           QStringLiteral(" ligne du fichier !");
}

QString question_guillemets(std::int64_t position, std::int64_t ligne) {
    return travail_transcription::rapport_initie() +
           QStringLiteral(u"Erreur : guillemets nécessaires dans le ") + QString::number(position) +
           messages_travaux::suffixe_masculin(position) + QStringLiteral(" enregistrement de la ") +
           QString::number(ligne) + messages_travaux::suffixe_feminin(ligne) +
           QStringLiteral(" ligne du fichier !");
}

} // namespace

QString travail_transcription::rapport_initie() {
    return csp_partage_un::titre_transcription + bibliotheque::eol(2);
}

QString travail_transcription::ouvre(parametres_transcription parametres) {
    if (auto refus = fichier_resultat::refus_sortie(parametres.fichier_entree, parametres.fichier_sortie))
        return *refus;
    recommence();
    p_ = std::move(parametres);
    types_ajoutes_.clear();
    csp_partage_deux::ajoute_types(p_.colonnes.ajoutees, types_ajoutes_, p_.type_mots_symbologie);
    bilan_ = {};
    lecteur_ = std::make_unique<ArrayInputStream>(p_.fichier_entree, p_.codage_entree, p_.delimiteur_entree,
                                                  p_.sortie.delimiteur, [this](const QString& question) {
                                                      jauge_.affiche_annuler_poursuivre(question);
                                                      return jauge_.reponse();
                                                  });
    p_.transcripteur->init_erreur_si_vierge = p_.erreur_sur_vierge;
    p_.transcripteur->init_erreurs_simplifiees = true;
    ecrivain_ = std::make_unique<ArrayOutputStream>(p_.fichier_sortie, p_.sortie.codage, p_.sortie.delimiteur,
                                                    p_.sortie.fin_ligne, p_.sortie.protection);
    return {};
}

QString travail_transcription::encodage_lu() const {
    return lecteur_ ? lecteur_->Encoding() : QString();
}

void travail_transcription::deroule() {
    const colonnes_transcription& col = p_.colonnes;
    const auto a_coder = static_cast<std::size_t>(col.index_colonne_a_coder);
    classe_objet_transcripteur& t = *p_.transcripteur;
    csp_partage_un::comptes_fichier& c = bilan_.comptes;
    // The whole file progresses by its bytes read, a part of it by its records.
    jauge_.maximum = p_.nb_lignes_a_transcrire == toutes_les_lignes ? 100 : p_.nb_lignes_a_transcrire;
    ArrayInputStream& lecteur = *lecteur_;
    std::int64_t lus = 0;
    while (!jauge_.arret_premature_demande && lus < p_.nb_lignes_a_transcrire && !lecteur.eof() &&
           !lecteur.erreur() && !ecrivain_->erreur() && !bilan_.arret_operateur) {
        lecteur.ReadArray_Transcription(champs_);
        // A failed read gives an empty record that is not in the file; a record cut short by the user at
        // the long-record question is not written either: the job ends with the records before it.
        if (lecteur.erreur() || lecteur.arret_operateur())
            break;
        ++lus;
        const auto& types = lecteur.Types_mots(); // one per field at least
        issue resultat = issue::correcte;
        std::int64_t position = 0;
        if (champs_.empty() && a_coder == 0 && p_.erreur_sur_vierge)
            champs_.emplace_back(); // a blank record is then an empty datum, which the transcriber refuses
        if (a_coder < champs_.size()) {
            vers_texte(champs_[a_coder], lecteur.encodage_octets(), donnee_, dechiffre_);
            if (!t.transcrit(donnee_)) {
                resultat = issue::erreur_transcription;
                // The record is written whatever the answer.
                if (p_.arret_sur_erreur &&
                    !poursuivre(question_transcription(vers_qstring(t.retour_chaine_resultat),
                                                       col.index_colonne_a_coder + 1, lus)))
                    bilan_.arret_operateur = true;
            }
            const std::int64_t refuse = ecrit_transcrit(types);
            if (!bilan_.arret_operateur)
                position = refuse;
        } else if (champs_.empty()) {
            ecrivain_->WriteFinLigne();
            resultat = issue::vierge;
        } else {
            resultat = issue::colonnes_insuffisantes;
            ecrivain_->commence_enregistrement();
            ecrit_lus(0, champs_.size(), types);
            position = ecrivain_->termine_enregistrement();
        }
        if (position > 0) {
            if (p_.arret_sur_erreur && !poursuivre(question_guillemets(position, lus)))
                bilan_.arret_operateur = true;
            resultat = issue::erreur_guillemets;
        }
        switch (resultat) {
        case issue::correcte:
            ++c.nb_correctes;
            break;
        case issue::erreur_transcription:
            ++c.nb_erreurs_transcription;
            break;
        case issue::erreur_guillemets:
            ++c.nb_erreurs_guillemets;
            break;
        case issue::vierge:
            ++c.nb_vierges;
            break;
        case issue::colonnes_insuffisantes:
            ++c.nb_colonnes_insuffisantes;
            break;
        }
        progresse(p_.nb_lignes_a_transcrire == toutes_les_lignes ? lecteur.Percent() : lus);
    }
    c.nb_lignes = lus;
    termine();
}

// The fields read from debut to fin, as they were read.
void travail_transcription::ecrit_lus(std::size_t debut, std::size_t fin,
                                      const std::vector<ArrayPartageStream::type_mot>& types) {
    ecrivain_->ajoute_champs(std::span(champs_).subspan(debut, fin - debut), lecteur_->encodage_octets(),
                             types.data() + debut);
}

// Writes the record with its results: the fields before the result, the result (after the transcribed
// field, or in its place), the extra columns, then the fields that followed the transcribed one. Returns
// what the writer gives.
std::int64_t travail_transcription::ecrit_transcrit(const std::vector<ArrayPartageStream::type_mot>& types) {
    const colonnes_transcription& col = p_.colonnes;
    const classe_objet_transcripteur& t = *p_.transcripteur;
    ArrayOutputStream& ecrivain = *ecrivain_;
    ecrivain.commence_enregistrement();
    ecrit_lus(0, static_cast<std::size_t>(col.index_colonne_codee), types);
    ecrivain.ajoute_champ(std::u32string_view(t.retour_chaine_resultat), p_.type_mots_symbologie);
    const auto textes = csp_partage_deux::textes_des_colonnes(col.ajoutees, t);
    for (std::size_t i = 0; i < textes.size() && textes[i] != nullptr; ++i)
        ecrivain.ajoute_champ(std::u32string_view(*textes[i]), types_ajoutes_[i]);
    ecrit_lus(static_cast<std::size_t>(col.index_colonne_a_coder) + 1, champs_.size(), types);
    return ecrivain.termine_enregistrement();
}

bool travail_transcription::poursuivre(const QString& question) {
    jauge_.affiche_annuler_poursuivre(question);
    return jauge_.reponse() == QLatin1String("Poursuivre");
}

void travail_transcription::termine() {
    const bool erreur_lecture = lecteur_->erreur();
    // After a failure the records written so far do not replace the file chosen.
    if (!erreur_lecture && !ecrivain_->erreur()) {
        ecrivain_->Close(p_.permissions);
        bilan_.sortie_en_place = !ecrivain_->erreur();
    }
    if (!erreur_lecture)
        lecteur_->Close();
    if (erreur_lecture)
        bilan_.erreur = messages_travaux::erreur_lecture;
    else if (ecrivain_->erreur())
        bilan_.erreur = messages_travaux::erreur_ecriture;
    // A record cut short by the user at the long-record question ended the job as a cancel does.
    bilan_.comptes.annulation =
        p_.quantite_restreinte || jauge_.arret_premature_demande || lecteur_->arret_operateur();
    ecrivain_.reset(); // a temporary file never put in place goes with it
    if (bilan_.arret_operateur)
        return;
    bilan_.rapport = csp_partage_un::rapport_fichier_transcrire_ou_creer(
        csp_partage_un::titre_transcription, bilan_.erreur, jauge_.duree_de_travail(),
        {csp_partage_un::participe_transcription}, bilan_.comptes);
    if (!quitte())
        jauge_.affiche_ok_visu(bilan_.rapport, p_.fichier_sortie);
}

void travail_transcription::abandonne() {
    ecrivain_.reset();
    if (lecteur_)
        lecteur_->Close();
    bilan_.erreur = messages_travaux::erreur_inattendue;
}

} // namespace veldarix
