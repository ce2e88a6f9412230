#pragma once
// Building a Code 128 font string: the check glyphs of a value and the symbol under construction,
// which weighs every value into the modulo-103 check as it is written.

#include "transcription/c128_table.hpp"

#include <cstddef>
#include <cstdint>
#include <string>

namespace veldarix::transcription_bibliotheque {

// The three pair glyphs that draw the pattern of value 0 to 102 (the check value); empty outside.
std::u32string c128_chaine_controle(std::int64_t valeur);

namespace c128 {

// The symbol is written in place in the caller's font string, whose storage a transcriber reuses from
// one datum to the next: the string is sized beforehand for the values expected and the glyphs stored one
// after the other (it grows if more come), then cut to what was written by termine(). Until then the
// string holds that room: a caller that gives the symbol up empties it.
class symbole_en_cours {
  public:
    // Empties the font string, then opens it with the quiet-zone glyph when asked and the start glyph.
    symbole_en_cours(std::u32string& glyphes, int depart, bool reserves, std::size_t valeurs_prevues);
    symbole_en_cours(const symbole_en_cours&) = delete;
    symbole_en_cours& operator=(const symbole_en_cours&) = delete;

    int depart() const noexcept { return depart_; }

    // Writes a value after the start with its value glyph.
    void ecris(int valeur) { ecris_glyphe(valeur, symboles[static_cast<std::size_t>(valeur)].glyphe); }
    // Writes a value with another glyph that draws the same pattern.
    void ecris_glyphe(int valeur, char32_t glyphe) {
        ajoute(glyphe);
        pese(valeur);
    }
    // Writes a value as its three check glyphs.
    void ecris_en_paires(int valeur);

    // Appends the check glyphs, the stop glyph and the closing quiet zone, and cuts the string to the
    // glyphs written; the symbol is then spent.
    void termine();

  private:
    void ajoute(char32_t glyphe) {
        if (suite_ == fin_) {
            agrandit();
        }
        *suite_++ = glyphe;
    }
    void agrandit();

    void pese(int valeur) noexcept {
        somme_ += position_ * valeur;
        // The weight is kept modulo 103, as the check is: a value adds less than 103 × 107 to the sum, which
        // no datum, however long, can then overflow.
        if (++position_ == 103) {
            position_ = 0;
        }
    }

    std::u32string& glyphes_;
    char32_t* suite_; // where the next glyph goes
    char32_t* fin_;   // the end of the room
    std::int64_t somme_;
    std::int64_t position_ = 1;
    int depart_;
    bool reserves_;
};

} // namespace c128
} // namespace veldarix::transcription_bibliotheque
