/*
 * Encodes a datum in Code 39 by turning each character into its check value, then that value into
 * what the font draws. Two strings come from the same data: corps for the font, and r, with the
 * characters as typed, for the encoded data and the legend. The parameter s is tested first, so a
 * bad one wins over a bad character.
 */
#include "transcription/code39.hpp"

#include "transcription/caracteres.hpp"
#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {

std::int64_t c39_code(const texte& d, bool q, std::int64_t n, chaine& s, chaine& f, chaine& r, chaine& l,
                      chaine& c, std::int64_t& p) {
    f.clear();
    r.clear();
    l.clear();
    c.clear();
    if (s != U"*" && s != U"#") {
        p = 5;
        return code::parametre;
    }
    const char32_t start_stop = s.front();

    chaine corps;
    corps.reserve(d.size() + 1);
    int somme = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        int valeur = code39::valeur(d.code(i));
        if (valeur < 0) {
            if (est_espace_insecable(d, i)) {
                valeur = code39::valeur_espace;
            } else if (est_tiret(d, i)) {
                valeur = code39::valeur_tiret;
            } else {
                p = static_cast<std::int64_t>(i) + 1;
                return code::caractere_invalide;
            }
        }
        corps.push_back(code39::caractere_police(valeur));
        // Reduced at each step, so the sum stays a valid index into the set. "AB 1" gives 10 + 11
        // + 38 + 1 = 60, and 60 - 43 = 17 is "H".
        somme = (somme + valeur) % 43;
    }
    if (n != 0) {
        c.assign(1, code39::caracteres[somme]);
        // A sum of 38 is a space in c but "_" in the font string.
        corps.push_back(code39::caractere_police(somme));
    }

    // The legend and the data really encoded show the data as typed.
    r.reserve(d.size() + 1);
    r.append(d.car).append(c);
    if (start_stop == U'*') {
        code39::encadre_start_stop(l, r, U'*', false);
    } else {
        l = r;
    }
    code39::encadre_start_stop(f, corps, start_stop, q);
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
