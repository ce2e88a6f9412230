// Code 128 subset A: upper-case letters, digits, punctuation, control characters and FNC1 to FNC4.

#include "transcription/c128_sous_ensemble_fixe.hpp"
#include "transcription/c128_table.hpp"
#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

using namespace c128;

// Indexed by the element's code less 1, so the order must stay FNC1 to FNC4; only the FNC4 entry
// differs from the subset B table.
constexpr int valeur_fonction_a[] = {fnc1, fnc2, fnc3, fnc4_a};

traduction traduit_a(const element& e) {
    switch (e.genre) {
    case genre_element::caractere:
        // A raw control character takes the same value as its escape: a tab, code 9, gives 73, as
        // "§09" does below.
        if (e.code < 32) {
            return {static_cast<int>(e.code) + 64, piece_reelle::controle, true};
        }
        if (e.code == U' ' || e.code == espace_insecable) {
            return {0, piece_reelle::tapee, true};
        }
        // Codes 33 to 95 get here and give 1 to 63: "A", code 65, becomes 33. Lower-case letters
        // start at 97 and are refused.
        if (e.code <= 95) {
            return {static_cast<int>(e.code) - 32, piece_reelle::tapee, false};
        }
        return intraduisible;
    case genre_element::controle:
        return {static_cast<int>(e.code) + 64, piece_reelle::controle, true};
    case genre_element::fonction:
        return {valeur_fonction_a[e.code - 1], piece_reelle::fonction, true};
    case genre_element::caractere_127: // character 127 does not exist in subset A
    case genre_element::paragraphe_isole:
        break;
    }
    return intraduisible;
}

constexpr sous_ensemble_fixe sous_ensemble_a{depart_a, traduit_a, U""};

} // namespace

std::int64_t c128_a_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p) {
    return encode_sous_ensemble_fixe(sous_ensemble_a, d, q, f, r, l, p);
}

} // namespace veldarix::transcription_bibliotheque
