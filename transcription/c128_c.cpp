// Code 128 subset C: digits two to a symbol character, and FNC1. The last digit of an odd run goes
// to subset B, written with its single-digit glyph; an FNC1 after it switches back to subset C.

#include "transcription/c128_caracteres.hpp"
#include "transcription/c128_symbole.hpp"
#include "transcription/c128_table.hpp"
#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

using namespace c128;

bool est_chiffre(const element& e) noexcept {
    return e.genre == genre_element::caractere && e.code >= U'0' && e.code <= U'9';
}

bool est_fnc1(const element& e) noexcept {
    return e.genre == genre_element::fonction && e.code == 1;
}

} // namespace

std::int64_t c128_c_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p) {
    const std::size_t n = d.size();
    // Written in place in the outputs, whose storage serves the next datum too.
    chaine& reel = r;
    chaine& legende = l;
    reel.clear();
    legende.clear();
    reel.reserve(n);
    legende.reserve(n);
    std::size_t premiere_serie = 0; // digits in the first run, which decides the start
    bool premiere_serie_close = false;
    for (std::size_t i = 0; i < n;) {
        const element e = lit_element(d, i);
        if (est_chiffre(e)) {
            reel.push_back(e.code);
            legende.push_back(e.code);
            if (!premiere_serie_close) {
                ++premiere_serie;
            }
        } else if (est_fnc1(e)) {
            ajoute_etiquette_fonction(reel, 1);
            ajoute_legende_regle(legende, i, e.longueur, n);
            premiere_serie_close = premiere_serie > 0;
        } else {
            f.clear();
            r.clear();
            l.clear();
            p = static_cast<std::int64_t>(i) + 1;
            return code::caractere_invalide;
        }
        i += e.longueur;
    }

    symbole_en_cours symbole(f, premiere_serie == 1 ? depart_b : depart_c, q, n);
    bool en_b = symbole.depart() == depart_b;
    int chiffre_en_attente = -1; // first digit of a pair not yet complete
    const auto ecris_chiffre_seul = [&] {
        if (!en_b) {
            symbole.ecris(code_b);
            en_b = true;
        }
        symbole.ecris_glyphe(16 + chiffre_en_attente, glyphes_chiffre_seul[chiffre_en_attente]);
        chiffre_en_attente = -1;
    };
    for (std::size_t i = 0; i < n;) {
        const element e = lit_element(d, i);
        if (est_fnc1(e)) {
            if (chiffre_en_attente >= 0) {
                ecris_chiffre_seul();
            }
            if (en_b) {
                // Written with the check glyphs, which draw the same pattern as "É".
                symbole.ecris_en_paires(code_c);
                en_b = false;
            }
            symbole.ecris(fnc1);
        } else if (chiffre_en_attente < 0) {
            chiffre_en_attente = static_cast<int>(e.code - U'0');
        } else {
            symbole.ecris(chiffre_en_attente * 10 + static_cast<int>(e.code - U'0'));
            chiffre_en_attente = -1;
        }
        i += e.longueur;
    }
    if (chiffre_en_attente >= 0) {
        ecris_chiffre_seul();
    }
    symbole.termine();
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
