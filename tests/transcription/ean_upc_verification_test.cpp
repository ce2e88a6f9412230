// Independent checks over generated numbers. The font strings are read back as a scanner would: each
// glyph becomes the module pattern that the font draws for it, the pattern is looked up in the
// standard's number-set tables (A odd, B even, C right half), and the sequence of sets gives the
// EAN-13 leading digit, the UPC-E check digit or the add-on value through the standard's own tables.
// Check digits are computed here apart from the encoders.

#include "ean_upc_aide.hpp"
#include "ean_upc_standard.hpp"

#include "transcription/ean_upc_extensions.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace veldarix;

using ean_upc_test::transcrit;

namespace {

using namespace veldarix::ean_upc_standard;

// What the EAN and UPC fonts draw for a symbol-character glyph, as the glyph layout says.
std::string motif_de_glyphe(char g) {
    // A glyph's place in this string is the digit it draws: '#' is 0 and '-' is 9.
    const std::string tete = "#$%&()*+,-";
    if (g >= 'A' && g <= 'J') {
        return motif('A', g - 'A');
    }
    if (g >= 'K' && g <= 'T') {
        return motif('B', g - 'K');
    }
    // Ten consecutive ASCII codes, running past 'Z' through the brackets up to '^' for digit 9.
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
    // An empty pattern matches no symbol character, so `lit_motif` answers '?' and the caller
    // reports the glyph.
    return {};
}

// Reads glyphs [debut, fin) of a font string, every pas-th: digits, and their sets as L/G (C stays C).
std::pair<std::string, std::string> lit_chiffres(const std::string& f, std::size_t debut, std::size_t fin,
                                                 std::size_t pas = 1) {
    std::string chiffres, jeux;
    for (std::size_t i = debut; i < fin; i += pas) {
        // `at` throws when the string is shorter than the range, so callers check the length first
        // or pass a range they know is there.
        const lu x = lit_motif(motif_de_glyphe(f.at(i)));
        EXPECT_NE(x.jeu, '?') << "no symbol character: " << f.at(i);
        // An unreadable glyph has digit -1, which is pushed as '/', so the comparison with the
        // expected digits fails as well.
        chiffres.push_back(static_cast<char>('0' + x.chiffre));
        jeux.push_back(x.jeu == 'A' ? 'L' : x.jeu == 'B' ? 'G' : 'C');
    }
    return {chiffres, jeux};
}

constexpr int nb_essais = 400;

// The add-on string at the end of a font string, read back: its digits, then its sets checked
// against the standard's table for those digits.
void verifie_extension(const std::string& f, std::size_t debut, const std::string& extension, bool q) {
    // `debut` is where the main symbol ends, right margin included. Without an add-on nothing may
    // follow it.
    if (extension.empty()) {
        EXPECT_EQ(f.size(), debut) << f;
        return;
    }
    ASSERT_GT(f.size(), debut) << f;
    ASSERT_EQ(f[debut], '?') << f;
    // One '?' and then the digits with '@' between them take twice the digit count: 4 characters
    // for two digits, 10 for five.
    const std::size_t fin = debut + 2 * extension.size();
    // With quiet zones asked for, a single ';' closes the add-on.
    EXPECT_EQ(f.size(), fin + (q ? 1 : 0)) << f;
    if (q) {
        EXPECT_EQ(f.back(), ';') << f;
    }
    for (std::size_t i = debut + 2; i < fin; i += 2) {
        EXPECT_EQ(f[i], '@') << f;
    }
    // Digits sit at every second place after the '?', so a step of 2 passes over the separators.
    const auto [chiffres, jeux] = lit_chiffres(f, debut + 1, fin, 2);
    EXPECT_EQ(chiffres, extension) << f;
    // The sets carry the add-on's check: "12345" gives 3 × 9 + 9 × 6 = 81, so row 1, "GLGLL".
    EXPECT_EQ(jeux, jeux_extension(extension)) << f;
}

std::string legende(const std::string& principaux, const std::string& extension) {
    return extension.empty() ? principaux : principaux + " " + extension;
}

} // namespace

