/*
 * Extracts the string literals from C++ source text and turns texts back into a readable, escaped
 * form. A hand-written scanner walks the bytes once, steps over comments and character literals,
 * decodes escapes into UTF-8 and joins a literal to the previous one when only blanks or comments
 * stand between them. A folder walk feeds it the .cpp and .hpp files and keeps the literals that
 * pass a filter for readable text. The scanner knows tokens, not grammar, so quoted include paths
 * come out as literals too; the filter drops those with neither a space nor a non-ASCII byte. No
 * state is kept between calls.
 */
#include "litteraux_sources.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace veldarix::essais_textes {

namespace {

// In UTF-8 this is two bytes, C2 A0, so the code that looks for it compares and skips by size()
// and not by one character.
constexpr std::string_view espace_insecable = "\u00a0";

// The lead byte carries the top bits and each following byte six more, marked by 0x80. U+00A0
// takes the second branch: 0xA0 >> 6 is 2, which gives C2, and 0xA0 & 0x3F is 0x20, which gives
// A0. U+2028 takes the third and gives E2 80 A8.
void ajoute_utf8(std::string& sortie, char32_t c) {
    if (c < 0x80) {
        sortie += char(c);
    } else if (c < 0x800) {
        sortie += char(0xC0 | (c >> 6));
        sortie += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += char(0xE0 | (c >> 12));
        sortie += char(0x80 | ((c >> 6) & 0x3F));
        sortie += char(0x80 | (c & 0x3F));
    } else {
        sortie += char(0xF0 | (c >> 18));
        sortie += char(0x80 | ((c >> 12) & 0x3F));
        sortie += char(0x80 | ((c >> 6) & 0x3F));
        sortie += char(0x80 | (c & 0x3F));
    }
}

// Decodes the body of a literal that starts at source[i] (just after the opening quote); i ends on
// the closing quote.
std::string corps(std::string_view source, size_t& i) {
    std::string texte;
    while (i < source.size() && source[i] != '"') {
        if (source[i] != '\\') {
            texte += source[i++];
            continue;
        }
        const char e = source[i + 1];
        i += 2;
        switch (e) {
        case 'n':
            texte += '\n';
            break;
        case 't':
            texte += '\t';
            break;
        case 'r':
            texte += '\r';
            break;
        case '0':
            texte += '\0';
            break;
        case 'u':
        case 'U': {
            const size_t n = e == 'u' ? 4 : 8;
            ajoute_utf8(texte, char32_t(std::stoul(std::string(source.substr(i, n)), nullptr, 16)));
            i += n;
            break;
        }
        default: // \" \\ \'
            texte += e;
        }
    }
    return texte;
}

// A byte of 0x80 or more counts both as the letter and as the accent, so a single non-ASCII
// character is enough: "§" passes, and so does a lone no-break space. "CIP 39" passes by its
// space; "dossier" fails for want of one, and "- " for want of a letter.
bool est_texte(const std::string& s) {
    const bool lettre = std::any_of(s.begin(), s.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (static_cast<unsigned char>(c) & 0x80);
    });
    const bool espace_ou_accent =
        s.find(' ') != std::string::npos ||
        std::any_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) & 0x80; });
    return lettre && espace_ou_accent;
}

} // namespace

// Comments are tested before quotes, so that a quote inside a comment opens nothing. The literals
// come back in source order, duplicates included, and an empty literal gives an empty string.
std::vector<std::string> litteraux(std::string_view source) {
    std::vector<std::string> resultat;
    bool en_cours = false; // the last token was a literal: the next one joins it
    for (size_t i = 0; i < source.size();) {
        const char c = source[i];
        if (source.substr(i, 2) == "//") {
            // The line feed itself is left to the branch for blanks. With no line feed left, find
            // gives npos and min ends the scan at the end of the source.
            i = std::min(source.find('\n', i), source.size());
        } else if (source.substr(i, 2) == "/*") {
            i = std::min(source.find("*/", i + 2), source.size() - 2) + 2;
        } else if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            // Blanks, like comments, leave en_cours alone: this is what lets "a" and "b" on two
            // lines join into "ab".
            ++i;
        } else if (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(source[i - 1])))) {
            // A character literal (not a digit separator): its quote is no string.
            for (++i; i < source.size() && source[i] != '\''; ++i)
                if (source[i] == '\\')
                    ++i;
            ++i;
            en_cours = false;
        } else if (c == '"' || ((c == 'u' || c == 'U' || c == 'L') && source.substr(i + 1, 1) == "\"") ||
                   (source.substr(i, 3) == "u8\"")) {
            // Looking for the quote steps over a u, U, L or u8 prefix of any length; corps must
            // start just after it.
            i = source.find('"', i) + 1;
            std::string texte = corps(source, i);
            // corps stopped on the closing quote. Without this step the next turn would take that
            // quote for the start of a new literal.
            ++i;
            if (en_cours)
                resultat.back() += texte;
            else
                resultat.push_back(std::move(texte));
            en_cours = true;
        } else {
            // An identifier or a symbol: skip it whole, so that the "u" ending a name opens nothing.
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '_')
                while (i < source.size() &&
                       (std::isalnum(static_cast<unsigned char>(source[i])) || source[i] == '_'))
                    ++i;
            else
                ++i;
            // Any other token, such as a comma or a parenthesis, parts two literals, so the next
            // one starts a new entry.
            en_cours = false;
        }
    }
    return resultat;
}

// The order in which files are visited is not specified, and a text found in several places comes
// back several times; a caller that needs an order or single entries must see to it. A folder that
// does not exist makes the iterator throw, so a misspelt name cannot pass for a folder without
// texts.
std::vector<std::string> textes_des_dossiers(const std::filesystem::path& racine,
                                             const std::vector<std::string>& dossiers) {
    std::vector<std::string> textes;
    for (const std::string& dossier : dossiers)
        for (const auto& entree : std::filesystem::recursive_directory_iterator(racine / dossier)) {
            const auto extension = entree.path().extension();
            if (!entree.is_regular_file() || (extension != ".cpp" && extension != ".hpp"))
                continue;
            // Binary mode keeps the bytes as they are on disk, without translated line ends.
            std::ifstream fichier(entree.path(), std::ios::binary);
            if (!fichier)
                throw std::runtime_error("cannot read " + entree.path().string());
            std::stringstream contenu;
            contenu << fichier.rdbuf();
            // The view given to litteraux points into a temporary string. That is enough, because
            // the strings returned own their bytes, and for the same reason they can be moved out
            // here.
            for (std::string& l : litteraux(contenu.str()))
                if (est_texte(l))
                    textes.push_back(std::move(l));
        }
    return textes;
}

std::string visible(std::string_view texte) {
    std::string sortie;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte.substr(i, espace_insecable.size()) == espace_insecable) {
            sortie += "⍽";
            // The loop adds the last step itself, so only size() - 1 is skipped here.
            i += espace_insecable.size() - 1;
        } else if (texte[i] == '\n') {
            sortie += "\\n";
        } else if (texte[i] == '"' || texte[i] == '\\') {
            sortie += '\\';
            sortie += texte[i];
        } else if (texte.substr(i, 3) == "\u2028" || texte.substr(i, 3) == "\u2029") {
            // The two separators share their first two bytes, E2 80, and differ in the third: A8
            // for U+2028, A9 for U+2029. Both sides of the comparison are plain char, so it holds
            // whether char is signed or not.
            sortie += texte[i + 2] == '\xa8' ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            sortie += texte[i];
        }
    }
    return sortie;
}

} // namespace veldarix::essais_textes
