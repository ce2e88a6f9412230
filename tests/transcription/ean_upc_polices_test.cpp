// The encoders' strings against the glyph tables of the EAN and UPC fonts (the files that the font
// generator draws from): every character is a glyph of its font, the glyph families agree with the
// fonts' roles, and a string turned into modules glyph by glyph scans as the standard symbol of the
// data, add-on included.

#include "ean_upc_aide.hpp"
#include "ean_upc_standard.hpp"

#include "transcription/ean_upc_glyphes.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace veldarix;

using ean_upc_test::transcrit;
using namespace veldarix::ean_upc_standard;

namespace {

// One glyph as the font file describes it. A legend of 0 means the glyph carries no digit, and
// then its digit has to be read from its modules.
struct glyphe_police {
    std::string role;
    std::string modules; // '1' dark
    char legende = 0;    // the human-readable digit it carries, if any
};

using table_police = std::map<char, glyphe_police>;

// Returns the first capture group of `valeur` for the first matching key in the object text, so
// `valeur` must hold one group. A missing key and a value of another shape both give "".
std::string champ(const std::string& objet, const char* cle, const char* valeur) {
    std::smatch m;
    const std::regex motif(std::string("\"") + cle + "\"\\s*:\\s*" + valeur);
    return std::regex_search(objet, m, motif) ? m[1].str() : std::string();
}

// The glyph objects of the family file, sorted by glyph set ("ean", "upc"). A glyph object holds no
// other object; braces inside strings (the glyphs "{" and "}") are skipped.
std::map<std::string, table_police> lit_tables() {
    // The path hangs on the source tree, not on the working directory. If the file cannot be read,
    // the text stays empty, no table is built, and `table` throws at its first lookup.
    const auto chemin = std::filesystem::path(VELDARIX_SOURCE_DIR) / "tools/fontgen/ean_upc.json";
    std::ifstream fichier(chemin);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    const std::string texte = contenu.str();

    // Where each glyph set's array opens, in text order. The brace scan below follows no nesting,
    // so these offsets are what ties an object to its set.
    std::vector<std::pair<std::size_t, std::string>> debuts_de_jeu;
    const std::regex jeu("\"(ean|upc)\"\\s*:\\s*\\[");
    for (auto it = std::sregex_iterator(texte.begin(), texte.end(), jeu); it != std::sregex_iterator();
         ++it) {
        debuts_de_jeu.emplace_back(static_cast<std::size_t>(it->position()), (*it)[1].str());
    }

    std::map<std::string, table_police> tables;
    bool dans_chaine = false;
    std::size_t debut = std::string::npos;
    for (std::size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (dans_chaine) {
            // Steps over the character after a backslash, so an escaped quote does not end the
            // string. `c` still holds the backslash, which keeps `dans_chaine` true.
            i += c == '\\' ? 1 : 0;
            dans_chaine = c != '"';
            continue;
        }
        if (c == '"') {
            dans_chaine = true;
        } else if (c == '{') {
            // A nested brace overwrites the start, so only innermost objects are cut out. The
            // closing brace of an enclosing object then finds `npos` and is ignored.
            debut = i;
        } else if (c == '}' && debut != std::string::npos) {
            const std::string objet = texte.substr(debut, i - debut + 1);
            std::string car = champ(objet, "car", "\"((?:\\\\.|[^\"\\\\])+)\"");
            std::string nom_jeu;
            for (const auto& [position, nom] : debuts_de_jeu) {
                // The last set opened before the object wins. An object ahead of both arrays gets
                // no name and is dropped below.
                nom_jeu = position < debut ? nom : nom_jeu;
            }
            if (!car.empty() && !nom_jeu.empty()) {
                glyphe_police g;
                g.role = champ(objet, "role", "\"(\\w+)\"");
                const std::string legende = champ(objet, "legende", "\"(\\d)\"");
                g.legende = legende.empty() ? 0 : legende[0];
                std::stringstream elements(champ(objet, "elements", "\\[([\\d,\\s]*)\\]"));
                std::string largeur;
                for (int k = 0; std::getline(elements, largeur, ','); ++k) {
                    // Widths alternate dark and light, starting dark: "3,2,1,1" becomes "1110010".
                    g.modules.append(static_cast<std::size_t>(std::stoi(largeur)), k % 2 == 0 ? '1' : '0');
                }
                // Two characters mean a JSON escape, whose second character is the glyph: a
                // backslash and a quote give the quote. A repeated glyph in one set replaces the
                // earlier entry.
                tables[nom_jeu][car.size() == 2 ? car[1] : car[0]] = g;
            }
            debut = std::string::npos;
        }
    }
    return tables;
}

// The file is parsed once, at the first call, and the references handed out stay valid for the
// rest of the run. An unknown set name throws.
const table_police& table(const std::string& jeu) {
    static const auto tables = lit_tables();
    return tables.at(jeu);
}

// A scanner's pass over the modules of a whole font string.
class lecteur {
  public:
    lecteur(const std::string& chaine, const table_police& police) {
        for (const char g : chaine) {
            const auto it = police.find(g);
            // An unknown glyph fails the test but adds no modules, so the pass goes on with the
            // rest of the string.
            if (it == police.end()) {
                ADD_FAILURE() << "no glyph " << g << " in the font: " << chaine;
                continue;
            }
            modules_ += it->second.modules;
        }
    }
    // Moves forward only on a match, which lets callers try a pattern and carry on from the same
    // place. Too few modules left counts as no match.
    bool garde(const std::string& motif) {
        if (modules_.compare(i_, motif.size(), motif) != 0) {
            return false;
        }
        i_ += motif.size();
        return true;
    }
    // Reads n symbol characters, appending their digits and sets (L for A, G for B, C).
    bool chiffres(int n, std::string& chiffres, std::string& jeux) {
        for (int k = 0; k < n; ++k) {
            // Near the end `substr` gives fewer than seven modules, which match no pattern, so the
            // read stops there. Digits read before a failure stay appended.
            const lu x = lit_motif(modules_.substr(i_, 7));
            if (x.jeu == '?') {
                return false;
            }
            i_ += 7;
            chiffres.push_back(static_cast<char>('0' + x.chiffre));
            jeux.push_back(x.jeu == 'A' ? 'L' : x.jeu == 'B' ? 'G' : 'C');
        }
        return true;
    }
    void blancs() {
        while (i_ < modules_.size() && modules_[i_] == '0') {
            ++i_;
        }
    }
    // The add-on after the main symbol, or "" when only blank modules remain; "?" when unreadable.
    std::string extension() {
        // Skips the light modules between the main symbol and the add-on, or the right margin when
        // there is no add-on.
        blancs();
        if (i_ == modules_.size()) {
            return "";
        }
        std::string chiffres_lus, jeux;
        if (!garde("1011") || !chiffres(1, chiffres_lus, jeux)) {
            return "?";
        }
        // After the start guard 1011, each further digit is announced by the separator 01. The
        // loop ends at the first place without one, and the length is judged afterwards.
        while (garde("01")) {
            if (!chiffres(1, chiffres_lus, jeux)) {
                return "?";
            }
        }
        blancs();
        // The length test must come before `jeux_extension`, which indexes the digits as a pair or
        // as five.
        const bool complet = i_ == modules_.size() && (chiffres_lus.size() == 2 || chiffres_lus.size() == 5);
        return complet && jeux == jeux_extension(chiffres_lus) ? chiffres_lus : "?";
    }

