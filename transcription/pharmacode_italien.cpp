// Italian Pharmacode: the nine-digit code written as six base-32 characters in the Code 39 fonts.

#include "transcription/caracteres.hpp"
#include "transcription/code39.hpp"
#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <cstdint>
#include <string_view>

namespace veldarix::transcription_bibliotheque {
namespace {

// The digits and the capitals without A, E, I and O, in the order of their values.
constexpr std::u32string_view alphabet = U"0123456789BCDFGHJKLMNPQRSTUVWXYZ";
constexpr std::uint64_t plus_grand_code = 999'999'999;

// "A" followed by the value in exactly nine digits.
chaine legende(std::uint64_t valeur) {
    chaine resultat(10, U'0');
    resultat[0] = U'A';
    for (std::size_t i = 9; i >= 1 && valeur > 0; --i) {
        resultat[i] = U'0' + static_cast<char32_t>(valeur % 10);
        valeur /= 10;
    }
    return resultat;
}

std::int64_t depuis_neuf_chiffres(const texte& d, std::size_t debut, chaine& r, chaine& l, std::int64_t& p) {
    std::uint64_t valeur = 0;
    for (std::size_t i = debut; i < d.size(); ++i) {
        const char32_t code = d.code(i);
        if (!est_chiffre(code)) {
            p = static_cast<std::int64_t>(i) + 1;
            return code::caractere_invalide;
        }
        valeur = valeur * 10 + (code - U'0');
    }
    l = legende(valeur);
    r.assign(6, U'0');
    for (std::size_t i = 6; i-- > 0;) {
        r[i] = alphabet[valeur % 32];
        valeur /= 32;
    }
    return code::succes;
}

std::int64_t depuis_base_32(const texte& d, chaine& r, chaine& l, std::int64_t& p) {
    // Read from the right, so the rightmost character outside the alphabet is the one reported.
    std::uint64_t valeur = 0;
    std::uint64_t poids = 1;
    for (std::size_t i = d.size(); i-- > 0;) {
        const auto rang = alphabet.find(d.code(i));
        if (rang == std::u32string_view::npos) {
            p = static_cast<std::int64_t>(i) + 1;
            return code::caractere_invalide;
        }
        valeur += rang * poids;
        poids *= 32;
    }
    if (valeur > plus_grand_code) {
        p = 0;
        return code::cas_particulier;
    }
    l = legende(valeur);
    r = d.car;
    return code::succes;
}

} // namespace

std::int64_t c39_ital_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, std::int64_t& p) {
    f.clear();
    r.clear();
    l.clear();
    std::int64_t resultat = code::longueur;
    switch (d.size()) {
    case 10:
        if (d.code(0) == U'A') {
            resultat = depuis_neuf_chiffres(d, 1, r, l, p);
        } else if (est_chiffre(d.code(0))) {
            p = 0; // ten digits: one too many
        } else {
            p = 1;
            resultat = code::caractere_invalide;
        }
        break;
    case 9:
        if (d.code(0) == U'A') {
            p = 0;
            resultat = code::longueur;
        } else {
            resultat = depuis_neuf_chiffres(d, 0, r, l, p);
        }
        break;
    case 6:
        resultat = depuis_base_32(d, r, l, p);
        break;
    default:
        p = 0;
        break;
    }
    if (resultat != code::succes) {
        r.clear();
        l.clear();
        return resultat;
    }
    code39::encadre_start_stop(f, r, U'*', q);
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
