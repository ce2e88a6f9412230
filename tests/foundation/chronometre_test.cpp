/*
 * The French wording of durations is checked from a table, and the counting of time with a clock
 * passed in as a function, which returns microseconds, so that no test has to wait.
 */
#include "foundation/chronometre.hpp"

#include <gtest/gtest.h>

using veldarix::chronometre;

namespace {

TEST(chronometre, texte_des_durees) {
    // Minutes appear above 60 seconds and hours only past 60 whole minutes, so 3605 still reads
    // "60 minutes". The plural follows the value before rounding: 1.04 shows as 1,0 but takes
    // "secondes".
    const struct {
        double secondes;
        const char* attendu;
    } cas[] = {
        {0, ",0 seconde"},
        {0.04, ",1 seconde"},
        {1.0, "1,0 seconde"},
        {1.04, "1,0 secondes"},
        {59.96, "60,0 secondes"},
        {60, "60,0 secondes"},
        {75.5, "1 minute et 15,0 secondes"},
        {3600, "60 minutes et ,0 seconde"},
        {3605, "60 minutes et 5,0 secondes"},
        {3661, "1 heure, 1 minute et 1,0 seconde"},
        {7205, "2 heures et 5,0 secondes"},
        {7322.9, "2 heures, 2 minutes et 2,0 secondes"},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(chronometre::texte_duree(c.secondes), QString::fromUtf8(c.attendu)) << c.secondes;
    }
}

// The time between stop and restart (a question on screen) is left out.
TEST(chronometre, compte_le_travail_sans_les_questions) {
    double maintenant = 0;
    chronometre c([&maintenant] { return maintenant; });
    maintenant = 5e6;
    c.start();
    maintenant = 7e6;
    c.stop();
    maintenant = 107e6;
    c.restart();
    maintenant = 109.5e6;
    // 2 s before the stop and 2.5 s after the restart; the 100 s between them do not count.
    EXPECT_EQ(c.heure_minute_seconde(), "4,5 secondes");

    // A new start forgets the 4.5 s: 184.5 - 109.5 = 75 s.
    c.start();
    maintenant = 184.5e6;
    EXPECT_EQ(c.heure_minute_seconde(), "1 minute et 15,0 secondes");
}

} // namespace
