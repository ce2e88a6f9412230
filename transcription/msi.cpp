/*
 * Encodes MSI, either plain with an optional check digit or in the APB pharmacy form of six digits
 * and a compulsory one. Both encoders validate the data first, then take the check digit from
 * msi_calcule_checksum and frame the digits for the font. On success they set p to 0 and fill f,
 * r, l and c.
 */
#include "transcription/msi.hpp"

#include "transcription/codes.hpp"
#include "transcription/outils_encodeurs.hpp"

namespace veldarix::transcription_bibliotheque {

chaine msi_calcule_checksum(const texte& chiffres, std::int64_t dernier) {
    const auto taille = static_cast<std::int64_t>(chiffres.size());
    // -1 stands for the last character. An empty string keeps -1, skips the loop and gives "0".
    if (dernier == -1) {
        dernier = taille - 1;
    }
    std::int64_t somme = 0;
    bool double_poids = true;
    // Runs from right to left, since the weights start from the last digit, which is doubled.
    // "1234567" gives 5 + 6 + 1 + 4 + 6 + 2 + 2 = 26, so the check digit is 4.
    for (std::int64_t i = dernier; i >= 0; --i) {
        if (i < taille) {
            const auto valeur = static_cast<std::int64_t>(chiffres.code(static_cast<std::size_t>(i))) - 48;
            // A doubled digit adds the digits of its double: 14 adds 1 + 4.
            somme += double_poids ? 2 * valeur / 10 + 2 * valeur % 10 : valeur;
        }
        // Flipped even for an index past the end, so the weights stay tied to dernier and not to
        // the string's length.
        double_poids = !double_poids;
    }
    // The encoders hand over digits only; the double modulo keeps "0" to "9" regardless.
    return chaine(1, static_cast<char32_t>(U'0' + ((10 - somme % 10) % 10 + 10) % 10));
}

std::int64_t msi_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                      std::int64_t& p) {
    if (const auto position = position_non_chiffre(d)) {
        return echec(code::caractere_invalide, position, f, r, l, c, p);
    }
    r = d.car;
    // With n at 0 no check digit is added, and c must not keep the one of an earlier call.
    c.clear();
    if (n != 0) {
        c = msi_calcule_checksum(d, -1);
        r += c;
    }
    l = r;
    f = encadre(r, q);
    p = 0;
    return code::succes;
}

std::int64_t msi_apb_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                          std::int64_t& p) {
    chaine chiffres;
    bool separateur_vu = false;
    for (std::size_t i = 0; i < d.size(); ++i) {
        // Counts the separator too, so that errors point into the data as typed.
        const auto position = static_cast<std::int64_t>(i) + 1;
        // A separator is accepted once, as the fourth or fifth character.
        const bool separateur = d.code(i) == U'-' || est_tiret(d, i);
        if (est_chiffre(d.code(i))) {
            chiffres += d.code(i);
        } else if (separateur && !separateur_vu && (position == 4 || position == 5)) {
            separateur_vu = true;
        } else {
            return echec(code::caractere_invalide, position, f, r, l, c, p);
        }
    }
    if (chiffres.size() != 6 && chiffres.size() != 7) {
        return echec(code::longueur, 0, f, r, l, c, p);
    }
    // Stops at index 5, so a typed seventh digit stays out of the sum: "123456" and "1234566" both
    // give 6.
    const chaine controle = msi_calcule_checksum(texte{chiffres}, 5);
    if (chiffres.size() == 6) {
        chiffres += controle;
    } else if (chiffres[6] != controle[0]) {
        // The typed check digit is the last character, as a separator can't come after the fifth,
        // so the length is its position.
        return echec(code::controle, static_cast<std::int64_t>(d.size()), f, r, l, c, p);
    }
    c = controle;
    r = chiffres;
    // The legend shows the six data digits only, grouped as the pharmacy code is written.
    l = chiffres.substr(0, 3) + U'-' + chiffres.substr(3, 3);
    f = encadre(chiffres, q);
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
