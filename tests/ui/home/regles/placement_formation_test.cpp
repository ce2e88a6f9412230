// Where the self-training window first goes beside the main window (640 x 452 here, the window of
// 300 x 430), on one screen and on desktops of two screens whose second does not start at 0.
#include "nom_de_cas.hpp"
#include "ui/home/regles/placement_formation.hpp"

#include <gtest/gtest.h>

#include <ostream>

using veldarix::accueil::position_w_formation;

namespace {

struct cas_placement {
    const char* nom;
    QRect ecran;
    QPoint main;
    QPoint attendu;
};

void PrintTo(const cas_placement& c, std::ostream* sortie) {
    *sortie << c.nom;
}

const QSize formation(300, 430);
const QSize taille_main(640, 452);

class Placement : public testing::TestWithParam<cas_placement> {};

TEST_P(Placement, PremiereMontre) {
    const cas_placement& c = GetParam();
    EXPECT_EQ(position_w_formation(QRect(c.main, taille_main), formation, c.ecran), c.attendu);
}

const QRect ecran_seul(0, 0, 1280, 800);
const QRect ecran_haut(0, 0, 1280, 1200);
const QRect a_droite(1920, 0, 1280, 1024);    // the second screen, right of a 1920 wide one
const QRect en_dessous(0, 1080, 1920, 1080);  // the second screen, below the first
const QRect a_gauche(-1280, 200, 1280, 1024); // the second screen, left of the first, lower

const cas_placement cas[] = {
    {"room_on_the_left", ecran_seul, {400, 100}, {90, 100}},
    // Exactly 10 pixels from the screen's edge is not room enough.
    {"left_edge_exactly_reached", ecran_seul, {310, 60}, {10, 360}},
    {"left_edge_passed", ecran_seul, {311, 60}, {1, 60}},
    // No room on the left: below, just under the main window when it fits there...
    {"below_under_the_window", ecran_haut, {200, 100}, {10, 578}},
    // ...against the screen's bottom otherwise (over the main window).
    {"below_at_the_bottom", ecran_seul, {200, 100}, {10, 360}},
    // As much room above as below: below.
    {"same_room_goes_below", QRect(0, 0, 1280, 1000), {100, 274}, {10, 560}},
    // More room above: just over the main window when it fits there, else at the screen's top.
    {"above_over_the_window", ecran_haut, {100, 600}, {10, 138}},
    {"above_at_the_top", QRect(0, 0, 1280, 900), {100, 400}, {10, 26}},
    // A second screen right of the first: its own left edge counts.
    {"second_screen_room_left", a_droite, {2400, 100}, {2090, 100}},
    {"second_screen_no_room", a_droite, {1950, 100}, {1930, 578}},
    // A second screen below the first: the room is measured on that screen.
    {"screen_below", en_dessous, {50, 1180}, {10, 1658}},
    // A second screen left of the first, at negative coordinates and lower.
    {"screen_at_negative_x", a_gauche, {-1200, 800}, {-1270, 338}},
};

INSTANTIATE_TEST_SUITE_P(Cas, Placement, testing::ValuesIn(cas), veldarix::nom_de_cas{});

} // namespace
