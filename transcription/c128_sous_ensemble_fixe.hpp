#pragma once
// The walk shared by the subset A and subset B encoders: one symbol character per typed character or
// escape, all in the one subset of the start, with no switch or shift.

#include "transcription/c128_caracteres.hpp"

#include <cstdint>
#include <string>

namespace veldarix::transcription_bibliotheque::c128 {

// What the data really encoded shows for a symbol character.
enum class piece_reelle : unsigned char { tapee, fonction, controle, caractere_127 };

struct traduction {
    int valeur; // symbol value, or -1 when the subset cannot encode the element
    piece_reelle reel;
    bool regle_legende; // legend rule of function and control characters; otherwise shown as typed
};

inline constexpr traduction intraduisible{-1, piece_reelle::tapee, false};

struct sous_ensemble_fixe {
    int depart;
    traduction (*traduit)(const element&);
    const char32_t* etiquette_127; // label of "§§7" in the data really encoded
};

std::int64_t encode_sous_ensemble_fixe(const sous_ensemble_fixe& sous_ensemble, const veldarix::texte& d,
                                       bool reserves, std::u32string& f, std::u32string& r, std::u32string& l,
                                       std::int64_t& p);

} // namespace veldarix::transcription_bibliotheque::c128
