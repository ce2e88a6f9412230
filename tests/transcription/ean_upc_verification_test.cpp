// Independent checks over generated numbers. The font strings are read back as a scanner would: each
// glyph becomes the module pattern that the font draws for it, the pattern is looked up in the
// standard's number-set tables (A odd, B even, C right half), and the sequence of sets gives the
// EAN-13 leading digit, the UPC-E check digit or the add-on value through the standard's own tables.
// Check digits are computed here apart from the encoders.

#include "ean_upc_aide.hpp"

#include "transcription/ean_upc_extensions.hpp"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

using ean_upc_test::transcrit;

namespace {

// Number set A of the standard; set C is its complement and set B the mirror image of set C.
constexpr std::array<const char*, 10> jeu_a_standard = {"0001101", "0011001", "0010011", "0111101",
                                                        "0100011", "0110001", "0101111", "0111011",
                                                        "0110111", "0001011"};

std::string motif(char jeu, int chiffre) {
    std::string m = jeu_a_standard[static_cast<std::size_t>(chiffre)];
    if (jeu != 'A') {
        for (char& module : m) {
            module = module == '0' ? '1' : '0';
        }
    }
    if (jeu == 'B') {
        m = std::string(m.rbegin(), m.rend());
    }
    return m;
}

// What the EAN and UPC fonts draw for a symbol-character glyph.
std::string motif_de_glyphe(char g) {
    const std::string tete = "#$%&()*+,-";
    if (g >= 'A' && g <= 'J') {
        return motif('A', g - 'A');
    }
    if (g >= 'K' && g <= 'T') {
        return motif('B', g - 'K');
    }
    if (g >= 'U' && g <= '^') {
        return motif('C', g - 'U');
    }
    if (g >= 'a' && g <= 'j') {
        return motif('A', g - 'a');
    }
    if (g >= 'k' && g <= 't') {
        return motif('B', g - 'k');
    }
    if (g >= 'u' && g <= '~') {
        return motif('C', g - 'u'); // UPC-A check digit
    }
    if (tete.find(g) != std::string::npos) {
        return motif('A', static_cast<int>(tete.find(g))); // UPC-A first digit
    }
    return {};
}

struct lu {
    int chiffre = -1;
    char jeu = '?';
};

// A scanner's reading of one symbol character: its digit and number set; the set agrees with the
// parity of the dark modules (odd for A, even for B).
lu lit(char glyphe) {
    const std::string m = motif_de_glyphe(glyphe);
    for (const char jeu : {'A', 'B', 'C'}) {
        for (int d = 0; d < 10; ++d) {
            if (motif(jeu, d) == m) {
                const auto sombres = std::count(m.begin(), m.end(), '1');
                if (jeu != 'C') {
                    EXPECT_EQ(sombres % 2, jeu == 'A' ? 1 : 0) << glyphe;
                }
                return {d, jeu};
            }
        }
    }
    ADD_FAILURE() << "no symbol character: " << glyphe;
    return {};
}

// The standard's tables, L standing for set A and G for set B.
constexpr std::array<const char*, 10> premier_chiffre_ean_13 = {
    "LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG", "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"};
constexpr std::array<const char*, 10> controle_upc_e_systeme_0 = {
    "GGGLLL", "GGLGLL", "GGLLGL", "GGLLLG", "GLGGLL", "GLLGGL", "GLLLGG", "GLGLGL", "GLGLLG", "GLLGLG"};
constexpr std::array<const char*, 4> extension_2 = {"LL", "LG", "GL", "GG"};
constexpr std::array<const char*, 10> extension_5 = {"GGLLL", "GLGLL", "GLLGL", "GLLLG", "LGGLL",
                                                     "LLGGL", "LLLGG", "LGLGL", "LGLLG", "LLGLG"};

int index_de(const auto& table, const std::string& jeux) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (jeux == table[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Reads glyphs [debut, fin) of a font string: digits, and their sets as L/G (C stays C).
std::pair<std::string, std::string> lit_chiffres(const std::string& f, std::size_t debut, std::size_t fin,
                                                 std::size_t pas = 1) {
    std::string chiffres, jeux;
    for (std::size_t i = debut; i < fin; i += pas) {
        const lu x = lit(f.at(i));
        chiffres.push_back(static_cast<char>('0' + x.chiffre));
        jeux.push_back(x.jeu == 'A' ? 'L' : x.jeu == 'B' ? 'G' : 'C');
    }
    return {chiffres, jeux};
}

// GS1 mod 10: weight 3 on the rightmost digit.
char gs1(const std::string& chiffres) {
    int somme = 0;
    for (std::size_t i = 0; i < chiffres.size(); ++i) {
        somme += (chiffres[chiffres.size() - 1 - i] - '0') * (i % 2 == 0 ? 3 : 1);
    }
    return static_cast<char>('0' + (10 - somme % 10) % 10);
}

// The UPC-A number (number system 0, no check digit) that a UPC-E number stands for.
std::string upc_a_de_upc_e(const std::string& e) {
    const char dernier = e[5];
    std::string a(1, '0');
    if (dernier <= '2') {
        a.append(e, 0, 2).append(1, dernier).append("0000").append(e, 2, 3);
    } else if (dernier == '3') {
        a.append(e, 0, 3).append("00000").append(e, 3, 2);
    } else if (dernier == '4') {
        a.append(e, 0, 4).append("00000").append(e, 4, 1);
    } else {
        a.append(e, 0, 5).append("0000").append(1, dernier);
    }
    return a;
}

class Generateur {
  public:
    std::string chiffres(std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) {
            s.push_back(static_cast<char>('0' + chiffre_(graine_)));
        }
        return s;
    }
    bool pile() { return chiffre_(graine_) % 2 == 0; }
    // No add-on, or one of 2 or 5 digits.
    std::string extension() {
        const int choix = chiffre_(graine_) % 3;
        return choix == 0 ? "" : chiffres(choix == 1 ? 2 : 5);
    }

  private:
    std::mt19937 graine_{20261213};
    std::uniform_int_distribution<int> chiffre_{0, 9};
};

constexpr int nb_essais = 400;

// The add-on string at the end of a font string, read back: its digits, then its sets checked
// against the standard's table for those digits.
void verifie_extension(const std::string& f, std::size_t debut, const std::string& extension, bool q) {
    if (extension.empty()) {
        EXPECT_EQ(f.size(), debut) << f;
        return;
    }
    ASSERT_GT(f.size(), debut) << f;
    ASSERT_EQ(f[debut], '?') << f;
    const std::size_t fin = debut + 2 * extension.size();
    EXPECT_EQ(f.size(), fin + (q ? 1 : 0)) << f;
    if (q) {
        EXPECT_EQ(f.back(), ';') << f;
    }
    for (std::size_t i = debut + 2; i < fin; i += 2) {
        EXPECT_EQ(f[i], '@') << f;
    }
    const auto [chiffres, jeux] = lit_chiffres(f, debut + 1, fin, 2);
    EXPECT_EQ(chiffres, extension) << f;
    const auto d = [&](std::size_t i) { return extension[i] - '0'; };
    if (extension.size() == 2) {
        EXPECT_EQ(jeux, extension_2[static_cast<std::size_t>((10 * d(0) + d(1)) % 4)]) << f;
    } else {
        const int controle = (3 * (d(0) + d(2) + d(4)) + 9 * (d(1) + d(3))) % 10;
        EXPECT_EQ(jeux, extension_5[static_cast<std::size_t>(controle)]) << f;
    }
}

std::string legende(const std::string& principaux, const std::string& extension) {
    return extension.empty() ? principaux : principaux + " " + extension;
}

} // namespace

TEST(EanUpcReadBack, Ean13) {
    Generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string donnees = g.chiffres(12), extension = g.extension();
        const bool q = g.pile(), saisi = g.pile();
        const std::string treize = donnees + gs1(donnees);
        const auto o = transcrit(1, (saisi ? treize : donnees) + extension, q);
        SCOPED_TRACE(treize + " " + extension + (q ? " q" : ""));
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.c, treize.substr(12));
        EXPECT_EQ(o.r, treize + extension);
        EXPECT_EQ(o.l, legende(treize, extension));
        ASSERT_GE(o.f.size(), 16u);
        EXPECT_EQ(o.f.substr(1, 1) + o.f.substr(8, 1) + o.f.substr(15, 1), ":=:");
        const auto [gauche, jeux] = lit_chiffres(o.f, 2, 8);
        const auto [droite, jeux_droite] = lit_chiffres(o.f, 9, 15);
        EXPECT_EQ(jeux_droite, "CCCCCC");
        const int premier = index_de(premier_chiffre_ean_13, jeux);
        EXPECT_EQ(std::to_string(premier) + gauche + droite, treize);
        EXPECT_EQ(o.f[0], q ? treize[0] : std::string("#$%&()*+,-")[static_cast<std::size_t>(premier)]);
        const bool zone_droite = q && extension.empty();
        if (zone_droite) {
            EXPECT_EQ(o.f.substr(16), ">");
        }
        verifie_extension(o.f, zone_droite ? 17 : 16, extension, q);
    }
}

