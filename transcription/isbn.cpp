// ISBN, printed as an EAN-13 (Bookland): an ISBN-10 or ISBN-13, optionally after the word "ISBN" and
// broken up by hyphens, with its own hyphenated legend.

#include "transcription/caracteres.hpp"
#include "transcription/codes.hpp"
#include "transcription/ean_upc_saisie.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {
namespace {

constexpr std::size_t longueur_minimale = 9;

// Hyphen-minus, and 150, the en dash of Windows Latin 1 data. In Mac Roman data 150 is "ñ" and no
// separator: the same ISBN gives the same result in either encoding.
bool est_separateur(const texte& d, std::size_t i) {
    const char32_t c = d.code(i);
    return c == U'-' || (c == 150 && !d.est_mac_roman());
}

bool est_espace(const texte& d, std::size_t i) {
    return d.code(i) == U' ' || est_espace_insecable(d, i);
}

// The ISBN-10 check character of nine digits: "0" to "9" or "X".
char32_t controle_isbn_10(const std::array<char32_t, 13>& chiffres) {
    int somme = 0;
    for (std::size_t i = 0; i < 9; ++i) {
        somme += static_cast<int>(chiffres[i] - U'0') * static_cast<int>(10 - i);
    }
    const int m = somme % 11;
    return m == 0 ? U'0' : m == 1 ? U'X' : U'0' + static_cast<char32_t>(11 - m);
}

// "ISBN 978-2-123-45670-4": the thirteen digits grouped 3, 1, 3, 5, 1 whatever the publisher.
// Index of the first digit that leaves the headings 978 and 979, or -1 when there is none.
int ecart_d_entete(const std::array<char32_t, 13>& chiffres) {
    if (chiffres[0] != U'9') {
        return 0;
    }
    if (chiffres[1] != U'7') {
        return 1;
    }
    return chiffres[2] == U'8' || chiffres[2] == U'9' ? -1 : 2;
}

// Written in place: the legend string keeps its capacity from one datum to the next.
void ecrit_legende_isbn(const chaine& treize, chaine& legende) {
    legende.assign(U"ISBN ");
    constexpr std::array<std::size_t, 4> fins_de_groupe = {3, 4, 7, 12};
    std::size_t debut = 0;
    for (const std::size_t fin : fins_de_groupe) {
        legende.append(treize, debut, fin - debut).push_back(U'-');
        debut = fin;
    }
    legende.append(treize, debut);
}

} // namespace

std::int64_t ean_isbn_code(const texte& d, bool q, chaine& s, chaine& f, chaine& r, chaine& l, chaine& c,
                           std::int64_t& p) {
    const std::size_t longueur = d.size();
    if (longueur < longueur_minimale) {
        p = 0;
        return ean_upc::echec(code::longueur, f, r, l, c);
    }
    std::size_t i = 0;
    if (d.code(0) == U'I') {
        for (const char32_t lettre : {U'S', U'B', U'N'}) {
            ++i;
            if (d.code(i) != lettre) {
                p = static_cast<std::int64_t>(i) + 1;
                return ean_upc::echec(code::caractere_invalide, f, r, l, c);
            }
        }
        ++i;
        if (i < longueur && est_espace(d, i)) {
            ++i;
        }
    }

    // The characters kept, with their positions in the data as typed so that errors point there.
    std::array<char32_t, 13> chiffres{};
    std::array<std::int64_t, 13> positions{};
    std::size_t nb = 0;
    for (; i < longueur; ++i) {
        const char32_t car = d.code(i);
        const bool garde = est_chiffre(car) || (car == U'X' && nb == 9 && i + 1 == longueur);
        if (garde) {
            if (nb < chiffres.size()) {
                chiffres[nb] = car;
                positions[nb] = static_cast<std::int64_t>(i) + 1;
            }
            ++nb;
        } else if (!est_separateur(d, i)) {
            p = static_cast<std::int64_t>(i) + 1;
            return ean_upc::echec(code::caractere_invalide, f, r, l, c);
        }
    }

    texte ean;
    if (nb == 10) {
        if (chiffres[9] != controle_isbn_10(chiffres)) {
            p = positions[9];
            return ean_upc::echec(code::controle, f, r, l, c);
        }
        nb = 9;
    }
    if (nb == 9) {
        if (s != U"978" && s != U"979") {
            p = 0;
            return ean_upc::echec(code::cas_particulier, f, r, l, c);
        }
        ean.car.assign(s).append(chiffres.data(), 9);
    } else if (nb == 12 || nb == 13) {
        const int ecart = ecart_d_entete(chiffres);
        if (ecart >= 0) {
            p = positions[static_cast<std::size_t>(ecart)];
            return ean_upc::echec(code::cas_particulier, f, r, l, c);
        }
        ean.car.assign(chiffres.data(), nb);
    } else {
        p = 0;
        return ean_upc::echec(code::longueur, f, r, l, c);
    }

    const std::int64_t resultat = ean_13_code(ean, q, f, r, l, c, p);
    if (resultat != code::succes) {
        // Only a wrong thirteenth digit can fail here: point at it in the data as typed.
        if (nb == 13 && p >= 1 && p <= 13) {
            p = positions[static_cast<std::size_t>(p) - 1];
        }
        return resultat;
    }
    ecrit_legende_isbn(r, l);
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
