#pragma once
// What EAN-13, EAN-8, UPC-A and UPC-E share around their glyphs: the typed forms of the data (main
// digits with or without their check digit, then nothing, a 2-digit or a 5-digit add-on, told apart
// by length alone), the legend and data really encoded, and the appended add-on string.

#include "transcription/texte.hpp"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace veldarix::transcription_bibliotheque::ean_upc {

// The digits of an accepted datum: the main digits (data digits then check digit) and the add-on.
struct saisie {
    std::array<char32_t, 13> chiffres{};
    std::size_t nb_principaux = 0;
    std::array<char32_t, 5> chiffres_extension{};
    std::size_t nb_extension = 0;

    std::u32string_view principaux() const noexcept { return {chiffres.data(), nb_principaux}; }
    std::u32string_view extension() const noexcept { return {chiffres_extension.data(), nb_extension}; }
    char32_t chiffre(std::size_t i) const noexcept { return chiffres[i]; }
};

// True when a datum of `longueur` characters is one of the six forms of a symbol of nb_donnees data
// digits: nb_donnees (+ 1 with the check digit typed), then + 2 or + 5 for an add-on.
bool longueur_acceptee(std::size_t longueur, std::size_t nb_donnees) noexcept;

// True when the datum types its check digit, for an accepted length.
bool controle_saisi(std::size_t longueur, std::size_t nb_donnees) noexcept;

// The main digits (nb_donnees data digits, then the check digit `controle`) and the add-on of a
// datum of accepted length whose characters have been checked.
saisie decoupe(const veldarix::texte& d, std::size_t nb_donnees, char32_t controle);

// Reads an EAN-13 (12), EAN-8 (7) or UPC-A (11) datum: length, then the shared check-digit routine,
// then the add-on digits. Returns 0, 1, 2 or 4 with p set as the encoders report it; on 0, c holds
// the check digit and s the main digits and the add-on.
std::int64_t lit_saisie_gs1(const veldarix::texte& d, std::size_t nb_donnees, saisie& s, std::u32string& c,
                            std::int64_t& p);

// Writes the data really encoded (main digits then add-on) and the legend (the same with one space
// before the add-on), appends the add-on string to the font string f, and sets p to 0.
void complete_resultats(const saisie& s, bool q, std::u32string& f, std::u32string& r, std::u32string& l,
                        std::int64_t& p);

// Empties the four result strings of a failed transcription and gives back its code.
std::int64_t echec(std::int64_t code, std::u32string& f, std::u32string& r, std::u32string& l,
                   std::u32string& c);

} // namespace veldarix::transcription_bibliotheque::ean_upc
