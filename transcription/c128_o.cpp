// Code 128 with an automatic mix of subsets: every ASCII character, typed or escaped, and FNC1 to
// FNC4. The characters are classified here; the subset optimiser chooses the subsets.

#include "transcription/c128_caracteres.hpp"
#include "transcription/c128_optimise.hpp"
#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <vector>

namespace veldarix::transcription_bibliotheque {
namespace {

using namespace c128;

constexpr std::int32_t code_fonction[] = {code_fnc1, code_fnc2, code_fnc3, code_fnc4};

caractere_c128 caractere_ascii(char32_t c) {
    return {static_cast<std::int32_t>(c), c < 32, c >= 96, c >= U'0' && c <= U'9'};
}

} // namespace

std::int64_t c128_o_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p) {
    const std::size_t n = d.size();
    // The symbol characters in a buffer of the thread, the texts in place in the outputs: a transcriber
    // reused for many data allocates nothing once they have grown.
    thread_local std::vector<caractere_c128> caracteres;
    caracteres.clear();
    caracteres.reserve(n);
    chaine& reel = r;
    chaine& legende = l;
    reel.clear();
    legende.clear();
    reel.reserve(n);
    legende.reserve(n);
    for (std::size_t i = 0; i < n;) {
        const element e = lit_element(d, i);
        bool valide = true;
        switch (e.genre) {
        case genre_element::caractere:
            if (e.code == U' ' || e.code == espace_insecable) {
                caracteres.push_back(caractere_ascii(U' '));
                reel.push_back(d.car[i]);
                legende.push_back(U' '); // a space shows even at either end
            } else if (e.code < 32) {
                caracteres.push_back(caractere_ascii(e.code));
                ajoute_etiquette_controle(reel, e.code);
                ajoute_legende_regle(legende, i, e.longueur, n);
            } else if (e.code < 127) {
                caracteres.push_back(caractere_ascii(e.code));
                reel.push_back(d.car[i]);
                legende.push_back(d.car[i]);
            } else if (e.code == 127) {
                caracteres.push_back(caractere_ascii(e.code));
                reel.push_back(d.car[i]);
                ajoute_legende_regle(legende, i, e.longueur, n);
            } else {
                valide = false;
            }
            break;
        case genre_element::controle:
            caracteres.push_back(caractere_ascii(e.code));
            ajoute_etiquette_controle(reel, e.code);
            ajoute_legende_regle(legende, i, e.longueur, n);
            break;
        case genre_element::fonction:
            caracteres.push_back({code_fonction[e.code - 1], false, false, false});
            ajoute_etiquette_fonction(reel, e.code);
            ajoute_legende_regle(legende, i, e.longueur, n);
            break;
        case genre_element::caractere_127:
            caracteres.push_back(caractere_ascii(127));
            reel.append(U"[ASCII_127]"); // subset B alone labels it "[ASC_127]"
            ajoute_legende_regle(legende, i, e.longueur, n);
            break;
        case genre_element::paragraphe_isole:
            valide = false;
            break;
        }
        if (!valide) {
            f.clear();
            r.clear();
            l.clear();
            p = static_cast<std::int64_t>(i) + 1;
            return code::caractere_invalide;
        }
        i += e.longueur;
    }
    c128_optimise(caracteres, q, f);
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