TEST(EanUpcReadBack, Ean8) {
    Generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string donnees = g.chiffres(7), extension = g.extension();
        const bool q = g.pile(), saisi = g.pile();
        const std::string huit = donnees + gs1(donnees);
        const auto o = transcrit(2, (saisi ? huit : donnees) + extension, q);
        SCOPED_TRACE(huit + " " + extension + (q ? " q" : ""));
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.c, huit.substr(7));
        EXPECT_EQ(o.r, huit + extension);
        EXPECT_EQ(o.l, legende(huit, extension));
        const std::size_t d = q ? 1 : 0; // after the left quiet zone
        ASSERT_GE(o.f.size(), 11 + d);
        EXPECT_EQ(o.f.substr(0, d), q ? "<" : "");
        EXPECT_EQ(o.f.substr(d, 1) + o.f.substr(d + 5, 1) + o.f.substr(d + 10, 1), ":=:");
        const auto [gauche, jeux] = lit_chiffres(o.f, d + 1, d + 5);
        const auto [droite, jeux_droite] = lit_chiffres(o.f, d + 6, d + 10);
        EXPECT_EQ(jeux + jeux_droite, "LLLLCCCC");
        EXPECT_EQ(gauche + droite, huit);
        const bool zone_droite = q && extension.empty();
        if (zone_droite) {
            EXPECT_EQ(o.f.substr(d + 11), ">");
        }
        verifie_extension(o.f, d + 11 + (zone_droite ? 1 : 0), extension, q);
    }
}

