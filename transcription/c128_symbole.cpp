#include "transcription/c128_symbole.hpp"

#include "transcription/c128_table.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {
namespace {

using paires = std::array<char32_t, 3>;

// Built at compile time from the patterns, so there is nothing to initialise between threads.
constexpr std::array<paires, 103> tableau = [] {
    std::array<paires, 103> t{};
    for (std::size_t v = 0; v < t.size(); ++v) {
        const char* l = c128::symboles[v].largeurs;
        for (std::size_t k = 0; k < 3; ++k) {
            t[v][k] = c128::glyphes_paire[l[2 * k] - '1'][l[2 * k + 1] - '1'];
        }
    }
    return t;
}();

} // namespace

std::u32string c128_chaine_controle(std::int64_t valeur) {
    if (valeur < 0 || valeur >= static_cast<std::int64_t>(tableau.size())) {
        return {};
    }
    const auto& p = tableau[static_cast<std::size_t>(valeur)];
    return std::u32string(p.begin(), p.end());
}

namespace c128 {

symbole_en_cours::symbole_en_cours(std::u32string& glyphes, int depart, bool reserves,
                                   std::size_t valeurs_prevues)
    : glyphes_(glyphes), somme_(depart % 103), depart_(depart), reserves_(reserves) {
    glyphes_.clear();
    glyphes_.reserve(valeurs_prevues + 8);
    if (reserves_) {
        glyphes_.push_back(glyphe_reserve);
    }
    glyphes_.push_back(symboles[static_cast<std::size_t>(depart)].glyphe);
}

void symbole_en_cours::ecris_en_paires(int valeur) {
    const auto& p = tableau[static_cast<std::size_t>(valeur)];
    glyphes_.append(p.begin(), p.end());
    pese(valeur);
}

void symbole_en_cours::termine() {
    const auto& p = tableau[static_cast<std::size_t>(somme_ % 103)];
    glyphes_.append(p.begin(), p.end());
    glyphes_.push_back(symboles[arret].glyphe);
    if (reserves_) {
        glyphes_.push_back(glyphe_reserve);
    }
}

} // namespace c128
} // namespace veldarix::transcription_bibliotheque
