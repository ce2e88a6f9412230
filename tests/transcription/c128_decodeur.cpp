/*
 * Turns a Code 128 font string back into characters, so that a test can compare what an encoder
 * drew with what it was given. A glyph table, built once on first use, maps a character either to
 * a symbol value or to one bar-and-space pair; three pairs in a row spell a symbol by its widths.
 * decode runs the stages in order: lit_glyphes splits the string into start, values and check,
 * controle_attendu recomputes the check, and decode_valeurs replays the subset switches. A stage
 * that fails gives nullopt, never a partial result.
 */
#include "c128_decodeur.hpp"

#include "transcription/c128_table.hpp"
#include "transcription/mac_roman.hpp"

#include <map>

using namespace veldarix;

namespace veldarix::c128_test {
namespace {

struct glyphe_lu {
    // Stays -1 for a pair glyph, which is how lit_glyphes tells the two kinds apart.
    int valeur = -1;
    int barre = 0; // pair glyph: bar and space widths
    int espace = 0;
    bool chiffre_seul = false;
};

std::map<char32_t, glyphe_lu> glyphes() {
    std::map<char32_t, glyphe_lu> m;
    for (int v = 1; v <= 94; ++v) {
        // '!' (33) is value 1 and '~' (126) is 94. Value 0 would fall on the space, so it has a
        // glyph of its own below.
        m[static_cast<char32_t>(32 + v)].valeur = v;
    }
    const std::pair<char32_t, int> accentues[] = {
        {U'ã', 0},   {U'é', 2},   {U'è', 7},   {U'å', 95},  {U'Ä', 96},  {U'Å', 97},  {U'Ç', 98},  {U'É', 99},
        {U'Ñ', 100}, {U'Ö', 101}, {U'Ü', 102}, {U'á', 103}, {U'à', 104}, {U'â', 105}, {U'ä', 106},
    };
    for (auto [g, v] : accentues) {
        m[g].valeur = v;
    }
    // Values 2 and 7 are drawn with é and è, so the two plain quotes that the loop above entered
    // must go, or a string using them would be accepted.
    m.erase(U'"');
    m.erase(U'\'');
    const char32_t chiffres[] = {U'Ê', U'Á', U'Ë', U'È', U'Í', U'Î', U'Ï', U'Ì', U'Ó', U'Ô'};
    for (int d = 0; d < 10; ++d) {
        // A second glyph for each digit: 'Ê' and '0' both read as 16, and the flag keeps which of
        // them was used.
        m[chiffres[d]] = {16 + d, 0, 0, true};
    }
    for (int code = 144; code <= 158; ++code) {
        const int k = code - 144;
        if (k == 11 || k == 15) {
            continue; // bar 3 space 4 and bar 4 space 4 have no glyph
        }
        // The space width varies fastest: code 150 gives k = 6, so bar 6 / 4 + 1 = 2 and space 6 %
        // 4 + 1 = 3.
        m[veldarix::mac_roman::vers_unicode(static_cast<unsigned char>(code))] = {-1, k / 4 + 1, k % 4 + 1,
                                                                                  false};
    }
    return m;
}

const std::map<char32_t, glyphe_lu>& table() {
    static const auto t = glyphes();
    return t;
}

std::optional<int> valeur_des_largeurs(const std::string& largeurs) {
    // Stops at 102, so a start or stop pattern spelled with pair glyphs finds no value.
    for (int v = 0; v < 103; ++v) {
        if (largeurs == transcription_bibliotheque::c128::symboles[static_cast<std::size_t>(v)].largeurs) {
            return v;
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<symbole_lu> lit_glyphes(const std::u32string& chaine) {
    symbole_lu s;
    std::u32string c = chaine;
    if (!c.empty() && c.front() == U'ç') {
        // A lone ç is its own front and back; the size test refuses it before size - 2 could wrap
        // around.
        if (c.size() < 2 || c.back() != U'ç') {
            return std::nullopt;
        }
        s.reserves = true;
        c = c.substr(1, c.size() - 2);
    }
    std::vector<glyphe_lu> g;
    for (char32_t x : c) {
        const auto it = table().find(x);
        if (it == table().end()) {
            return std::nullopt;
        }
        g.push_back(it->second);
    }
    // Five glyphs are the least possible: start, three for the check, stop.
    if (g.size() < 5 || g.back().valeur != 106 || g.front().valeur < 103 || g.front().valeur > 105) {
        return std::nullopt;
    }
    s.depart = g.front().valeur;
    for (std::size_t i = 1; i + 1 < g.size();) {
        if (g[i].valeur >= 0) {
            if (g[i].valeur > 102) {
                return std::nullopt;
            }
            s.valeurs.push_back(g[i].valeur);
            s.en_paires.push_back(false);
            s.chiffre_seul.push_back(g[i].chiffre_seul);
            ++i;
            continue;
        }
        // The three glyphs must end before the stop: with five glyphs and i = 1, 4 > 4 is false
        // and the group is read.
        if (i + 3 > g.size() - 1) {
            return std::nullopt;
        }
        std::string largeurs;
        for (std::size_t k = i; k < i + 3; ++k) {
            if (g[k].barre == 0) {
                return std::nullopt;
            }
            largeurs += static_cast<char>('0' + g[k].barre);
            largeurs += static_cast<char>('0' + g[k].espace);
        }
        const auto v = valeur_des_largeurs(largeurs);
        if (!v) {
            return std::nullopt;
        }
        s.valeurs.push_back(*v);
        s.en_paires.push_back(true);
        s.chiffre_seul.push_back(false);
        i += 3;
    }
    // The check is the last symbol and is always drawn with pair glyphs.
    if (s.valeurs.empty() || !s.en_paires.back()) {
        return std::nullopt;
    }
    s.controle = s.valeurs.back();
    s.valeurs.pop_back();
    s.en_paires.pop_back();
    s.chiffre_seul.pop_back();
    return s;
}

int controle_attendu(int depart, const std::vector<int>& valeurs) {
    long long somme = depart;
    for (std::size_t i = 0; i < valeurs.size(); ++i) {
        // Weights count from 1: start 105 with values 12 and 34 gives 105 + 12 + 68 = 185, and 185
        // mod 103 is 82.
        somme += static_cast<long long>(i + 1) * valeurs[i];
    }
    return static_cast<int>(somme % 103);
}

std::optional<std::vector<int>> decode_valeurs(int depart, const std::vector<int>& valeurs) {
    enum { A, B, C } jeu = depart == 103 ? A : depart == 104 ? B : C;
    bool decale = false;
    std::vector<int> caracteres;
    for (int v : valeurs) {
        // A shift borrows the other subset for one value and leaves jeu alone, so the value after
        // that is read in the old subset again.
        const auto courant = decale ? (jeu == A ? B : A) : jeu;
        const bool etait_decale = decale;
        decale = false;
        if (courant == C) {
            if (v < 100) {
                caracteres.push_back('0' + v / 10);
                caracteres.push_back('0' + v % 10);
            } else if (v == 100) {
                jeu = B;
            } else if (v == 101) {
                jeu = A;
            } else {
                caracteres.push_back(fnc(1));
            }
            continue;
        }
        if (v < 64) {
            caracteres.push_back(v + 32);
        } else if (v < 96) {
            // Value 65 is control character 1 in subset A but 'a' (97) in subset B.
            caracteres.push_back(courant == A ? v - 64 : v + 32);
        } else if (v == 96) {
            caracteres.push_back(fnc(3));
        } else if (v == 97) {
            caracteres.push_back(fnc(2));
        } else if (v == 102) {
            caracteres.push_back(fnc(1));
        } else if (etait_decale) {
            return std::nullopt; // a shifted character cannot be a switch
        } else if (v == 98) {
            decale = true;
        } else if (v == 99) {
            jeu = C;
        } else if (v == 100) {
            if (courant == A) {
                jeu = B;
            } else {
                caracteres.push_back(fnc(4));
            }
        } else if (courant == A) {
            caracteres.push_back(fnc(4));
        } else {
            jeu = A;
        }
    }
    // A shift as the last value has no character to act on.
    if (decale) {
        return std::nullopt;
    }
    return caracteres;
}

std::optional<std::vector<int>> decode(const std::u32string& chaine) {
    const auto s = lit_glyphes(chaine);
    if (!s || s->controle != controle_attendu(s->depart, s->valeurs)) {
        return std::nullopt;
    }
    return decode_valeurs(s->depart, s->valeurs);
}

std::u32string en_texte(const std::vector<int>& caracteres) {
    std::u32string t;
    for (int c : caracteres) {
        if (c < 0) {
            t += U"[FNC";
            // c is -1 to -4 here, so subtracting it from '0' gives '1' to '4'.
            t += static_cast<char32_t>(U'0' - c);
            t += U"]";
        } else {
            t += static_cast<char32_t>(c);
        }
    }
    return t;
}

} // namespace veldarix::c128_test
