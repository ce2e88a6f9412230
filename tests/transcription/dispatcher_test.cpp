/*
 * Checks what VeldarixBasic leaves in its outputs when the number is unknown, when the data is
 * refused and when a success reports no check character.
 */
#include "transcription/transcription_bibliotheque.hpp"

#include <gtest/gtest.h>

#include <vector>

using namespace veldarix::transcription_bibliotheque;

namespace {

struct sorties {
    // The outputs start with text in them, so one that the call forgets to clear is caught.
    chaine s, f = U"f", r = U"r", l = U"l", c = U"c";
    std::int64_t p = -7;
    std::int64_t appelle(std::int64_t numero, const char* donnee, bool q = false, std::int64_t n = 0) {
        texte d = texte::depuis_utf8(donnee);
        return VeldarixBasic(numero, d, q, n, s, f, r, l, c, p);
    }
};

} // namespace

TEST(Dispatcher, UnknownSymbologyNumbersBlameParameterOne) {
    for (std::int64_t numero : {-1LL, 0LL, 24LL, 30LL, 1000LL}) {
        sorties o;
        o.s = U"*";
        EXPECT_EQ(o.appelle(numero, "123"), 3) << numero;
        // With code 3 this is the rank of the refused parameter, not a place in the data.
        EXPECT_EQ(o.p, 1);
        EXPECT_EQ(o.s, U"*") << "the special parameter is left alone";
        EXPECT_TRUE(o.f.empty() && o.r.empty() && o.l.empty() && o.c.empty());
    }
}

TEST(Dispatcher, ItalianPharmacodeReportsNoCheckCharacters) {
    sorties o;
    EXPECT_EQ(o.appelle(21, "012345676"), 0);
    EXPECT_EQ(o.f, U"*0CSSBD*");
    EXPECT_TRUE(o.c.empty());
}

TEST(Dispatcher, FailureEmptiesEveryOutput) {
    sorties o;
    o.s = U"*";
    EXPECT_EQ(o.appelle(3, "abc"), 2);
    EXPECT_EQ(o.p, 1);
    EXPECT_TRUE(o.f.empty() && o.r.empty() && o.l.empty() && o.c.empty());
}