// Encodes random numbers and takes the font string apart by position, checking the check digit,
// the plain result, the legend and every part of the symbol.
TEST(EanUpcReadBack, Ean13) {
    generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string donnees = g.chiffres(12), extension = g.extension();
        // `saisi` decides whether the check digit is typed with the data. Both forms must give the
        // same output.
        const bool q = g.pile(), saisi = g.pile();
        const std::string treize = donnees + gs1(donnees);
        const auto o = transcrit(1, (saisi ? treize : donnees) + extension, q);
        SCOPED_TRACE(treize + " " + extension + (q ? " q" : ""));
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.c, treize.substr(12));
        EXPECT_EQ(o.r, treize + extension);
        EXPECT_EQ(o.l, legende(treize, extension));
        // Head, guard, six digits, centre, six digits, guard: 1 + 1 + 6 + 1 + 6 + 1 = 16. This
        // also protects the fixed positions read below.
        ASSERT_GE(o.f.size(), 16u);
        EXPECT_EQ(o.f.substr(1, 1) + o.f.substr(8, 1) + o.f.substr(15, 1), ":=:");
        const auto [gauche, jeux] = lit_chiffres(o.f, 2, 8);
        const auto [droite, jeux_droite] = lit_chiffres(o.f, 9, 15);
        EXPECT_EQ(jeux_droite, "CCCCCC");
        const int premier = index_de(premier_chiffre_ean_13, jeux);
        // An unknown order of sets gives -1, which makes the text start with "-1" and fail the
        // comparison.
        EXPECT_EQ(std::to_string(premier) + gauche + droite, treize);
        // The head glyph shows the leading digit and depends on the quiet zone: for 4 it is '4'
        // with the zone and '(' without.
        EXPECT_EQ(o.f[0], q ? treize[0] : std::string("#$%&()*+,-")[static_cast<std::size_t>(premier)]);
        // The right margin mark '>' appears only when no add-on follows. With an add-on, the
        // closing ';' takes that place at the end.
        const bool zone_droite = q && extension.empty();
        if (zone_droite) {
            EXPECT_EQ(o.f.substr(16), ">");
        }
        verifie_extension(o.f, zone_droite ? 17 : 16, extension, q);
    }
}

// As for EAN-13, but with four digits a side and no head glyph, so the left quiet zone is a glyph
// of its own.
TEST(EanUpcReadBack, Ean8) {
    generateur g;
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
        // Every later position is shifted by this one character when '<' is present.
        const std::size_t d = q ? 1 : 0; // after the left quiet zone
        ASSERT_GE(o.f.size(), 11 + d);
        EXPECT_EQ(o.f.substr(0, d), q ? "<" : "");
        EXPECT_EQ(o.f.substr(d, 1) + o.f.substr(d + 5, 1) + o.f.substr(d + 10, 1), ":=:");
        const auto [gauche, jeux] = lit_chiffres(o.f, d + 1, d + 5);
        const auto [droite, jeux_droite] = lit_chiffres(o.f, d + 6, d + 10);
        // No digit is hidden in an EAN-8, so the left half must be pure set A. Any set B here
        // would be an encoding error.
        EXPECT_EQ(jeux + jeux_droite, "LLLLCCCC");
        EXPECT_EQ(gauche + droite, huit);
        const bool zone_droite = q && extension.empty();
        if (zone_droite) {
            EXPECT_EQ(o.f.substr(d + 11), ">");
        }
        verifie_extension(o.f, d + 11 + (zone_droite ? 1 : 0), extension, q);
    }
}

// UPC-A draws all twelve digits in the bars and repeats the first and last as readable digits at
// both ends of the string.
TEST(EanUpcReadBack, UpcA) {
    generateur g;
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
        // These two glyphs are the plain digits whatever `q` is, unlike the EAN-13 head.
        EXPECT_EQ(o.f.substr(0, 1) + o.f.substr(16, 1), douze.substr(0, 1) + douze.substr(11));
        const auto [gauche, jeux] = lit_chiffres(o.f, 2, 8);
        const auto [droite, jeux_droite] = lit_chiffres(o.f, 9, 15);
        EXPECT_EQ(jeux + jeux_droite, "LLLLLLCCCCCC");
        EXPECT_EQ(gauche + droite, douze);
        // The start is 17 in all cases: the main symbol gets no margin glyph, so `q` changes the
        // string only through the add-on.
        verifie_extension(o.f, 17, extension, q);
    }
}

