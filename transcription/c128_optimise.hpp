#pragma once
// The subset optimiser shared by the Code 128 encoders that mix subsets (automatic and GS1-128): it
// chooses the start, the switches and the shifts, and writes the finished font string.

#include <cstdint>
#include <span>
#include <string>

namespace veldarix::transcription_bibliotheque {

// One symbol character of the data, as the encoders hand it over. The flags say which subset a
// character needs: A for the control characters 0 to 31, B for 96 to 127; never both. A GS1-128
// datum sets neither, which keeps it to subsets B and C.
struct caractere_c128 {
    std::int32_t code; // ASCII 0 to 127, or one of the function codes below
    bool sous_ensemble_a;
    bool sous_ensemble_b;
    bool chiffre; // code 48 to 57
};

namespace c128 {
inline constexpr std::int32_t code_fnc1 = 220;
inline constexpr std::int32_t code_fnc2 = 197;
inline constexpr std::int32_t code_fnc3 = 196;
inline constexpr std::int32_t code_fnc4 = 209;
} // namespace c128

// Writes the font string in f (emptied first).
void c128_optimise(std::span<const caractere_c128> caracteres, bool reserves, std::u32string& f);

} // namespace veldarix::transcription_bibliotheque
