/*
 * Checks a parameter character by character and splits it into a number, a flag, a control digit
 * and the remaining text; the first check that fails ends in nullopt.
 */
#include "server/parametre_transcription.hpp"

namespace serveur {
namespace {

// ASCII digits only, so subtracting U'0' later gives 0 to 9.
bool est_chiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

// Outside the command line, "P0712abc" gives 7, true, 2 and "abc"; the command line refuses it, as
// its control digit must be 0 or 1.
std::optional<parametre_transcription> accepte_parametre(std::u32string_view parametre,
                                                         regle_parametre regle) {
    // Guards the reads of indexes 0 to 4 below; exactly five characters leave an empty text.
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
    if (numero < 1 || numero > 23) {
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
    return parametre_transcription{numero, parametre[3] == U'1',
                                   static_cast<std::int64_t>(parametre[4] - U'0'),
                                   std::u32string(parametre.substr(5))};
}

} // namespace serveur
