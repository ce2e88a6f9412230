/*
 * Computes or verifies check digits for the encoders. The EAN/UPC and mod-11 routines share a
 * contract: 0 with controle set, or an error code with p set and controle untouched. Their literal
 * codes are the values named in codes.hpp, which callers compare against. The 2 of 5 routine
 * reports no error, so its callers test the characters first.
 */
#include "transcription/controles.hpp"

namespace veldarix::transcription_bibliotheque {
namespace {

bool est_chiffre(char32_t c) {
    return c >= U'0' && c <= U'9';
}

} // namespace

std::int64_t ean_upc_calcule_verifie_checksum(const veldarix::texte& caracteres, std::u32string& controle,
                                              std::int64_t& p, std::int64_t n) {
    const auto longueur = static_cast<std::int64_t>(caracteres.size());
    if (n < 0 || longueur < n) {
        p = 0;
        return 1;
    }
    // The weight flips before its first use, so 12 digits start at 1 and other lengths at 3; with
    // n = 7 or 12 the last digit weighs 3. "123456789012" sums to 92, giving 8.
    int poids = n == 12 ? 3 : 1;
    std::int64_t somme = 0;
    for (std::int64_t i = 0; i < n; ++i) {
        const char32_t c = caracteres.code(static_cast<std::size_t>(i));
        if (!est_chiffre(c)) {
            p = i + 1;
            return 2;
        }
        poids = 4 - poids;
        somme += static_cast<std::int64_t>(c - U'0') * poids;
    }
    const char32_t chiffre = U'0' + static_cast<char32_t>((10 - somme % 10) % 10);
    // At other lengths the character at index n is not compared, and the computed digit is
    // returned.
    if (longueur == n + 1 || longueur == n + 3 || longueur == n + 6) {
        if (caracteres.code(static_cast<std::size_t>(n)) != chiffre) {
            p = n + 1;
            return 4;
        }
    }
    controle.assign(1, chiffre);
    return 0;
}

std::int64_t cip7_pzn_calcule_verifie_checksum(veldarix::texte& caracteres, std::u32string& controle,
                                               std::int64_t& p, std::int64_t debut, std::int64_t longueur) {
    const auto n = static_cast<std::int64_t>(caracteres.size());
    if (n > debut + longueur) {
        p = 0;
        return 1;
    }
    // With the test above, this leaves two accepted sizes: the code without its check digit, or
    // with it.
    if (debut < 0 || n < debut + longueur - 1) {
        p = 0;
        return 1;
    }
    // Weights rise by one per digit: 2 to 7 for length 7, 1 to 7 for length 8.
    std::int64_t poids = longueur == 7 ? 2 : 1;
    std::int64_t somme = 0;
    for (std::int64_t i = debut; i <= debut + longueur - 2; ++i) {
        const char32_t c = caracteres.code(static_cast<std::size_t>(i));
        if (!est_chiffre(c)) {
            p = i + 1;
            return 2;
        }
        somme += poids * static_cast<std::int64_t>(c - U'0');
        ++poids;
    }
    const std::int64_t reste = somme % 11;
    // A remainder of 10 does not fit in one digit, so such a number cannot be encoded.
    if (reste == 10) {
        p = 0;
        return 5;
    }
    const char32_t chiffre = U'0' + static_cast<char32_t>(reste);
    if (n == debut + longueur) {
        if (caracteres.code(static_cast<std::size_t>(debut + longueur - 1)) != chiffre) {
            p = debut + longueur;
            return 4;
        }
    } else {
        // This changes the caller's array. c39_pzn_code reads its result from there, while
        // c39_cip_code passes a copy and takes the digit from controle.
        caracteres.car.push_back(chiffre);
    }
    controle.assign(1, chiffre);
    return 0;
}

std::int64_t c25_checksum(const veldarix::texte& caracteres, std::int64_t premier, std::int64_t dernier) {
    std::int64_t somme = 0;
    std::int64_t poids = 3;
    // Weighting runs from the right, so a leading "0" leaves the result unchanged: "1234" gives 12
    // + 3 + 6 + 1 = 22, hence 8. An empty range gives 0.
    for (std::int64_t i = dernier; i >= premier && i >= 0; --i) {
        if (static_cast<std::size_t>(i) < caracteres.size()) {
            somme += poids * (static_cast<std::int64_t>(caracteres.code(static_cast<std::size_t>(i))) - 48);
        }
        poids = 4 - poids;
    }
    // Non-digits cannot reach here from the encoders; the double modulo keeps 0 to 9 regardless.
    return ((10 - somme % 10) % 10 + 10) % 10;
}

} // namespace veldarix::transcription_bibliotheque
