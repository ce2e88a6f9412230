// Independent check on random data: every font string decodes, through the glyph rules, the
// modulo-103 check and the Code 128 subset rules, back to the characters that were typed.

#include "c128_decodeur.hpp"
#include "c128_outils.hpp"

#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <random>

using namespace veldarix::transcription_bibliotheque;
using namespace veldarix::c128_test;

namespace {

// Says how a typed piece shows in the expected legend: tapee is copied as typed, espace gives a
// plain space wherever it stands, and regle gives a space only when other pieces lie on both
// sides.
enum class legende { tapee, regle, espace };

// One random datum with what each encoder must make of it.
struct donnee_generee {
    // The four members grow together through ajoute, one entry per character, so pieces[i].second
    // is the typed form of caracteres[i], even where that form is a three-character escape.
    std::u32string tape;
    std::vector<int> caracteres;
    std::u32string reel;
    std::vector<std::pair<legende, std::u32string>> pieces;

    std::u32string legende_attendue() const {
        std::u32string l;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            switch (pieces[i].first) {
            case legende::tapee:
                l += pieces[i].second;
                break;
            case legende::espace:
                l += U' ';
                break;
            case legende::regle:
                // The first and last pieces add nothing here: "A", FNC1, "B" gives "A B", while
                // FNC1, "A" gives just "A". Only the position counts, so two such pieces in the
                // middle give two spaces.
                if (i != 0 && i + 1 != pieces.size()) {
                    l += U' ';
                }
                break;
            }
        }
        return l;
    }
};

enum class jeu { a, b, c, automatique };

class generateur {
  public:
    generateur(jeu j, unsigned graine) : jeu_(j), alea_(graine) {}

    donnee_generee genere() {
        const jeu j = jeu_;
        donnee_generee d;
        // Counts draws, not characters. A draw may add up to seven digits plus an FNC1, or
        // nothing, so empty data also reaches the encoders.
        const int longueur = entier(0, 24);
        for (int k = 0; k < longueur; ++k) {
            // Subset C takes this branch on each draw, so its data holds only digits and FNC1. The
            // other modes take it about one time in four.
            if (j == jeu::c || entier(0, 3) == 0) {
                // Runs of digits, with FNC1 among them, exercise subset C and its switches.
                const int chiffres = entier(0, 7);
                for (int i = 0; i < chiffres; ++i) {
                    const char32_t c = U'0' + static_cast<char32_t>(entier(0, 9));
                    ajoute(d, c, std::u32string(1, c), std::u32string(1, c), legende::tapee);
                }
                if (entier(0, 2) == 0) {
                    fonction(d, 1);
                }
                continue;
            }
            switch (j) {
            case jeu::a:
                caractere_a(d);
                break;
            case jeu::b:
                caractere_b(d);
                break;
            default:
                // Only the automatic mode gets here, and it picks a side afresh for each draw,
                // which mixes control characters and lowercase letters in one datum.
                entier(0, 1) == 0 ? caractere_a(d) : caractere_b(d);
                break;
            }
        }
        return d;
    }

  private:
    // Both bounds are inclusive. Each call advances alea_, so adding, removing or reordering a
    // draw changes all the data that follows for the same seed.
    int entier(int min, int max) { return std::uniform_int_distribution<int>(min, max)(alea_); }

    static void ajoute(donnee_generee& d, int caractere, const std::u32string& tape,
                       const std::u32string& reel, legende l) {
        d.tape += tape;
        d.caracteres.push_back(caractere);
        d.reel += reel;
        d.pieces.emplace_back(l, tape);
    }

    // n must be 1 to 4, since it indexes seul. For n = 2 the typed form is either Å or §§2, and
    // both must give fnc(2) and the readable text [FNC2].
    void fonction(donnee_generee& d, int n) {
        const char32_t seul[] = {U'Ü', U'Å', U'Ä', U'Ñ'};
        const std::u32string tape = entier(0, 1) == 0
                                        ? std::u32string(1, seul[n - 1])
                                        : U"§§" + std::u32string(1, U'0' + static_cast<char32_t>(n));
        ajoute(d, fnc(n), tape, U"[FNC" + std::u32string(1, U'0' + static_cast<char32_t>(n)) + U"]",
               legende::regle);
    }

    void espace(donnee_generee& d, legende l) {
        const std::u32string tape = entier(0, 1) == 0 ? U" " : U"\u00A0";
        // The no-break space must encode as character 32 too, while the readable text keeps the
        // one that was typed.
        ajoute(d, ' ', tape, tape, l);
    }

