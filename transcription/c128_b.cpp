// Code 128 subset B: printable ASCII, character 127 through its escape, and FNC1 to FNC4.

#include "transcription/c128_sous_ensemble_fixe.hpp"
#include "transcription/c128_table.hpp"
#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

using namespace c128;

// Read at the element's code less 1, which lit_element keeps between 1 and 4; another order would
// write the wrong function character.
constexpr int valeur_fonction_b[] = {fnc1, fnc2, fnc3, fnc4_b};

traduction traduit_b(const element& e) {
    switch (e.genre) {
    case genre_element::caractere:
        // Code 160 lies outside the range below, so without this test a non-breaking space would
        // be refused instead of encoded as a space, value 0.
        if (e.code == espace_insecable) {
            return {0, piece_reelle::tapee, false};
        }
        // Gives 0 to 94: "a", code 97, becomes 65. A raw 127 is left out and refused; only the
        // escape "§§7" gives value 95.
        if (e.code >= 32 && e.code <= 126) {
            return {static_cast<int>(e.code) - 32, piece_reelle::tapee, false};
        }
        return intraduisible;
    case genre_element::fonction:
        return {valeur_fonction_b[e.code - 1], piece_reelle::fonction, true};
    case genre_element::caractere_127:
        return {95, piece_reelle::caractere_127, true};
    case genre_element::controle: // control characters belong to subset A: the "§" is refused
    case genre_element::paragraphe_isole:
        break;
    }
    return intraduisible;
}

constexpr sous_ensemble_fixe sous_ensemble_b{depart_b, traduit_b, U"[ASC_127]"};

} // namespace

std::int64_t c128_b_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p) {
    return encode_sous_ensemble_fixe(sous_ensemble_b, d, q, f, r, l, p);
}

} // namespace veldarix::transcription_bibliotheque
