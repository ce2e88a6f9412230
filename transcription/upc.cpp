// UPC-A and UPC-E, in the UPC font. Their human-readable first and last digits stand outside the
// guards, so the main symbol has no quiet-zone glyph of its own; the flag reaches only the add-on.

#include "transcription/caracteres.hpp"
#include "transcription/codes.hpp"
#include "transcription/ean_upc_glyphes.hpp"
#include "transcription/ean_upc_saisie.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {
namespace {

using ean_upc::famille;
using ean_upc::glyphe;

// Number sets ('A' odd, 'B' even) of the six UPC-E digits by the check digit, number system 0.
constexpr std::array<const char*, 10> parites_upc_e = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB", "BABBAA",
                                                       "BAABBA", "BAAABB", "BABABA", "BABAAB", "BAABAB"};

int valeur(char32_t chiffre) {
    return static_cast<int>(chiffre - U'0');
}

// Check digit of a UPC-E number: that of the UPC-A number it stands for once its zeros are put back
// (number system 0), whose weights are 3 on the odd places from the left.
char32_t controle_upc_e(const texte& d) {
    const int d1 = valeur(d.code(0)), d2 = valeur(d.code(1)), d3 = valeur(d.code(2));
    const int d4 = valeur(d.code(3)), d5 = valeur(d.code(4)), d6 = valeur(d.code(5));
    std::array<int, 11> upc_a{};
    if (d6 <= 2) {
        upc_a = {0, d1, d2, d6, 0, 0, 0, 0, d3, d4, d5};
    } else if (d6 == 3) {
        upc_a = {0, d1, d2, d3, 0, 0, 0, 0, 0, d4, d5};
    } else if (d6 == 4) {
        upc_a = {0, d1, d2, d3, d4, 0, 0, 0, 0, 0, d5};
    } else {
        upc_a = {0, d1, d2, d3, d4, d5, 0, 0, 0, 0, d6};
    }
    int somme = 0;
    for (std::size_t i = 0; i < upc_a.size(); ++i) {
        somme += upc_a[i] * (i % 2 == 0 ? 3 : 1);
    }
    return U'0' + static_cast<char32_t>((10 - somme % 10) % 10);
}

} // namespace

std::int64_t upc_a_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p) {
    ean_upc::saisie s;
    const std::int64_t resultat = ean_upc::lit_saisie_gs1(d, 11, s, c, p);
    if (resultat != code::succes) {
        return ean_upc::echec(resultat, f, r, l, c);
    }
    const char32_t premier = s.chiffre(0);
    const char32_t controle = s.chiffre(11);
    f.clear();
    f.push_back(glyphe(premier, famille::chiffre));
    f.push_back(ean_upc::garde_normale);
    f.push_back(glyphe(premier, famille::tete));
    for (std::size_t i = 1; i < 6; ++i) {
        f.push_back(glyphe(s.chiffre(i), famille::jeu_a));
    }
    f.push_back(ean_upc::garde_centrale);
    for (std::size_t i = 6; i < 11; ++i) {
        f.push_back(glyphe(s.chiffre(i), famille::jeu_c));
    }
    f.push_back(glyphe(controle, famille::controle_upc));
    f.push_back(ean_upc::garde_fin_upc_a);
    f.push_back(glyphe(controle, famille::chiffre));
    ean_upc::complete_resultats(s, q, f, r, l, p);
    return code::succes;
}

std::int64_t upc_e_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p) {
    // Six digits, the check digit typed or not, then an optional add-on; a UPC-E datum never carries
    // its number system, which is always 0.
    constexpr std::size_t nb_donnees = 6;
    const std::size_t longueur = d.size();
    if (!ean_upc::longueur_acceptee(longueur, nb_donnees)) {
        p = 0;
        return ean_upc::echec(code::longueur, f, r, l, c);
    }
    for (std::size_t i = 0; i < longueur; ++i) {
        if (!est_chiffre(d.code(i))) {
            p = static_cast<std::int64_t>(i) + 1;
            return ean_upc::echec(code::caractere_invalide, f, r, l, c);
        }
    }
    const char32_t controle = controle_upc_e(d);
    if (ean_upc::controle_saisi(longueur, nb_donnees) && d.code(nb_donnees) != controle) {
        p = static_cast<std::int64_t>(nb_donnees) + 1;
        return ean_upc::echec(code::controle, f, r, l, c);
    }
    const ean_upc::saisie s = ean_upc::decoupe(d, nb_donnees, controle);
    c.assign(1, controle);

    const char* parites = parites_upc_e[controle - U'0'];
    f.clear();
    f.push_back(glyphe(U'0', famille::chiffre));
    f.push_back(ean_upc::garde_normale);
    for (std::size_t i = 0; i < nb_donnees; ++i) {
        f.push_back(glyphe(s.chiffre(i), parites[i] == 'A' ? famille::jeu_a : famille::jeu_b));
    }
    f.push_back(ean_upc::garde_fin_upc_e);
    f.push_back(glyphe(controle, famille::chiffre));
    ean_upc::complete_resultats(s, q, f, r, l, p);
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