  private:
    std::string modules_;
    std::size_t i_ = 0;
};

// The digits a scanner reads from a symbol, the add-on after a space; "?" when it reads nothing.
std::string scanne(std::int64_t numero, const std::string& chaine) {
    // Numbers 4 and 5 are drawn with the UPC font, the others used here (1, 2 and 20) with the EAN
    // font.
    const bool upc = numero == 4 || numero == 5;
    lecteur l(chaine, table(upc ? "upc" : "ean"));
    std::string gauche, droite, jeux, jeux_droite;
    l.blancs();
    if (!l.garde("101")) {
        return "?";
    }
    std::string lu;
    if (numero == 5) {
        // UPC-E has a single half of six digits and its own end guard, with no centre guard and no
        // set C.
        if (!l.chiffres(6, gauche, jeux) || !l.garde("010101")) {
            return "?";
        }
        // The check digit is not drawn as a digit: the order of sets carries it, so "GGLGLL" reads
        // as 1. An order outside the table makes the reading "?".
        const int controle = index_de(controle_upc_e_systeme_0, jeux);
        lu = controle < 0 ? "?" : gauche + static_cast<char>('0' + controle);
    } else {
        // EAN-8 has four digits in each half, EAN-13 and UPC-A six.
        const int moitie = numero == 2 ? 4 : 6;
        if (!l.chiffres(moitie, gauche, jeux) || !l.garde("01010") ||
            !l.chiffres(moitie, droite, jeux_droite) || !l.garde("101") ||
            jeux_droite != std::string(static_cast<std::size_t>(moitie), 'C')) {
            return "?";
        }
        if (numero == 1 || numero == 20) {
            // The thirteenth digit has no bars of its own. The sets of the left half give it:
            // "LGLLGG" stands for 4.
            const int premier = index_de(premier_chiffre_ean_13, jeux);
            lu = premier < 0 ? "?" : static_cast<char>('0' + premier) + gauche + droite;
        } else {
            // EAN-8 and UPC-A hide no digit, so a left half with any set B character is refused.
            lu = jeux == std::string(static_cast<std::size_t>(moitie), 'L') ? gauche + droite : "?";
        }
    }
    const std::string extension = l.extension();
    return extension.empty() ? lu : lu + " " + extension;
}

} // namespace

