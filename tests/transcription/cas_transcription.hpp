#pragma once
// One row of a table of transcriptions through the dispatcher, and its check.

#include "transcription/texte.hpp"
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

struct cas_transcription {
    std::int64_t numero = 0;
    std::string donnee{}; // UTF-8
    veldarix::encodage_texte encodage = veldarix::encodage_texte::unicode;
    bool q = false;
    std::int64_t n = 0;
    std::string s{};
    std::int64_t code = 0;
    std::int64_t p = 0;
    std::string f{}, r{}, l{}, c{}; // expected outputs, UTF-8
};

inline std::ostream& operator<<(std::ostream& os, const cas_transcription& t) {
    return os << "#" << t.numero << " \"" << t.donnee << "\""
              << (t.encodage == veldarix::encodage_texte::mac_roman         ? " (Mac Roman)"
                  : t.encodage == veldarix::encodage_texte::windows_latin_1 ? " (Windows Latin 1)"
                                                                            : "")
              << " q=" << t.q << " n=" << t.n << " s=\"" << t.s << "\"";
}

inline void verifie_transcription(const cas_transcription& t) {
    SCOPED_TRACE(::testing::PrintToString(t));
    auto d = veldarix::texte::depuis_utf8(t.donnee, t.encodage);
    const auto avant = d;
    auto s = veldarix::depuis_utf8(t.s);
    // Outputs hold stale text, as in a transcriber object serving a whole job.
    std::u32string f = U"?", r = U"?", l = U"?", c = U"?";
    std::int64_t p = -99;
    const auto code =
        veldarix::transcription_bibliotheque::VeldarixBasic(t.numero, d, t.q, t.n, s, f, r, l, c, p);
    EXPECT_EQ(code, t.code);
    EXPECT_EQ(p, t.p);
    EXPECT_EQ(veldarix::vers_utf8(f), t.f);
    EXPECT_EQ(veldarix::vers_utf8(r), t.r);
    EXPECT_EQ(veldarix::vers_utf8(l), t.l);
    EXPECT_EQ(veldarix::vers_utf8(c), t.c);
    EXPECT_EQ(veldarix::vers_utf8(s), t.s) << "the special parameter is only read";
    EXPECT_EQ(d, avant) << "the datum is not changed";
}
