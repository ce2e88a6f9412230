#pragma once
// Character classes that several encoders share. They test the code that texte::code() gives, so
// the answer depends on whether the datum is Mac Roman.

#include "transcription/texte.hpp"

#include <cstddef>

namespace veldarix::transcription_bibliotheque {

inline bool est_chiffre(char32_t code) noexcept {
    return code >= U'0' && code <= U'9';
}

// A character taken for "-": the Mac Roman en dash; outside Mac Roman, 150 and 173 (the en dash and
// the soft hyphen of Windows Latin 1 data); and, in any datum, the Ogham space mark, the figure, en
// and em dashes and the minus sign.
inline bool est_tiret(const veldarix::texte& donnee, std::size_t i) noexcept {
    const char32_t code = donnee.code(i);
    switch (code) {
    case 5760:
    case 8210:
    case 8211:
    case 8212:
    case 8722:
        return true;
    default:
        return donnee.est_mac_roman() ? code == 208 : code == 150 || code == 173;
    }
}

// The no-break space, which Code 39 writes as a space.
inline bool est_espace_insecable(const veldarix::texte& donnee, std::size_t i) noexcept {
    return donnee.code(i) == (donnee.est_mac_roman() ? 202u : 160u);
}

} // namespace veldarix::transcription_bibliotheque
