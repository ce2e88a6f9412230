#pragma once
// The Code 39 character set, shared by the encoders set in the Code 39 fonts.

#include <string>
#include <string_view>

namespace veldarix::transcription_bibliotheque::code39 {

// Characters of the set in the order of their check values 0 to 42.
inline constexpr char32_t caracteres[] = U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";
inline constexpr int valeur_espace = 38;
inline constexpr int valeur_tiret = 36;

// Check value of a character of the set, -1 for any other character.
constexpr int valeur(char32_t code) noexcept {
    if (code >= U'0' && code <= U'9') {
        return static_cast<int>(code - U'0');
    }
    if (code >= U'A' && code <= U'Z') {
        return static_cast<int>(code - U'A') + 10;
    }
    for (int v = 36; v < 43; ++v) {
        if (caracteres[v] == code) {
            return v;
        }
    }
    return -1;
}

// What the font draws for a check value: the character itself, "_" for the space.
constexpr char32_t caractere_police(int valeur) noexcept {
    return valeur == valeur_espace ? U'_' : caracteres[valeur];
}

// sortie := start/stop + data + start/stop, between "<" and ">" (the quiet zones) when q asks for
// them. Assigns in place, so a string reused from one datum to the next keeps its room.
inline void encadre_start_stop(std::u32string& sortie, std::u32string_view donnee, char32_t start_stop,
                               bool q) {
    sortie.clear();
    if (q) {
        sortie.push_back(U'<');
    }
    sortie.append(1, start_stop).append(donnee).append(1, start_stop);
    if (q) {
        sortie.push_back(U'>');
    }
}

} // namespace veldarix::transcription_bibliotheque::code39
