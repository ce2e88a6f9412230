/*
 * Encodes Codabar: the data is normalised, wrapped in the start and stop letters held in s, and
 * turned into the font string, the encoded data and the legend. No output string is filled before
 * both the data and the letter pair have been accepted. The check character covers the two letters
 * as well, and is placed between the data and the stop letter.
 */
#include "transcription/codabar.hpp"

#include "transcription/caracteres.hpp"
#include "transcription/codes.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <string_view>

namespace veldarix::transcription_bibliotheque {
namespace {

// Data characters other than digits, in the order of their values 10 to 15.
constexpr std::u32string_view signes = U"-$:/.+";

bool est_start_stop(char32_t c) {
    return (c >= U'A' && c <= U'D') || (c >= U'a' && c <= U'd');
}

// Expects a letter already accepted by est_start_stop; other characters from "a" upward would be
// shifted too.
char32_t majuscule(char32_t lettre) {
    return lettre >= U'a' ? lettre - 32 : lettre;
}

} // namespace

std::u32string codabar_calcule_checksum(const texte& caracteres) {
    std::int64_t somme = 0;
    for (std::size_t i = 0; i < caracteres.size(); ++i) {
        const char32_t c = caracteres.code(i);
        if (est_chiffre(c)) {
            somme += c - U'0';
        } else if (est_start_stop(c)) {
            // Both cases weigh the same: "A" and "a" count 16, "D" and "d" 19.
            somme += majuscule(c) - U'A' + 16;
        } else if (const auto rang = signes.find(c); rang != std::u32string_view::npos) {
            somme += static_cast<std::int64_t>(rang) + 10;
        }
    }
    // The outer modulo turns 16 into 0 when the sum is already a multiple of 16. "A12A" sums to 16
    // + 1 + 2 + 16 = 35, the remainder is 3 and the value 13, which is "/".
    const auto valeur = static_cast<std::size_t>((16 - somme % 16) % 16);
    return std::u32string(1, valeur < 10 ? U'0' + static_cast<char32_t>(valeur) : signes[valeur - 10]);
}

std::int64_t codabar_code(const texte& d, bool q, std::int64_t n, chaine& s, chaine& f, chaine& r, chaine& l,
                          chaine& c, std::int64_t& p) {
    f.clear();
    r.clear();
    l.clear();
    c.clear();
    std::int64_t resultat = code::succes;
    chaine donnee; // the data with every dash-like character written "-"
    donnee.reserve(d.size() + 1);
    for (std::size_t i = 0; i < d.size(); ++i) {
        const char32_t code = d.code(i);
        if (est_chiffre(code) || signes.find(code) != std::u32string_view::npos) {
            donnee.push_back(code);
        } else if (est_tiret(d, i)) {
            donnee.push_back(U'-');
        } else {
            resultat = code::caractere_invalide;
            // Kept for the return after the start/stop test; a bad pair overwrites it with 5.
            p = static_cast<std::int64_t>(i) + 1;
            break;
        }
    }
    // A bad start/stop pair wins over a bad data character.
    if (s.size() != 2 || !est_start_stop(s[0]) || !est_start_stop(s[1])) {
        p = 5;
        return code::parametre;
    }
    if (resultat != code::succes) {
        return resultat;
    }

    const char32_t start = s[0];
    const char32_t stop = s[1];
    if (n > 0) {
        texte controle{chaine(1, start) + donnee + chaine(1, stop)};
        c = codabar_calcule_checksum(controle);
        donnee += c;
    }
    f.reserve(donnee.size() + 4);
    f.append(1, start).append(donnee).append(1, stop);
    // A lower-case start letter leaves the pair out of the legend; only the start letter decides.
    if (start <= U'E') {
        // Copied before the quiet-zone marks are added, so "<" and ">" appear only in the font
        // string.
        l = f;
        r = f;
    } else {
        l = donnee;
        r.reserve(donnee.size() + 2);
        r.append(1, majuscule(start)).append(donnee).append(1, majuscule(stop));
    }
    if (q) {
        f.insert(f.begin(), U'<');
        f.push_back(U'>');
    }
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