TEST(EanUpcReadBack, UpcE) {
    generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string six = g.chiffres(6), extension = g.extension();
        const bool q = g.pile(), saisi = g.pile();
        // The check digit is that of the eleven-digit UPC-A number, not of the six digits
        // themselves, so the number has to be expanded first.
        const char controle = gs1(upc_a_de_upc_e(six));
        const std::string sept = six + controle;
        const auto o = transcrit(5, (saisi ? sept : six) + extension, q);
        SCOPED_TRACE(sept + " " + extension + (q ? " q" : ""));
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(o.c, std::string(1, controle));
        EXPECT_EQ(o.r, sept + extension);
        EXPECT_EQ(o.l, legende(sept, extension));
        ASSERT_GE(o.f.size(), 10u);
        // The string runs "0:", six digits, '/', check digit. The '/' is the end guard, and the
        // last glyph shows the check digit for reading.
        EXPECT_EQ(o.f.substr(0, 2) + o.f.substr(8, 2), std::string("0:/") + controle);
        const auto [chiffres, jeux] = lit_chiffres(o.f, 2, 8);
        EXPECT_EQ(chiffres, six);
        // The bars hold the check digit only through the order of sets, whose row in the table
        // must equal it.
        EXPECT_EQ(index_de(controle_upc_e_systeme_0, jeux), controle - '0');
        verifie_extension(o.f, 10, extension, q);
    }
}

// Goes through all 100,000 values instead of sampling, and calls the add-on encoder directly, so
// the add-on starts at position 0.
TEST(EanUpcReadBack, EveryFiveDigitAddOnHasTheStandardParities) {
    for (int valeur = 0; valeur < 100000; ++valeur) {
        std::string chiffres = std::to_string(valeur);
        // Restores the leading zeros that `to_string` drops: 42 becomes "00042".
        chiffres.insert(0, 5 - chiffres.size(), '0');
        // Even values ask for the quiet zone and odd ones do not, so both forms are covered in one
        // pass.
        const auto f = veldarix::vers_utf8(transcription_bibliotheque::ean_upc_extension_cinq(
            veldarix::depuis_utf8(chiffres), valeur % 2 == 0));
        verifie_extension(f, 0, chiffres, valeur % 2 == 0);
        // Stops at the first failing value, so that a general error does not print thousands of
        // messages.
        if (HasFailure()) {
            break;
        }
    }
}

// Feeds a hyphenated ISBN-10 and expects the EAN-13 built from its nine digits and the prefix,
// with a new check digit in place of the old one. A wrong ISBN-10 check character must be refused.
TEST(EanUpcReadBack, IsbnTenTurnsIntoItsEan13) {
    generateur g;
    for (int essai = 0; essai < nb_essais; ++essai) {
        const std::string neuf = g.chiffres(9);
        // The ISBN-10 check character: the sum of i times the i-th digit, mod 11, 10 written "X".
        int somme = 0;
        for (int i = 0; i < 9; ++i) {
            somme += (i + 1) * (neuf[static_cast<std::size_t>(i)] - '0');
        }
        // For "123456789" the sum is 285, which leaves 10 mod 11, so the character is 'X' and the
        // input reads "1-234-56789-X".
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
        // The legend keeps the hyphens as typed, adds the prefix in front and ends with the EAN-13
        // check digit.
        EXPECT_EQ(o.l, "ISBN " + entete + "-" + neuf.substr(0, 1) + "-" + neuf.substr(1, 3) + "-" +
                           neuf.substr(4, 5) + "-" + treize.substr(12));
        // Always differs from the right character: '0', or '1' when '0' is right.
        const char faux = controle_10 == '0' ? '1' : '0';
        const auto refus = transcrit(20, isbn.substr(0, isbn.size() - 1) + faux, false, entete);
        EXPECT_EQ(refus.code, 4);
        // The reported position equals the input length, 13 here, which is the wrong last
        // character when counting from 1.
        EXPECT_EQ(refus.position, static_cast<std::int64_t>(isbn.size()));
    }
}
