// EAN-13 and EAN-8, in the EAN font.

#include "transcription/codes.hpp"
#include "transcription/ean_upc_glyphes.hpp"
#include "transcription/ean_upc_saisie.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {
namespace {

using ean_upc::famille;
using ean_upc::glyphe;

// Number sets of digits 2 to 7 by the leading digit, which the symbol carries only through them.
constexpr std::array<const char*, 10> parites_ean_13 = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                                        "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

} // namespace

std::int64_t ean_13_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                         std::int64_t& p) {
    ean_upc::saisie s;
    const std::int64_t resultat = ean_upc::lit_saisie_gs1(d, 12, s, c, p);
    if (resultat != code::succes) {
        return ean_upc::echec(resultat, f, r, l, c);
    }
    const char32_t premier = s.chiffre(0);
    const char* parites = parites_ean_13[premier - U'0'];
    f.clear();
    // Without quiet zones the leading digit is drawn by its lead glyph; with them, by the glyph that
    // also carries the left quiet zone.
    f.push_back(glyphe(premier, q ? famille::chiffre : famille::tete));
    f.push_back(ean_upc::garde_normale);
    for (std::size_t i = 1; i < 7; ++i) {
        f.push_back(glyphe(s.chiffre(i), parites[i - 1] == 'A' ? famille::jeu_a : famille::jeu_b));
    }
    f.push_back(ean_upc::garde_centrale);
    for (std::size_t i = 7; i < 13; ++i) {
        f.push_back(glyphe(s.chiffre(i), famille::jeu_c));
    }
    f.push_back(ean_upc::garde_normale);
    if (q && s.nb_extension == 0) {
        f.push_back(ean_upc::zone_calme_droite);
    }
    ean_upc::complete_resultats(s, q, f, r, l, p);
    return code::succes;
}

std::int64_t ean_8_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p) {
    ean_upc::saisie s;
    const std::int64_t resultat = ean_upc::lit_saisie_gs1(d, 7, s, c, p);
    if (resultat != code::succes) {
        return ean_upc::echec(resultat, f, r, l, c);
    }
    f.clear();
    if (q) {
        f.push_back(ean_upc::zone_calme_gauche);
    }
    f.push_back(ean_upc::garde_normale);
    for (std::size_t i = 0; i < 4; ++i) {
        f.push_back(glyphe(s.chiffre(i), famille::jeu_a));
    }
    f.push_back(ean_upc::garde_centrale);
    for (std::size_t i = 4; i < 8; ++i) {
        f.push_back(glyphe(s.chiffre(i), famille::jeu_c));
    }
    f.push_back(ean_upc::garde_normale);
    if (q && s.nb_extension == 0) {
        f.push_back(ean_upc::zone_calme_droite);
    }
    ean_upc::complete_resultats(s, q, f, r, l, p);
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
