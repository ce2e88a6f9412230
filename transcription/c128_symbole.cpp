/*
 * Assembles a font string glyph by glyph through a write cursor into the caller's string, adding
 * each value to a weighted sum on the way. The constructor sizes the room and writes the opening,
 * values follow, and termine() must come last, because it derives the check value from the sum and
 * trims the string.
 */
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
        // Value 0, widths 212222, splits into (2,1), (2,2), (2,2) and so gives î, ï, ï.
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
    // The quiet zones, the start, the check value in three glyphs and the stop come beside the values.
    glyphes_.clear();
    glyphes_.resize(valeurs_prevues + 8);
    suite_ = glyphes_.data();
    fin_ = suite_ + glyphes_.size();
    if (reserves_) {
        ajoute(glyphe_reserve);
    }
    ajoute(symboles[static_cast<std::size_t>(depart)].glyphe);
}

void symbole_en_cours::agrandit() {
    // Resizing may move the storage, so the offset is taken first and both pointers are rebuilt
    // from it.
    const auto ecrits = static_cast<std::size_t>(suite_ - glyphes_.data());
    glyphes_.resize(2 * glyphes_.size() + 8);
    suite_ = glyphes_.data() + ecrits;
    fin_ = glyphes_.data() + glyphes_.size();
}

void symbole_en_cours::ecris_en_paires(int valeur) {
    for (const char32_t glyphe : tableau[static_cast<std::size_t>(valeur)]) {
        ajoute(glyphe);
    }
    pese(valeur);
}

void symbole_en_cours::termine() {
    // The sum opens with the start value modulo 103: start B gives 1, then value 33 at position 1
    // makes 34, the check value.
    for (const char32_t glyphe : tableau[static_cast<std::size_t>(somme_ % 103)]) {
        ajoute(glyphe);
    }
    ajoute(symboles[arret].glyphe);
    if (reserves_) {
        ajoute(glyphe_reserve);
    }
    glyphes_.resize(static_cast<std::size_t>(suite_ - glyphes_.data()));
}

} // namespace c128
} // namespace veldarix::transcription_bibliotheque
