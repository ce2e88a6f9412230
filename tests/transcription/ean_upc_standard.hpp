#pragma once
// The EAN/UPC standard as a scanner knows it, written apart from the encoders: the module patterns
// of number sets A, B and C, the parity tables that carry the EAN-13 leading digit, the UPC-E check
// digit and the add-on values, and the GS1 check digit. Also a seeded generator of test numbers.

#include <array>
#include <random>
#include <string>

namespace veldarix::ean_upc_standard {

// The seven modules ('1' dark) of a digit in number set 'A', 'B' or 'C'.
std::string motif(char jeu, int chiffre);

struct lu {
    int chiffre = -1;
    char jeu = '?'; // 'A', 'B' or 'C'; '?' when the pattern is no symbol character
};

// A scanner's reading of seven modules; a set A or B reading agrees with the parity of its dark
// modules (odd for A, even for B).
lu lit_motif(const std::string& modules);

// L stands for set A, G for set B.
inline constexpr std::array<const char*, 10> premier_chiffre_ean_13 = {
    "LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
inline constexpr std::array<const char*, 10> controle_upc_e_systeme_0 = {
    "GGGLLL", "GGLGLL", "GGLLGL", "GGLLLG", "GLGGLL", "GLLGGL", "GLLLGG", "GLGLGL", "GLGLLG", "GLLGLG"};
inline constexpr std::array<const char*, 4> extension_2 = {"LL", "LG", "GL", "GG"}; // by value mod 4
inline constexpr std::array<const char*, 10> extension_5 = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                                            "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

// The sets an add-on of 2 or 5 digits must have: by its value mod 4, or by its check value
// 3 (d1 + d3 + d5) + 9 (d2 + d4) mod 10.
std::string jeux_extension(const std::string& chiffres);

// The row of a table that holds `jeux`, or -1.
template <std::size_t N> int index_de(const std::array<const char*, N>& table, const std::string& jeux) {
    for (std::size_t i = 0; i < N; ++i) {
        if (jeux == table[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// GS1 mod 10: weight 3 on the rightmost digit.
char gs1(const std::string& chiffres);

// The UPC-A number (number system 0, no check digit) that a UPC-E number of six digits stands for.
std::string upc_a_de_upc_e(const std::string& six);

class generateur {
  public:
    std::string chiffres(std::size_t n);
    bool pile();
    // No add-on, or one of 2 or 5 digits.
    std::string extension();

  private:
    std::mt19937 graine_{20261213};
    std::uniform_int_distribution<int> chiffre_{0, 9};
};

} // namespace veldarix::ean_upc_standard
