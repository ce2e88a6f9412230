// CIP 39 and PZN: pharmacy codes set in the Code 39 fonts, each with its check digit.

#include "transcription/caracteres.hpp"
#include "transcription/code39.hpp"
#include "transcription/codes.hpp"
#include "transcription/controles.hpp"
#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

// Empties the output strings before validation, so an early return leaves no text from the
// previous datum. It does not touch p: every exit has to leave p set.
void vide(chaine& f, chaine& r, chaine& l, chaine& c) {
    f.clear();
    r.clear();
    l.clear();
    c.clear();
}

// The PZN prefix letters are read without regard to case.
bool est_lettre(const texte& caracteres, char32_t majuscule) {
    const char32_t code = caracteres.code(0);
    return code == majuscule || code == majuscule + 32;
}

} // namespace

std::int64_t c39_cip_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                          std::int64_t& p) {
    vide(f, r, l, c);
    // The mod-11 routine appends the check digit it computes: it works on a copy.
    texte caracteres = d;
    std::int64_t resultat = code::longueur;
    // The length picks the check: 6 or 7 characters go to the mod-11 routine, 12 or 13 to the
    // mod-10 one. The shorter length of each pair lacks the check digit, which is computed; the
    // longer one has it verified. "123456" sums to 112, and 112 mod 11 = 2, so r becomes
    // "1234562".
    switch (d.size()) {
    case 6:
    case 7:
        resultat = cip7_pzn_calcule_verifie_checksum(caracteres, c, p, 0, 7);
        break;
    case 12:
    case 13:
        resultat = ean_upc_calcule_verifie_checksum(caracteres, c, p, 12);
        break;
    default:
        p = 0;
        return code::longueur;
    }
    if (resultat != code::succes) {
        c.clear();
        return resultat;
    }
    // Built from the datum rather than the copy, because the mod-10 routine returns its digit in c
    // without appending it.
    r = d.car;
    if (d.size() == 6 || d.size() == 12) {
        r += c;
    }
    code39::encadre_start_stop(l, r, U'*', false);
    code39::encadre_start_stop(f, r, U'*', q);
    p = 0;
    return code::succes;
}

std::int64_t c39_pzn_code(const texte& d, bool q, chaine& s, chaine& f, chaine& r, chaine& l, chaine& c,
                          std::int64_t& p) {
    vide(f, r, l, c);
    if (d.size() < 6) {
        p = 0;
        return code::longueur;
    }
    texte caracteres = d;
    // Positions reported by the check routine count the array; the offset brings them back to
    // the data as typed, prefix included.
    std::int64_t decalage = 0;
    if (est_lettre(caracteres, U'P')) {
        caracteres.car.erase(0, 1);
        if (!est_lettre(caracteres, U'Z')) {
            p = 2;
            return code::caractere_invalide;
        }
        caracteres.car.erase(0, 1);
        if (!est_lettre(caracteres, U'N')) {
            p = 3;
            return code::caractere_invalide;
        }
        caracteres.car.erase(0, 1);
        decalage = 3;
    }

    if (est_chiffre(caracteres.code(0))) {
        caracteres.car.insert(0, 1, U'-');
        // The inserted dash moves the array one place right. For "PZN12A4567" the array is
        // "-12A4567", the routine reports 4, and 4 + 3 - 1 = 6 is the place of "A" as typed.
        --decalage;
    } else if (est_tiret(caracteres, 0)) {
        caracteres.car[0] = U'-';
    } else if (caracteres.code(0) != U'-') {
        p = decalage + 1;
        return code::caractere_invalide;
    }

    std::int64_t longueur = 0;
    if (s == U"7") {
        longueur = 7;
    } else if (s == U"8") {
        longueur = 8;
    } else {
        p = 5;
        return code::parametre;
    }
    // The dash counts in the length: "7" needs at least six characters after it and "8" seven, the
    // check digit being optional.
    if (static_cast<std::int64_t>(caracteres.size()) < longueur) {
        p = 0;
        return code::longueur;
    }
    const std::int64_t resultat = cip7_pzn_calcule_verifie_checksum(caracteres, c, p, 1, longueur);
    if (resultat != code::succes) {
        // Only these two codes carry a position; the others set p to 0, which must not be shifted.
        if (resultat == code::caractere_invalide || resultat == code::controle) {
            p += decalage;
        }
        c.clear();
        return resultat;
    }
    // The array now ends with the check digit, typed or appended: "1234567" with s = "8" gives 140
    // mod 11 = 8, so r is "-12345678".
    r = caracteres.car;
    l = U"PZN" + r;
    code39::encadre_start_stop(f, r, U'#', q);
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
