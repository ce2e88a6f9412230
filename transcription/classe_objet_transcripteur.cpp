#include "transcription/classe_objet_transcripteur.hpp"

#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"
#include "transcription/transcription_partage.hpp"

namespace veldarix {
namespace {

std::u32string en_minuscules(std::u32string lettres) {
    for (char32_t& c : lettres) {
        if (c >= U'A' && c <= U'Z') {
            c += 32;
        }
    }
    return lettres;
}

} // namespace

void classe_objet_transcripteur::initie_selon_saisies_operateur() {
    const auto& options = transcription_partage::options_1D();
    init_numero_codage = transcription_partage::numero_codage_appli;
    init_demande_reserves = options.cb_reserves();
    init_nb_car_controle = options.cb_controle() ? 1 : 0;
    const bool start_stop_non_legendes = options.popup_start_stop() == 1;
    chaine_speciale.clear();
    switch (init_numero_codage) {
    case 3:
        chaine_speciale = start_stop_non_legendes ? U"#" : U"*";
        break;
    case 14:
        chaine_speciale = options.popup_start_stop_codabar();
        if (start_stop_non_legendes) {
            chaine_speciale = en_minuscules(chaine_speciale);
        }
        break;
    case 19:
        chaine_speciale = options.popup_pzn();
        break;
    case 20:
        chaine_speciale = options.popup_isbn();
        break;
    default:
        break;
    }
}

bool classe_objet_transcripteur::transcrit(const texte& donnee) {
    std::int64_t code = transcription_bibliotheque::code::longueur;
    if (donnee.empty() && init_erreur_si_vierge) {
        retour_chaine_checksum.clear();
        retour_chaine_legende.clear();
        retour_chaine_reelle.clear();
        retour_emplacement_erreur = 0;
    } else {
        texte copie = donnee;
        code = transcription_bibliotheque::VeldarixBasic(
            init_numero_codage, copie, init_demande_reserves, init_nb_car_controle, chaine_speciale,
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
