#include "transcription/c25.hpp"

#include "transcription/codes.hpp"
#include "transcription/controles.hpp"
#include "transcription/outils_encodeurs.hpp"

#include <array>

namespace veldarix::transcription_bibliotheque {
namespace {

// The pair glyph of v = 10 × first digit + second digit. The chart avoids the quotation mark and the
// apostrophe (pairs 1 and 6 go to "à" and "â") and keeps "<" and ">" for start and stop; pairs 92 to 99,
// "à" and "â" are the consecutive Mac Roman codes 0x80 to 0x89.
constexpr char32_t glyphe_paire(int v) {
    switch (v) {
    case 0:
        return U'!';
    case 1:
        return U'\u00E0';
    case 6:
        return U'\u00E2';
    case 27:
        return U'=';
    default:
        break;
    }
    if (v <= 26) {
        return static_cast<char32_t>(v + 33);
    }
    if (v <= 91) {
        return static_cast<char32_t>(v + 35);
    }
    constexpr std::array<char32_t, 8> haut = {U'\u00C4', U'\u00C5', U'\u00C7', U'\u00C9',
                                              U'\u00D1', U'\u00D6', U'\u00DC', U'\u00E1'};
    return haut[static_cast<std::size_t>(v - 92)];
}

constexpr std::array<char32_t, 100> glyphes_paires = [] {
    std::array<char32_t, 100> glyphes{};
    for (int v = 0; v < 100; ++v) {
        glyphes[static_cast<std::size_t>(v)] = glyphe_paire(v);
    }
    return glyphes;
}();

// Single-digit glyphs "0" to "9": the Mac Roman codes 0x8E to 0x97, hence not in Unicode order.
constexpr std::array<char32_t, 10> glyphes_simples = {U'\u00E9', U'\u00E8', U'\u00EA', U'\u00EB', U'\u00ED',
                                                      U'\u00EC', U'\u00EE', U'\u00EF', U'\u00F1', U'\u00F3'};

chaine caractere_controle(const texte& chiffres) {
    const auto dernier = static_cast<std::int64_t>(chiffres.size()) - 1;
    return chaine(1, static_cast<char32_t>(U'0' + c25_checksum(chiffres, 0, dernier)));
}

} // namespace

chaine c25_entrelace(const texte& caracteres) {
    chaine glyphes;
    glyphes.reserve(caracteres.size() / 2);
    for (std::size_t i = 0; i + 1 < caracteres.size(); i += 2) {
        const char32_t premier = caracteres.code(i);
        const char32_t second = caracteres.code(i + 1);
        if (est_chiffre(premier) && est_chiffre(second)) {
            glyphes += glyphes_paires[10 * (premier - U'0') + (second - U'0')];
        }
    }
    return glyphes;
}

chaine c25_caractereS(const chaine& chiffre) {
    if (chiffre.empty() || !est_chiffre(chiffre[0])) {
        return {};
    }
    return chaine(1, glyphes_simples[chiffre[0] - U'0']);
}

std::int64_t c25ne_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                        std::int64_t& p) {
    if (const auto position = position_non_chiffre(d)) {
        return echec(code::caractere_invalide, position, f, r, l, c, p);
    }
    c = n != 0 ? caractere_controle(d) : chaine();
    r = d.car + c;
    l = r;
    f = encadre(r, q);
    p = 0;
    return code::succes;
}

std::int64_t c25e_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                       std::int64_t& p) {
    if (const auto position = position_non_chiffre(d)) {
        return echec(code::caractere_invalide, position, f, r, l, c, p);
    }
    // Pairs need an even count, check digit included: a leading "0" changes neither value nor check.
    texte chiffres{d.car};
    const bool avec_controle = n != 0;
    if ((chiffres.size() % 2 == 1) != avec_controle) {
        chiffres.car.insert(chiffres.car.begin(), U'0');
    }
    c = avec_controle ? caractere_controle(chiffres) : chaine();
    chiffres.car += c;
    r = chiffres.car;
    l = r;
    f = encadre(c25_entrelace(chiffres), q);
    p = 0;
    return code::succes;
}

std::int64_t c25e_itf_code(const texte& d, chaine& f, chaine& r, chaine& l, chaine& c, std::int64_t& p) {
    if (d.size() != 13 && d.size() != 14) {
        return echec(code::longueur, 0, f, r, l, c, p);
    }
    if (const auto position = position_non_chiffre(d)) {
        return echec(code::caractere_invalide, position, f, r, l, c, p);
    }
    const chaine controle(1, static_cast<char32_t>(U'0' + c25_checksum(d, 0, 12)));
    if (d.size() == 14 && d.car[13] != controle[0]) {
        return echec(code::controle, 14, f, r, l, c, p);
    }
    const texte chiffres{d.car.substr(0, 13) + controle};
    c = controle;
    r = chiffres.car;
    // Grouped as printed under an ITF-14 symbol: indicator, 6, 6, check digit.
    l = r.substr(0, 1) + U' ' + r.substr(1, 6) + U' ' + r.substr(7, 6) + U' ' + controle;
    f = encadre(c25_entrelace(chiffres), false);
    p = 0;
    return code::succes;
}

std::int64_t c25s_code(const texte& d, bool q, std::int64_t n, chaine& f, chaine& r, chaine& l, chaine& c,
                       std::int64_t& p) {
    if (const auto position = position_non_chiffre(d)) {
        return echec(code::caractere_invalide, position, f, r, l, c, p);
    }
    c = n != 0 ? caractere_controle(d) : chaine();
    texte chiffres{d.car + c};
    r = chiffres.car;
    l = r;
    // An odd last digit gets its own glyph instead of a leading "0".
    chaine simple;
    if (chiffres.size() % 2 == 1) {
        simple = c25_caractereS(chaine(1, chiffres.car.back()));
        chiffres.car.pop_back();
    }
    f = encadre(c25_entrelace(chiffres) + simple, q);
    p = 0;
    return code::succes;
}

std::int64_t c25_ciphr_code(const texte& d, bool q, chaine& f, chaine& r, chaine& l, chaine& c,
                            std::int64_t& p) {
    if (d.size() != 6 && d.size() != 7) {
        return echec(code::longueur, 0, f, r, l, c, p);
    }
    // The mod-11 routine appends the computed check digit to the array it is given, not to the datum.
    texte chiffres = d;
    if (const auto resultat = cip7_pzn_calcule_verifie_checksum(chiffres, c, p, 0, 7)) {
        return echec(resultat, p, f, r, l, c, p);
    }
    r = chiffres.car;
    l = r;
    chiffres.car.pop_back();
    f = encadre(c25_entrelace(chiffres) + c25_caractereS(c), q);
    p = 0;
    return code::succes;
}

} // namespace veldarix::transcription_bibliotheque
