/*
 * Turns a prepared request into lines on disk, one at a time: text built from the template,
 * transcription, extra columns, write, count. ouvre must come first, because deroule works on the
 * parameters, word types and writer it leaves behind. deroule hands the value after the last line
 * to termine, which closes the file and builds the report, then lets memorise decide what becomes
 * of that value. It ends up in bilan_, or in offre_en_suspens_ when a quit took the question away,
 * and valeur_a_memoriser_en_quittant reads both.
 */
#include "ui/increment/jobs/travail_creation.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/file/jobs/messages_travaux.hpp"
#include "ui/file/jobs/transcription_champ.hpp"

namespace veldarix {

namespace {

QString dans_la_ligne(std::int64_t ligne) {
    return QStringLiteral("dans la ") + QString::number(ligne) + messages_travaux::suffixe_feminin(ligne) +
           QStringLiteral(u" ligne générée\u00A0!");
}

} // namespace

QString travail_creation::rapport_initie() {
    return csp_partage_un::titre_creation + bibliotheque::eol(2);
}

// Clears the results of an earlier run, so that its value or question is not offered again; the
// later steps read p_ because parametres has been moved from.
void travail_creation::ouvre(parametres_creation parametres) {
    recommence();
    p_ = std::move(parametres);
    bilan_ = {};
    offre_en_suspens_.reset();
    p_.transcripteur->init_erreurs_simplifiees = true;
    types_ = types_ligne_creation(p_.preparation.colonnes, p_.type_mots_symbologie);
    ecrivain_ = std::make_unique<ArrayOutputStream>(p_.fichier_sortie, p_.sortie.codage, p_.sortie.delimiteur,
                                                    p_.sortie.fin_ligne, p_.sortie.protection);
}

void travail_creation::deroule() {
    const preparation_creation& prep = p_.preparation;
    classe_objet_transcripteur& t = *p_.transcripteur;
    csp_partage_un::comptes_fichier& c = bilan_.comptes;
    jauge_.valeur = 0;
    jauge_.maximum = prep.nb_lignes;
    std::uint64_t valeur = prep.valeur_initiale;
    std::int64_t n = 0;
    // The row and its texts are written in place: no allocation from one line to the next.
    QStringList ligne(2);
    while (!jauge_.arret_premature_demande && n < prep.nb_lignes && !ecrivain_->erreur()) {
        // Cuts the row back to its two fixed cells, dropping the extra columns of the line before.
        ligne.resize(2);
        prep.modele.chaine_a_coder(valeur, ligne[0]);
        ++n;
        vers_texte(ligne[0], donnee_);
        const bool reussi = t.transcrit(donnee_);
        // After a failure this cell holds the error text: it goes into the question below and into
        // the file in place of the font string.
        vers_qstring(t.retour_chaine_resultat, ligne[1]);
        textes_colonnes_.ajoute(prep.colonnes, t, ligne);
        // The question comes before the line is written; the line is written whatever the answer.
        if (!reussi && p_.arret_sur_erreur &&
            !poursuivre(rapport_initie() + ligne[1] + bibliotheque::eol(1) + dans_la_ligne(n)))
            jauge_.arret_premature_demande = true;
        const std::int64_t position = ecrivain_->WriteArray(ligne, types_);
        // A line enters one count only: a failed transcription hides a quotes error, so the three
        // counts add up to n.
        if (!reussi) {
            ++c.nb_erreurs_transcription;
        } else if (position > 0) {
            ++c.nb_erreurs_guillemets;
            if (p_.arret_sur_erreur &&
                !poursuivre(rapport_initie() + QStringLiteral(u"Erreur: guillemets nécessaires ") +
                            dans_la_ligne(n)))
                jauge_.arret_premature_demande = true;
        } else {
            ++c.nb_correctes;
        }
        // Start 7, increment 5, three lines: 7, 12 and 17 are written and 22 goes to termine.
        valeur += prep.increment;
        progresse(n);
    }
    c.nb_lignes = n;
    termine(valeur);
}

// An answer other than the exact word, an empty one included, stops the job.
bool travail_creation::poursuivre(const QString& question) {
    jauge_.affiche_annuler_poursuivre(question);
    return jauge_.reponse() == QLatin1String("Poursuivre");
}

void travail_creation::termine(std::uint64_t valeur_suivante) {
    if (!ecrivain_->erreur()) {
        ecrivain_->Close(p_.permissions);
        bilan_.sortie_en_place = !ecrivain_->erreur();
    }
    // Read after Close, which can fail too, and before the writer is destroyed.
    const bool echec = ecrivain_->erreur();
    ecrivain_.reset(); // a temporary file never put in place goes with it
    if (echec) {
        bilan_.erreur = messages_travaux::erreur_ecriture;
        if (!quitte())
            jauge_.affiche_ok_visu(bilan_.erreur, p_.fichier_sortie);
        return;
    }
    csp_partage_un::comptes_fichier& c = bilan_.comptes;
    c.annulation = jauge_.arret_premature_demande;
    bilan_.rapport = csp_partage_un::rapport_fichier_transcrire_ou_creer(
        csp_partage_un::titre_creation, {}, jauge_.duree_de_travail(), {csp_partage_un::participe_creation},
        c);
    if (p_.memoriser_derniere_valeur)
        memorise(valeur_suivante);
    else if (!quitte())
        jauge_.affiche_ok_visu(bilan_.rapport, p_.fichier_sortie);
}

void travail_creation::memorise(std::uint64_t valeur_suivante) {
    const csp_partage_un::comptes_fichier& c = bilan_.comptes;
    const QString valeur = p_.preparation.modele.variable(valeur_suivante);
    // Both kinds of failure count: 10 lines with 7 correct give 3. A cancelled job gets its own
    // wording first, whatever this number.
    const std::int64_t echecs = c.nb_lignes - c.nb_correctes;
    QString fin;
    if (c.annulation) {
        fin = QStringLiteral(u", malgré l'annulation ?");
    } else if (echecs == 1) {
        fin = QStringLiteral(u", malgré l'erreur rencontrée ?");
    } else if (echecs == 0) {
        bilan_.valeur_variable_finale = valeur;
        if (!quitte())
            jauge_.affiche_ok_visu(bilan_.rapport, p_.fichier_sortie);
        return;
    } else {
        fin = QStringLiteral(u", malgré les erreurs rencontrées ?");
    }
    const QString question = bilan_.rapport + bibliotheque::eol(2) +
                             QStringLiteral(u"Voulez-vous mémoriser la dernière valeur calculée, soit ") +
                             valeur + fin;
    // Stays empty when the quit is already known, which the last test below tells from a refusal.
    QString reponse;
    if (!quitte()) {
        jauge_.affiche_ok_annuler(question);
        reponse = jauge_.reponse();
    }
    if (reponse == QLatin1String("OK"))
        bilan_.valeur_variable_finale = valeur;
    else if (quitte() && reponse.isEmpty())
        offre_en_suspens_ = offre_memorisation{question, valeur}; // the quit took the question away
}

QString travail_creation::valeur_a_memoriser_en_quittant(interface_messages& messages) const {
    if (!bilan_.valeur_variable_finale.isEmpty())
        return bilan_.valeur_variable_finale; // memorised before the quit came
    if (offre_en_suspens_ && messages.proposition_ok_annuler(offre_en_suspens_->question, false, {}, 0))
        return offre_en_suspens_->valeur;
    return {};
}

// Close is not called, and resetting a writer that termine has already released does nothing.
void travail_creation::abandonne() {
    ecrivain_.reset();
    bilan_.erreur = messages_travaux::erreur_inattendue;
}

} // namespace veldarix