TEST(EanUpcReadBack, UpcA) {
    Generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string donnees = g.chiffres(11), extension = g.extension();
        const bool q = g.pile(), saisi = g.pile();
        const std::string douze = donnees + gs1(donnees);
        const auto o = transcrit(4, (saisi ? douze : donnees) + extension, q);
        SCOPED_TRACE(douze + " " + extension + (q ? " q" : ""));
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.c, douze.substr(11));
        EXPECT_EQ(o.r, douze + extension);
        EXPECT_EQ(o.l, legende(douze, extension));
        ASSERT_GE(o.f.size(), 17u);
        EXPECT_EQ(o.f.substr(1, 1) + o.f.substr(8, 1) + o.f.substr(15, 1), ":=.");
        EXPECT_EQ(o.f.substr(0, 1) + o.f.substr(16, 1), douze.substr(0, 1) + douze.substr(11));
        const auto [gauche, jeux] = lit_chiffres(o.f, 2, 8);
        const auto [droite, jeux_droite] = lit_chiffres(o.f, 9, 15);
        EXPECT_EQ(jeux + jeux_droite, "LLLLLLCCCCCC");
        EXPECT_EQ(gauche + droite, douze);
        verifie_extension(o.f, 17, extension, q);
    }
}

TEST(EanUpcReadBack, UpcE) {
    Generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string six = g.chiffres(6), extension = g.extension();
        const bool q = g.pile(), saisi = g.pile();
        const char controle = gs1(upc_a_de_upc_e(six));
        const std::string sept = six + controle;
        const auto o = transcrit(5, (saisi ? sept : six) + extension, q);
        SCOPED_TRACE(sept + " " + extension + (q ? " q" : ""));
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.c, std::string(1, controle));
        EXPECT_EQ(o.r, sept + extension);
        EXPECT_EQ(o.l, legende(sept, extension));
        ASSERT_GE(o.f.size(), 10u);
        EXPECT_EQ(o.f.substr(0, 2) + o.f.substr(8, 2), std::string("0:/") + controle);
        const auto [chiffres, jeux] = lit_chiffres(o.f, 2, 8);
        EXPECT_EQ(chiffres, six);
        EXPECT_EQ(index_de(controle_upc_e_systeme_0, jeux), controle - '0');
        verifie_extension(o.f, 10, extension, q);
    }
}

TEST(EanUpcReadBack, EveryFiveDigitAddOnHasTheStandardParities) {
    for (int valeur = 0; valeur < 100000; ++valeur) {
        std::string chiffres = std::to_string(valeur);
        chiffres.insert(0, 5 - chiffres.size(), '0');
        const auto f = veldarix::vers_utf8(transcription_bibliotheque::ean_upc_extension_cinq(
            veldarix::depuis_utf8(chiffres), valeur % 2 == 0));
        verifie_extension(f, 0, chiffres, valeur % 2 == 0);
        if (HasFailure()) {
            break;
        }
    }
}

TEST(EanUpcReadBack, IsbnTenTurnsIntoItsEan13) {
    Generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string neuf = g.chiffres(9);
        // The ISBN-10 check character: the sum of i times the i-th digit, mod 11, 10 written "X".
        int somme = 0;
        for (int i = 0; i < 9; ++i) {
            somme += (i + 1) * (neuf[static_cast<std::size_t>(i)] - '0');
        }
        const char controle_10 = somme % 11 == 10 ? 'X' : static_cast<char>('0' + somme % 11);
        const std::string entete = g.pile() ? "978" : "979";
        const std::string treize = entete + neuf + gs1(entete + neuf);
        const std::string isbn =
            neuf.substr(0, 1) + "-" + neuf.substr(1, 3) + "-" + neuf.substr(4) + "-" + controle_10;
        SCOPED_TRACE(isbn + " " + entete);
        const auto o = transcrit(20, isbn, false, entete);
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.r, treize);
        EXPECT_EQ(o.c, treize.substr(12));
        EXPECT_EQ(o.l, "ISBN " + entete + "-" + neuf.substr(0, 1) + "-" + neuf.substr(1, 3) + "-" +
                           neuf.substr(4, 5) + "-" + treize.substr(12));
        const char faux = controle_10 == '0' ? '1' : '0';
        const auto refus = transcrit(20, isbn.substr(0, isbn.size() - 1) + faux, false, entete);
        EXPECT_EQ(refus.code, 4);
        EXPECT_EQ(refus.position, static_cast<std::int64_t>(isbn.size()));
    }
}
