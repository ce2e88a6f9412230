/*
 * Carries a datum from the request fields through the dispatcher to the result fields. The request
 * is filled once and reused by later calls. A failed call puts its message where the font string
 * would have gone, so the returned bool tells which of the two the caller is reading.
 */
#include "transcription/classe_objet_transcripteur.hpp"

#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"
#include "transcription/transcription_partage.hpp"

namespace veldarix {

void classe_objet_transcripteur::initie_selon_saisies_operateur() {
    const auto& options = transcription_partage::options_1D();
    init_numero_codage = transcription_partage::numero_codage_appli;
    init_demande_reserves = options.cb_reserves();
    init_nb_car_controle = options.cb_controle() ? 1 : 0;
    chaine_speciale = transcription_partage::parametre_special_selon_options(init_numero_codage, options);
}

bool classe_objet_transcripteur::transcrit(const texte& donnee) {
    // Starts as the length error so that a refused empty datum, which skips the dispatcher, still
    // reaches the message step below.
    std::int64_t code = transcription_bibliotheque::code::longueur;
    if (donnee.empty() && init_erreur_si_vierge) {
        retour_chaine_checksum.clear();
        retour_chaine_legende.clear();
        retour_chaine_reelle.clear();
        retour_emplacement_erreur = 0;
    } else {
        // chaine_speciale goes in as a parameter but can come back changed, as with the GS1-128
        // report.
        code = transcription_bibliotheque::VeldarixBasic(
            init_numero_codage, donnee, init_demande_reserves, init_nb_car_controle, chaine_speciale,
            retour_chaine_resultat, retour_chaine_reelle, retour_chaine_legende, retour_chaine_checksum,
            retour_emplacement_erreur);
    }
    if (code == transcription_bibliotheque::code::succes) {
        return true;
    }
    retour_chaine_resultat = init_erreurs_simplifiees
                                 ? message_erreur_simplifie(code, retour_emplacement_erreur)
                                 : message_erreur_complet(code, retour_emplacement_erreur, chaine_speciale);
    return false;
}

} // namespace veldarix
