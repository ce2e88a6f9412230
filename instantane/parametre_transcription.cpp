/*
 * Turns the text of a transcription parameter into checked fields, loads those into a transcriber,
 * and builds such a text from the shared options. accepte_parametre reads from left to right and
 * refuses the whole at the first fault; applique_parametre copies its result without checking
 * again, and serveur_parametre_transcription goes the other way.
 */
#include "instantane/parametre_transcription.hpp"

#include "transcription/classe_objet_transcripteur.hpp"
#include "transcription/table_codages.hpp"
#include "transcription/transcription_partage.hpp"

namespace veldarix::serveur {
namespace {

bool est_chiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

std::optional<parametre_transcription> accepte_parametre(std::u32string_view parametre,
                                                         regle_parametre regle) {
    // The five leading characters are read by index below, so they must exist; the special text
    // after them may be empty.
    if (parametre.size() < 5) {
        return std::nullopt;
    }
    const bool ligne_commande = regle == regle_parametre::ligne_commande;
    if (parametre[0] != U'P' && !(ligne_commande && parametre[0] == U'p')) {
        return std::nullopt;
    }
    if (!est_chiffre(parametre[1]) || !est_chiffre(parametre[2])) {
        return std::nullopt;
    }
    const auto numero = static_cast<std::int64_t>((parametre[1] - U'0') * 10 + (parametre[2] - U'0'));
    if (transcription_bibliotheque::cherche_codage(numero) == nullptr) {
        return std::nullopt;
    }
    if (parametre[3] != U'0' && parametre[3] != U'1') {
        return std::nullopt;
    }
    const bool controle_valide =
        ligne_commande ? parametre[4] == U'0' || parametre[4] == U'1' : est_chiffre(parametre[4]);
    if (!controle_valide) {
        return std::nullopt;
    }
    // "P2510AB" gives symbology 25, if the table knows it, quiet zones asked for, 0 check
    // characters and "AB".
    return parametre_transcription{numero, parametre[3] == U'1',
                                   static_cast<std::int64_t>(parametre[4] - U'0'),
                                   std::u32string(parametre.substr(5))};
}

} // namespace veldarix::serveur

namespace veldarix::serveur {

void applique_parametre(const parametre_transcription& parametre,
                        veldarix::classe_objet_transcripteur& transcripteur) {
    transcripteur.init_numero_codage = parametre.numero_codage;
    transcripteur.init_demande_reserves = parametre.demande_reserves;
    transcripteur.init_nb_car_controle = parametre.nb_car_controle;
    transcripteur.chaine_speciale = parametre.chaine_speciale;
    transcripteur.init_erreur_si_vierge = false;
    transcripteur.init_erreurs_simplifiees = true;
}

std::u32string serveur_parametre_transcription() {
    const std::int64_t numero = transcription_partage::numero_codage_appli;
    const auto& options = transcription_partage::options_1D();
    std::u32string parametre = U"P";
    // Two digits even for a small number, as accepte_parametre requires: 7 is written "07".
    parametre += static_cast<char32_t>(U'0' + (numero / 10) % 10);
    parametre += static_cast<char32_t>(U'0' + numero % 10);
    parametre += options.cb_reserves() ? U'1' : U'0';
    // The option is a yes or no, so the digit is 0 or 1, which both rules accept.
    parametre += options.cb_controle() ? U'1' : U'0';
    return parametre + transcription_partage::parametre_special_selon_options(numero, options);
}

} // namespace veldarix::serveur
