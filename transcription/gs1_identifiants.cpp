/*
 * Holds the accepted identifiers as ranges of numbers and finds the row that covers one. Two-digit
 * numbers go through an index of 100 pointers into the table, other lengths through a scan of its
 * rows, and both give the first row that matches. The pointer returned aims at constant static
 * data: the caller never frees it.
 */
#include "transcription/gs1_identifiants.hpp"

#include <array>
#include <cstddef>

namespace veldarix::transcription_bibliotheque::gs1 {
namespace {

using enum nature;

// identifiers, digits, value kind, minimum and maximum value length
constexpr identifiant table[] = {
    {0, 0, 2, numerique, 18, 18},           {1, 2, 2, numerique_controle, 13, 13},
    {10, 10, 2, alphanumerique, 1, 20},     {21, 21, 2, alphanumerique, 1, 20},
    {11, 11, 2, date_aammjj, 6, 6},         {13, 13, 2, date_aammjj, 6, 6},
    {15, 15, 2, date_aammjj, 6, 6},         {17, 17, 2, date_aammjj, 6, 6},
    {12, 12, 2, date_aamm, 4, 4},           {14, 14, 2, date_aamm, 4, 4},
    {16, 16, 2, date_aamm, 4, 4},           {18, 18, 2, date_aamm, 4, 4},
    {20, 20, 2, numerique, 2, 2},           {22, 22, 2, alphanumerique, 1, 29},
    {30, 30, 2, numerique, 1, 8},           {37, 37, 2, numerique, 1, 8},
    {90, 99, 2, alphanumerique, 1, 30},     {230, 239, 3, numerique, 1, 19},
    {240, 241, 3, alphanumerique, 1, 30},   {250, 250, 3, alphanumerique, 1, 30},
    {400, 401, 3, alphanumerique, 1, 30},   {403, 403, 3, alphanumerique, 1, 30},
    {402, 402, 3, numerique, 17, 17},       {410, 414, 3, numerique, 13, 13},
    {420, 420, 3, alphanumerique, 1, 20},   {421, 421, 3, prefixe_numerique, 3, 12},
    {422, 422, 3, numerique, 3, 3},         {3100, 3699, 4, numerique, 6, 6},
    {8001, 8001, 4, numerique, 14, 14},     {8002, 8002, 4, alphanumerique, 1, 30},
    {8004, 8004, 4, alphanumerique, 1, 30}, {8003, 8003, 4, prefixe_numerique, 14, 30},
    {8005, 8005, 4, numerique, 6, 6},       {8100, 8100, 4, numerique, 6, 6},
    {8006, 8006, 4, numerique, 18, 18},     {8018, 8018, 4, numerique, 18, 18},
    {8101, 8101, 4, numerique, 10, 10},     {8102, 8102, 4, numerique, 2, 2},
};

// The rows of the two-digit identifiers by number, most of those that data hold, built at compile time;
// the first row that covers a number is its row, as in the table.
constexpr std::array<const identifiant*, 100> deux_chiffres = [] {
    // Starts with null pointers, which mean "not filled yet" during the build and "unknown
    // identifier" afterwards.
    std::array<const identifiant*, 100> rangees{};
    for (const auto& ligne : table) {
        // The digit count is tested in the loop condition, so longer identifiers make no turn at
        // all; 230 would fall outside the 100 entries. The row 90 to 99 fills ten entries with the
        // same pointer.
        for (int n = ligne.premier; ligne.chiffres == 2 && n <= ligne.dernier; ++n) {
            // Keeps the earlier row if two ever overlap, to agree with the scan in
            // cherche_identifiant.
            if (rangees[static_cast<std::size_t>(n)] == nullptr) {
                rangees[static_cast<std::size_t>(n)] = &ligne;
            }
        }
    }
    return rangees;
}();

} // namespace

const identifiant* cherche_identifiant(int numero, int chiffres) noexcept {
    if (chiffres == 2) {
        // The range test guards the array index. A number within range but without a row, such as
        // 19, gives nullptr too.
        return numero >= 0 && numero < 100 ? deux_chiffres[static_cast<std::size_t>(numero)] : nullptr;
    }
    for (const auto& ligne : table) {
        // The digit count must match as well as the number, since leading zeros are lost in an
        // int: 21 is found as two digits, but not as three ("021"). 3103 in four digits falls in
        // the row 3100 to 3699.
        if (ligne.chiffres == chiffres && numero >= ligne.premier && numero <= ligne.dernier) {
            return &ligne;
        }
    }
    return nullptr;
}

} // namespace veldarix::transcription_bibliotheque::gs1
