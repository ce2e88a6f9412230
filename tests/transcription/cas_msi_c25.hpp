#pragma once
// The MSI and 2 of 5 encoders under one signature, one row of a table-driven test, and its check.

#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace veldarix::essais {

using transcription_bibliotheque::chaine;
using veldarix::texte;

// The encoders brought to one signature: data, quiet-zone flag, check-character count, then the font
// string, the data really encoded, the legend, the check characters and the error position.
using encodeur = std::int64_t (*)(const texte&, bool, std::int64_t, chaine&, chaine&, chaine&, chaine&,
                                  std::int64_t&);

// Adapters for the encoders that take fewer arguments: they ignore what the encoder does not receive.
inline constexpr encodeur msi = transcription_bibliotheque::msi_code;
inline constexpr encodeur apb = [](const texte& d, bool q, std::int64_t, chaine& f, chaine& r, chaine& l,
                                   chaine& c, std::int64_t& p) {
    return transcription_bibliotheque::msi_apb_code(d, q, f, r, l, c, p);
};
inline constexpr encodeur c25ne = transcription_bibliotheque::c25ne_code;
inline constexpr encodeur c25e = transcription_bibliotheque::c25e_code;
inline constexpr encodeur itf14 = [](const texte& d, bool, std::int64_t, chaine& f, chaine& r, chaine& l,
                                     chaine& c, std::int64_t& p) {
    return transcription_bibliotheque::c25e_itf_code(d, f, r, l, c, p);
};
inline constexpr encodeur code_s = transcription_bibliotheque::c25s_code;
inline constexpr encodeur cip_hr = [](const texte& d, bool q, std::int64_t, chaine& f, chaine& r, chaine& l,
                                      chaine& c, std::int64_t& p) {
    return transcription_bibliotheque::c25_ciphr_code(d, q, f, r, l, c, p);
};

struct cas_encodeur {
    const char* nom;
    encodeur fonction;
    const char* donnee;
    bool q;
    std::int64_t n;
    std::int64_t code;
    const char* f;
    const char* r;
    const char* l;
    const char* c;
    std::int64_t p;
};

inline void verifie(const cas_encodeur& cas,
                    veldarix::encodage_texte encodage = veldarix::encodage_texte::unicode) {
    SCOPED_TRACE(std::string(cas.nom) + " \"" + cas.donnee + "\" q=" + std::to_string(cas.q) +
                 " n=" + std::to_string(cas.n));
    auto donnee = texte::depuis_utf8(cas.donnee, encodage);
    const auto avant = donnee;
    // Outputs start dirty: the encoder must set or empty every one of them.
    chaine f = U"?", r = U"?", l = U"?", c = U"?";
    std::int64_t p = -7;
    EXPECT_EQ(cas.fonction(donnee, cas.q, cas.n, f, r, l, c, p), cas.code);
    EXPECT_EQ(veldarix::vers_utf8(f), cas.f);
    EXPECT_EQ(veldarix::vers_utf8(r), cas.r);
    EXPECT_EQ(veldarix::vers_utf8(l), cas.l);
    EXPECT_EQ(veldarix::vers_utf8(c), cas.c);
    EXPECT_EQ(p, cas.p);
    EXPECT_EQ(donnee, avant) << "the datum must not change";
}

} // namespace veldarix::essais
