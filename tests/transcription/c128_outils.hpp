#pragma once
// Small helpers shared by the Code 128 tests.

#include "transcription/c128_symbole.hpp"
#include "transcription/texte.hpp"

#include <cstdint>
#include <string>

namespace veldarix::c128_test {

inline veldarix::texte donnee(const std::string& utf8, bool mac_roman = false) {
    return veldarix::texte::depuis_utf8(utf8, mac_roman ? veldarix::encodage_texte::mac_roman
                                                        : veldarix::encodage_texte::unicode);
}

// A font string written in UTF-8 where "«n»" stands for the three check glyphs of value n.
inline std::u32string glyphes(const std::string& modele) {
    std::u32string resultat;
    const std::u32string m = veldarix::depuis_utf8(modele);
    for (std::size_t i = 0; i < m.size(); ++i) {
        if (m[i] == U'«') {
            const std::size_t fin = m.find(U'»', i);
            const std::string nombre = veldarix::vers_utf8(m.substr(i + 1, fin - i - 1));
            resultat += transcription_bibliotheque::c128_chaine_controle(std::stoi(nombre));
            i = fin;
        } else {
            resultat += m[i];
        }
    }
    return resultat;
}

inline std::string u8(const std::u32string& s) {
    return veldarix::vers_utf8(s);
}

// The outputs of one encoder call.
struct sorties {
    std::int64_t code = -1;
    std::u32string f = U"old", r = U"old", l = U"old", c = U"old", s = U"old";
    std::int64_t p = -1;
};

} // namespace veldarix::c128_test