// Ties the encoder's `glyphe` function to the font file: for each family and digit, the glyph it
// picks must exist, have the expected role and stand for that same digit.
TEST(EanUpcFonts, GlyphFamiliesAgreeWithTheFontRoles) {
    using transcription_bibliotheque::ean_upc::famille;
    using transcription_bibliotheque::ean_upc::glyphe;
    struct role {
        const char* jeu;
        const char* nom;
        famille f;
    };
    // Pairs each role name of the font file with the encoder family that must produce it. The two
    // sets name some shared families differently, such as `famille::tete`.
    const role roles[] = {
        {"ean", "jeu_A", famille::jeu_a},
        {"ean", "jeu_B", famille::jeu_b},
        {"ean", "jeu_C", famille::jeu_c},
        {"ean", "complement_A", famille::extension_a},
        {"ean", "complement_B", famille::extension_b},
        {"ean", "tete_avec_reserve", famille::chiffre},
        {"ean", "tete_sans_reserve", famille::tete},
        {"upc", "jeu_A", famille::jeu_a},
        {"upc", "jeu_B", famille::jeu_b},
        {"upc", "jeu_C", famille::jeu_c},
        {"upc", "complement_A", famille::extension_a},
        {"upc", "complement_B", famille::extension_b},
        {"upc", "chiffre_lisible", famille::chiffre},
        {"upc", "premier_caractere", famille::tete},
        {"upc", "dernier_caractere", famille::controle_upc},
    };
    for (const auto& r : roles) {
        for (char d = '0'; d <= '9'; ++d) {
            const char g = static_cast<char>(glyphe(static_cast<char32_t>(d), r.f));
            const auto it = table(r.jeu).find(g);
            // Stops the test here, since the iterator is dereferenced just below.
            ASSERT_NE(it, table(r.jeu).end()) << r.jeu << " " << r.nom << " " << d;
            const glyphe_police& gp = it->second;
            EXPECT_EQ(gp.role, r.nom) << r.jeu << " " << g;
            // The digit a glyph stands for: its legend, or else the symbol character it draws.
            const char porte =
                gp.legende != 0 ? gp.legende : static_cast<char>('0' + lit_motif(gp.modules).chiffre);
            EXPECT_EQ(porte, d) << r.jeu << " " << r.nom << " " << g;
        }
    }
}

// The whole path from data to modules and back: encode, draw each glyph from the font file, scan,
// then compare with the legend `o.l`, which also puts a space before the add-on.
TEST(EanUpcFonts, GeneratedSymbolsScanAsTheirData) {
    generateur g;
    struct forme {
        std::int64_t numero;
        std::size_t nb_chiffres;
    };
    // Lengths leave out the check digit, so the encoder has to compute it and the scan has to find
    // it.
    for (const forme& k : {forme{1, 12}, forme{2, 7}, forme{4, 11}, forme{5, 6}}) {
        for (int essai = 0; essai < 200; ++essai) {
            const std::string donnee = g.chiffres(k.nb_chiffres) + g.extension();
            const bool q = g.pile();
            const auto o = transcrit(k.numero, donnee, q);
            ASSERT_EQ(o.code, 0) << donnee;
            EXPECT_EQ(scanne(k.numero, o.f), o.l) << k.numero << " [" << donnee << "] " << o.f;
        }
    }
}

// Nine digits without their check character, under either prefix. The scan is compared with `o.r`,
// the bare thirteen digits, because the ISBN legend has hyphens and a prefix word.
TEST(EanUpcFonts, IsbnScansAsItsEan13) {
    generateur g;
    for (int essai = 0; essai < 200; ++essai) {
        const std::string entete = g.pile() ? "978" : "979";
        const auto o = transcrit(20, g.chiffres(9), g.pile(), entete);
        ASSERT_EQ(o.code, 0);
        EXPECT_EQ(scanne(20, o.f), o.r) << o.f;
    }
}
