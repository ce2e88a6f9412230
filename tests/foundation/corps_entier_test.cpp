// The whole body size that the drawing and the RTF and HTML documents share.
#include "foundation/corps_entier.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using veldarix::corps_entier;

namespace {

TEST(corps_entier, au_plus_proche_moities_vers_le_haut) {
    const struct {
        double corps_reel;
        std::int64_t attendu;
    } cas[] = {
        {36.0, 36},
        // A body that is a whole number within 0.005 point shows as that number: the document must
        // carry the same one, not the number below.
        {30.998, 31},
        {30.5, 31},
        {30.4999, 30},
        {0.49999999999999994, 0},
        {0.5, 1},
        {-2.5, -2},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.corps_reel);
        EXPECT_EQ(corps_entier(c.corps_reel), c.attendu);
    }
}

TEST(corps_entier, valeurs_hors_domaine) {
    EXPECT_EQ(corps_entier(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_GT(corps_entier(std::numeric_limits<double>::infinity()), 0);
    EXPECT_LT(corps_entier(-1e300), 0);
}

} // namespace
