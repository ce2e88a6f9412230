/*
 * Derives the standard's patterns and check values from small tables, so the tests have expected
 * results that owe nothing to the encoders. A single table of set A yields the other two sets, and
 * reading a pattern is a search through what `motif` produces, so writing and reading cannot drift
 * apart. The generator's methods share one random state, so each draw shifts the later ones.
 */
#include "ean_upc_standard.hpp"

#include <algorithm>

namespace veldarix::ean_upc_standard {
namespace {

// Number set A; set C is its complement and set B the mirror image of set C.
constexpr std::array<const char*, 10> jeu_a = {"0001101", "0011001", "0010011", "0111101", "0100011",
                                               "0110001", "0101111", "0111011", "0110111", "0001011"};

} // namespace

// `chiffre` must be 0 to 9. Digit 0 is 0001101 in A, 1110010 in C and, reversed, 0100111 in B.
std::string motif(char jeu, int chiffre) {
    std::string m = jeu_a[static_cast<std::size_t>(chiffre)];
    if (jeu != 'A') {
        for (char& module : m) {
            module = module == '0' ? '1' : '0';
        }
    }
    if (jeu == 'B') {
        std::reverse(m.begin(), m.end());
    }
    return m;
}

lu lit_motif(const std::string& modules) {
    for (const char jeu : {'A', 'B', 'C'}) {
        for (int d = 0; d < 10; ++d) {
            if (motif(jeu, d) == modules) {
                const auto sombres = std::count(modules.begin(), modules.end(), '1');
                if (jeu != 'C' && sombres % 2 != (jeu == 'A' ? 1 : 0)) {
                    return {};
                }
                return {d, jeu};
            }
        }
    }
    return {};
}

std::string jeux_extension(const std::string& chiffres) {
    const auto d = [&](std::size_t i) { return chiffres[i] - '0'; };
    if (chiffres.size() == 2) {
        // "34" gives 34 mod 4 = 2, hence "GL".
        return extension_2[static_cast<std::size_t>((10 * d(0) + d(1)) % 4)];
    }
    return extension_5[static_cast<std::size_t>((3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10)];
}

char gs1(const std::string& chiffres) {
    int somme = 0;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        somme += (chiffres[chiffres.size() - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
    }
    // The outer modulo turns 10 into 0: "1234567" sums to 60 and gives '0'.
    return static_cast<char>('0' + (10 - somme % 10) % 10);
}

std::string upc_a_de_upc_e(const std::string& six) {
    const char dernier = six[5];
    std::string a(1, '0');
    if (dernier <= '2') {
        // "123451" becomes "01210000345".
        a.append(six, 0, 2).append(1, dernier).append("0000").append(six, 2, 3);
    } else if (dernier == '3') {
        a.append(six, 0, 3).append("00000").append(six, 3, 2);
    } else if (dernier == '4') {
        a.append(six, 0, 4).append("00000").append(six, 4, 1);
    } else {
        a.append(six, 0, 5).append("0000").append(1, dernier);
    }
    return a;
}

std::string generateur::chiffres(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) {
        s.push_back(static_cast<char>('0' + chiffre_(graine_)));
    }
    return s;
}

bool generateur::pile() {
    return chiffre_(graine_) % 2 == 0;
}

std::string generateur::extension() {
    // Ten values over three cases: no add-on comes up four times in ten, each length three.
    const int choix = chiffre_(graine_) % 3;
    return choix == 0 ? "" : chiffres(choix == 1 ? 2 : 5);
}

} // namespace veldarix::ean_upc_standard
