/*
 * Checks what the user typed and, when it holds, turns it into the data the job runs on.
 * verifie_prepare_saisies takes the three numbers, then trial transcriptions of the first and last
 * data, then the value to memorise, and returns at the first refusal. essai runs one trial and
 * turns the transcriber's error into a message with a field and a selection. types_ligne_creation
 * describes the row that the job writes, cell by cell.
 */
#include "ui/increment/jobs/verification_creation.hpp"

#include "foundation/bibliotheque_texte.hpp"
#include "ui/file/jobs/transcription_champ.hpp"

namespace veldarix {

namespace {

// The trial of one data to code; the refusal that names the field and the character at fault.
std::optional<refus_creation> essai(classe_objet_transcripteur& transcripteur, const QString& donnee,
                                    champ_creation champ, const QString& entete) {
    texte t;
    vers_texte(donnee, t);
    if (transcripteur.transcrit(t))
        return std::nullopt;
    refus_creation refus{entete + bibliotheque::eol(2) + vers_qstring(transcripteur.retour_chaine_resultat),
                         champ, selection_creation::tout, 0};
    // The transcriber counts characters from 1 and the selection from 0, so an error at 3 selects
    // position 2; below 1 the whole field stays selected.
    if (transcripteur.retour_emplacement_erreur >= 1) {
        refus.selection = selection_creation::caractere;
        refus.position = static_cast<qsizetype>(transcripteur.retour_emplacement_erreur - 1);
    }
    return refus;
}

} // namespace

std::variant<refus_creation, preparation_creation>
verifie_prepare_saisies(const saisies_creation& s, classe_objet_transcripteur& transcripteur,
                        const csp_partage_deux::colonnes& choix, const csp_partage_deux::colonnes& offertes) {
    // The trials and the job give the one-line error texts; an empty datum is the encoder's to judge.
    transcripteur.init_erreur_si_vierge = false;
    transcripteur.init_erreurs_simplifiees = true;
    // Tested as text, because an empty field would convert to 0, a valid start value.
    if (s.variable.isEmpty())
        return refus_creation{
            QStringLiteral(u"Erreur, la saisie d'une variable numérique initiale est obligatoire !"),
            champ_creation::tf_variable, selection_creation::aucune, 0};
    preparation_creation p;
    // toULongLong gives 0 for an empty, non-numeric or too large text, so the zero test refuses
    // those as well.
    p.increment = s.increment.toULongLong();
    if (p.increment == 0)
        return refus_creation{
            QStringLiteral(u"Erreur, la saisie d'un incrément numérique non nul est obligatoire !"),
            champ_creation::tf_increment, selection_creation::jusqua_la_fin, 0};
    p.nb_lignes = s.nb_lignes.toLongLong();
    if (p.nb_lignes <= 0)
        return refus_creation{
            QStringLiteral(u"Erreur, la saisie d'un nombre non nul de lignes à générer est obligatoire !"),
            champ_creation::tf_nb_lignes, selection_creation::jusqua_la_fin, 0};

    // Must follow the number tests: with an increment or line count of 0 the last data would be
    // empty.
    const donnees_a_coder donnees = donnees_saisies(s.gauche, s.variable, s.droite, p.increment, p.nb_lignes);
    if (auto refus = essai(transcripteur, donnees.premiere, champ_creation::tf_tout_premier,
                           QStringLiteral(u"Erreur dans l'information à coder de la première valeur !")))
        return *refus;
    if (auto refus = essai(transcripteur, donnees.derniere, champ_creation::tf_tout_dernier,
                           QStringLiteral(u"Erreur dans l'information à coder de la dernière valeur !")))
        return *refus;

    // The typed length sets the minimum width: "007" asks for 3 digits, though its value is 7.
    p.modele = {s.gauche, s.droite, s.variable.size()};
    p.valeur_initiale = s.variable.toULongLong();
    // A next value the variable field cannot hold would be lost at the end of the job, and the next job
    // would repeat serial numbers already written.
    const std::uint64_t suivante = p.valeur_initiale + static_cast<std::uint64_t>(p.nb_lignes) * p.increment;
    // From 999999990 by 2, four lines leave 999999998, which passes; five leave 1000000000, which
    // is refused. Without memorising, the next value is not limited.
    if (s.memoriser_derniere_valeur && suivante > valeur_variable_maxi)
        return refus_creation{
            QStringLiteral(u"Erreur, la valeur qui suivra la dernière ligne, soit ") +
                QString::number(suivante) +
                QStringLiteral(
                    u", dépasse les neuf chiffres de la variable et ne pourra pas être mémorisée\u00A0!") +
                bibliotheque::eol(2) +
                QStringLiteral(u"Réduisez le nombre de lignes ou l'incrément, ou ne cochez pas "
                               u"«\u00A0Mémoriser\u00A0la\u00A0"
                               u"dernière\u00A0valeur\u00A0»."),
            champ_creation::tf_nb_lignes, selection_creation::tout, 0};

    p.colonnes = csp_partage_deux::prepare_colonnes(choix, offertes, 1);
    return p;
}

std::vector<ArrayPartageStream::type_mot>
types_ligne_creation(const csp_partage_deux::colonnes_ajoutees& colonnes,
                     ArrayPartageStream::type_mot type_symbologie) {
    // These two match the first two cells of the job's row, data to code and transcription result;
    // the extra columns' types follow them, as their texts do.
    std::vector<ArrayPartageStream::type_mot> types{ArrayPartageStream::mot_calcule, type_symbologie};
    csp_partage_deux::ajoute_types(colonnes, types, type_symbologie);
    return types;
}

} // namespace veldarix
