#pragma once
// The GS1 application identifiers that GS1-128 data may hold, with the kind and length of their
// values. An identifier missing from this table is refused. The table is ours on purpose: a few rows
// (12, 14, 16, 18 as YYMM dates, some lengths) differ from the current GS1 specifications.

#include <cstdint>

namespace veldarix::transcription_bibliotheque::gs1 {

enum class nature : unsigned char {
    numerique,
    alphanumerique,     // every character of code 32 to 126
    date_aamm,          // month checked
    date_aammjj,        // month and day checked
    numerique_controle, // 13 digits, then their check digit, typed or added
    prefixe_numerique,  // digits up to the minimum length, then alphanumeric
};

struct identifiant {
    int premier; // range of identifier numbers covered by the row
    int dernier;
    int chiffres; // digits of the identifier: 2 to 4
    nature genre;
    int minimum; // value length in characters; equal for a fixed length
    int maximum;
};

// The row of an identifier of that many digits, or nullptr.
const identifiant* cherche_identifiant(int numero, int chiffres) noexcept;

} // namespace veldarix::transcription_bibliotheque::gs1
