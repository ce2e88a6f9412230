#include "transcription/ean_upc_extensions.hpp"

#include "transcription/ean_upc_glyphes.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {
namespace {

using ean_upc::famille;

// Parities of the digits, 'A' or 'B', by the add-on's value.
constexpr std::array<const char*, 4> parites_deux = {"AA", "AB", "BA", "BB"};

// Indexed by (d1 + 3 d2 + d3 + 3 d4 + d5) mod 10. The standard weighs 3 and 9 and indexes its table
// by that check value, which is 3 times ours mod 10: this is its table reordered, so the printed
// parities are the standard's.
constexpr std::array<const char*, 10> parites_cinq = {"BBAAA", "BAAAB", "AAABB", "AABAB", "BAABA",
                                                      "AABBA", "ABAAB", "BABAA", "ABBAA", "ABABA"};

int valeur(char32_t chiffre) {
    return static_cast<int>(chiffre - U'0');
}

void ajoute_glyphes(std::u32string& resultat, std::u32string_view chiffres, const char* parites, bool q) {
    resultat.push_back(ean_upc::debut_extension);
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        if (i > 0) {
            resultat.push_back(ean_upc::separateur_extension);
        }
        const famille f = parites[i] == 'A' ? famille::extension_a : famille::extension_b;
        resultat.push_back(ean_upc::glyphe(chiffres[i], f));
    }
    if (q) {
        resultat.push_back(ean_upc::zone_calme_extension);
    }
}

} // namespace

void ajoute_extension(std::u32string& f, std::u32string_view chiffres, bool q) {
    if (chiffres.size() == 2) {
        const int v = (10 * valeur(chiffres[0]) + valeur(chiffres[1])) % 4;
        ajoute_glyphes(f, chiffres, parites_deux[static_cast<std::size_t>(v)], q);
    } else {
        const int s = valeur(chiffres[0]) + 3 * valeur(chiffres[1]) + valeur(chiffres[2]) +
                      3 * valeur(chiffres[3]) + valeur(chiffres[4]);
        ajoute_glyphes(f, chiffres, parites_cinq[static_cast<std::size_t>(s % 10)], q);
    }
}

std::u32string ean_upc_extension_deux(std::u32string_view chiffres, bool q) {
    std::u32string resultat;
    ajoute_extension(resultat, chiffres.substr(0, 2), q);
    return resultat;
}

std::u32string ean_upc_extension_cinq(std::u32string_view chiffres, bool q) {
    std::u32string resultat;
    ajoute_extension(resultat, chiffres.substr(0, 5), q);
    return resultat;
}

} // namespace veldarix::transcription_bibliotheque
