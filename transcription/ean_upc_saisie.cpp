/*
 * Splits a typed EAN or UPC datum into main digits and add-on, and fills the result strings around
 * the glyphs. The form is deduced from the length alone, by what is left once the data digits are
 * taken off. lit_saisie_gs1 refuses bad lengths first, because the other steps rely on an accepted
 * length, then has the check digit computed or verified, checks the add-on and cuts the datum with
 * decoupe. complete_resultats finishes a success, echec a failure.
 */
#include "transcription/ean_upc_saisie.hpp"

#include "transcription/caracteres.hpp"
#include "transcription/codes.hpp"
#include "transcription/controles.hpp"
#include "transcription/ean_upc_extensions.hpp"

namespace veldarix::transcription_bibliotheque::ean_upc {

// Tested before the subtraction below, which is unsigned and would wrap round to a huge remainder.
bool longueur_acceptee(std::size_t longueur, std::size_t nb_donnees) noexcept {
    if (longueur < nb_donnees) {
        return false;
    }
    const std::size_t reste = longueur - nb_donnees;
    // The remainder is the optional check digit plus an add-on of 0, 2 or 5 digits: 0, 1, 2, 3, 5
    // or 6. Since 4 can't be made that way, it is refused.
    return reste <= 3 || reste == 5 || reste == 6;
}

bool controle_saisi(std::size_t longueur, std::size_t nb_donnees) noexcept {
    // The odd one out of each pair has the check digit: 1 is 1 + 0, 3 is 1 + 2, 6 is 1 + 5. With
    // 12 data digits, 15 characters leave 3, so the add-on starts at index 13.
    const std::size_t reste = longueur - nb_donnees;
    return reste == 1 || reste == 3 || reste == 6;
}

saisie decoupe(const veldarix::texte& d, std::size_t nb_donnees, char32_t controle) {
    saisie s;
    for (std::size_t i = 0; i < nb_donnees; ++i) {
        s.chiffres[i] = d.code(i);
    }
    // The check digit comes from the argument, typed or not, so both forms give the same main
    // digits. The array's 13 places limit nb_donnees to 12.
    s.chiffres[nb_donnees] = controle;
    s.nb_principaux = nb_donnees + 1;
    const std::size_t debut_extension = controle_saisi(d.size(), nb_donnees) ? nb_donnees + 1 : nb_donnees;
    s.nb_extension = d.size() - debut_extension;
    for (std::size_t i = 0; i < s.nb_extension; ++i) {
        s.chiffres_extension[i] = d.code(debut_extension + i);
    }
    return s;
}

std::int64_t lit_saisie_gs1(const veldarix::texte& d, std::size_t nb_donnees, saisie& s, std::u32string& c,
                            std::int64_t& p) {
    const std::size_t longueur = d.size();
    if (!longueur_acceptee(longueur, nb_donnees)) {
        p = 0;
        return code::longueur;
    }
    const std::int64_t resultat =
        ean_upc_calcule_verifie_checksum(d, c, p, static_cast<std::int64_t>(nb_donnees));
    if (resultat != code::succes) {
        return resultat;
    }
    // The add-on is checked only after the main digits have passed, so an error among those is
    // reported first.
    const std::size_t debut_extension = controle_saisi(longueur, nb_donnees) ? nb_donnees + 1 : nb_donnees;
    for (std::size_t i = debut_extension; i < longueur; ++i) {
        if (!est_chiffre(d.code(i))) {
            // Positions count from 1, in the datum as typed.
            p = static_cast<std::int64_t>(i) + 1;
            return code::caractere_invalide;
        }
    }
    s = decoupe(d, nb_donnees, c[0]);
    return code::succes;
}

void complete_resultats(const saisie& s, bool q, std::u32string& f, std::u32string& r, std::u32string& l,
                        std::int64_t& p) {
    // r and l are overwritten but f is only added to, so the main symbol must already be in f.
    r.assign(s.principaux());
    l.assign(s.principaux());
    if (s.nb_extension > 0) {
        r.append(s.extension());
        l.push_back(U' ');
        l.append(s.extension());
        ajoute_extension(f, s.extension(), q);
    }
    p = 0;
}

std::int64_t echec(std::int64_t code, std::u32string& f, std::u32string& r, std::u32string& l,
                   std::u32string& c) {
    // p is left alone: the caller sets the error position itself.
    f.clear();
    r.clear();
    l.clear();
    c.clear();
    return code;
}

} // namespace veldarix::transcription_bibliotheque::ean_upc
