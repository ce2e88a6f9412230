// CIP 128: a 13-digit pharmacy code ending with an EAN-13 check digit, printed in Code 128 subset C.
// Twelve digits get their check digit added; thirteen have it verified.

#include "transcription/codes.hpp"
#include "transcription/controles.hpp"
#include "transcription/transcription_bibliotheque.hpp"

namespace veldarix::transcription_bibliotheque {

std::int64_t c128_cip_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                           std::int64_t& p) {
    const auto vide = [&](std::int64_t resultat) {
        f.clear();
        r.clear();
        l.clear();
        c.clear();
        return resultat;
    };
    if (d.size() != 12 && d.size() != 13) {
        p = 0;
        return vide(code::longueur);
    }
    chaine controle;
    if (const auto resultat = ean_upc_calcule_verifie_checksum(d, controle, p, 12);
        resultat != code::succes) {
        return vide(resultat);
    }
    texte treize = d;
    if (treize.size() == 12) {
        treize.car += controle;
    }
    const auto resultat = c128_c_code(treize, q, f, r, l, p);
    if (resultat != code::succes) {
        return vide(resultat);
    }
    c = std::move(controle);
    return resultat;
}

} // namespace veldarix::transcription_bibliotheque
