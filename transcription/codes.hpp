#pragma once
// Transcription error codes returned by the dispatcher and every encoder.

#include <cstdint>

namespace veldarix::transcription_bibliotheque::code {

inline constexpr std::int64_t succes = 0;
inline constexpr std::int64_t longueur = 1;
inline constexpr std::int64_t caractere_invalide = 2;
inline constexpr std::int64_t parametre = 3;
inline constexpr std::int64_t controle = 4;
inline constexpr std::int64_t cas_particulier = 5;
// 6 to 13: GS1-128 application identifiers and their data.
inline constexpr std::int64_t gs1_identifiant = 6;
inline constexpr std::int64_t gs1_identifiant_incomplet = 7;
inline constexpr std::int64_t gs1_non_numerique = 8;
inline constexpr std::int64_t gs1_date_aamm = 9;
inline constexpr std::int64_t gs1_date_aammjj = 10;
inline constexpr std::int64_t gs1_longueur = 11;
inline constexpr std::int64_t gs1_fnc1 = 12;
inline constexpr std::int64_t gs1_format = 13;

} // namespace veldarix::transcription_bibliotheque::code
