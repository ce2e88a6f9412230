#pragma once
// Small helpers shared by the MSI and 2 of 5 encoders.

#include "transcription/caracteres.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <cstdint>

namespace veldarix::transcription_bibliotheque {

// A failed encoder leaves no partial result behind: every text output is emptied.
inline std::int64_t echec(std::int64_t code_erreur, std::int64_t position, chaine& f, chaine& r, chaine& l,
                          chaine& c, std::int64_t& p) {
    f.clear();
    r.clear();
    l.clear();
    c.clear();
    p = position;
    return code_erreur;
}

// 1-based position of the first character that is not "0" to "9", or 0 when all of them are digits.
inline std::int64_t position_non_chiffre(const texte& d) {
    for (std::size_t i = 0; i < d.size(); ++i) {
        if (!est_chiffre(d.code(i))) {
            return static_cast<std::int64_t>(i) + 1;
        }
    }
    return 0;
}

// The MSI and 2 of 5 fonts share their start "<", stop ">" and quiet-zone "ç" characters.
inline chaine encadre(const chaine& corps, bool reserves) {
    chaine symbole;
    symbole.reserve(corps.size() + 4);
    if (reserves) {
        symbole += U'\u00E7';
    }
    symbole += U'<';
    symbole += corps;
    symbole += U'>';
    if (reserves) {
        symbole += U'\u00E7';
    }
    return symbole;
}

} // namespace veldarix::transcription_bibliotheque