    void controle(donnee_generee& d) {
        const int code = entier(0, 31);
        // Always two digits, so code 7 is typed as §07 and reads [ASCII_07].
        const std::u32string deux = {U'0' + static_cast<char32_t>(code / 10),
                                     U'0' + static_cast<char32_t>(code % 10)};
        // The count constructor keeps code 0 as a real one-character string.
        const std::u32string tape =
            entier(0, 1) == 0 ? std::u32string(1, static_cast<char32_t>(code)) : U"§" + deux;
        ajoute(d, code, tape, U"[ASCII_" + deux + U"]", legende::regle);
    }

    void imprimable(donnee_generee& d, int min, int max) {
        const char32_t c = static_cast<char32_t>(entier(min, max));
        ajoute(d, static_cast<int>(c), std::u32string(1, c), std::u32string(1, c), legende::tapee);
    }

    // Subset A, and the subset-A side of the automatic encoder.
    void caractere_a(donnee_generee& d) {
        switch (entier(0, 4)) {
        case 0:
            // In subset A a space at either end vanishes from the legend; the automatic encoder
            // keeps it.
            espace(d, jeu_ == jeu::automatique ? legende::espace : legende::regle);
            break;
        case 1:
            controle(d);
            break;
        case 2:
            fonction(d, entier(1, 4));
            break;
        default:
            imprimable(d, 33, 95);
        }
    }

    // Subset B, and the subset-B side of the automatic encoder.
    void caractere_b(donnee_generee& d) {
        switch (entier(0, 4)) {
        case 0:
            // Subset B copies the space into the legend as typed, so a no-break space stays one.
            espace(d, jeu_ == jeu::automatique ? legende::espace : legende::tapee);
            break;
        case 1:
            // Only the automatic mode is given a raw DEL, which stays raw in the readable text.
            // The typed §§7 gives a bracketed name instead, spelled differently for subset B.
            if (jeu_ == jeu::automatique && entier(0, 1) == 0) {
                ajoute(d, 127, U"\x7F", U"\x7F", legende::regle);
            } else {
                ajoute(d, 127, U"§§7", jeu_ == jeu::automatique ? U"[ASCII_127]" : U"[ASC_127]",
                       legende::regle);
            }
            break;
        case 2:
            fonction(d, entier(1, 4));
            break;
        default:
            imprimable(d, 33, 126);
        }
    }

    jeu jeu_;
    std::mt19937 alea_;
};

using encodeur = std::int64_t (*)(const veldarix::texte&, bool, chaine&, chaine&, chaine&, std::int64_t&);

// Returns void because the ASSERT macros leave the function on failure, which ends the run at the
// first bad datum.
void verifie_au_hasard(jeu j, encodeur e, unsigned graine) {
    generateur g(j, graine);
    for (int essai = 0; essai < 3000; ++essai) {
        const donnee_generee d = g.genere();
        // Parity picks the text encoding and divisibility by three picks the flag passed to the
        // encoder, so any six trials in a row cover every pairing.
        const bool mac = essai % 2 == 1;
        veldarix::texte t{d.tape,
                          mac ? veldarix::encodage_texte::mac_roman : veldarix::encodage_texte::unicode};
        sorties s;
        s.code = e(t, essai % 3 == 0, s.f, s.r, s.l, s.p);
        ASSERT_EQ(s.code, 0) << u8(d.tape);
        EXPECT_EQ(s.p, 0);
        const auto caracteres = decode(s.f);
        ASSERT_TRUE(caracteres.has_value()) << u8(d.tape) << " -> " << u8(s.f);
        // Compares character values rather than symbols, so the encoder is free in how it switches
        // subsets as long as the data comes back intact.
        ASSERT_EQ(*caracteres, d.caracteres) << u8(d.tape) << " -> " << u8(s.f);
        ASSERT_EQ(u8(s.r), u8(d.reel)) << u8(d.tape);
        ASSERT_EQ(u8(s.l), u8(d.legende_attendue())) << u8(d.tape);
        const auto lu = lit_glyphes(s.f);
        ASSERT_EQ(lu->reserves, essai % 3 == 0);
        // Subsets A and B must open with their own start symbols, 103 and 104. For the other two
        // modes the value read is compared with itself, so any start is accepted.
        const int depart_attendu = j == jeu::a ? 103 : j == jeu::b ? 104 : lu->depart;
        ASSERT_EQ(lu->depart, depart_attendu);
    }
}

} // namespace

TEST(C128Random, SubsetADecodesBackToTheData) {
    verifie_au_hasard(jeu::a, c128_a_code, 1);
}

TEST(C128Random, SubsetBDecodesBackToTheData) {
    verifie_au_hasard(jeu::b, c128_b_code, 2);
}

// Digit runs may have odd length, and the decoded data must match exactly, with no padding digit
// added.
TEST(C128Random, SubsetCDecodesBackToTheData) {
    verifie_au_hasard(jeu::c, c128_c_code, 3);
}

TEST(C128Random, AutomaticDecodesBackToTheData) {
    verifie_au_hasard(jeu::automatique, c128_o_code, 4);
}
