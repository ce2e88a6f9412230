// The symbology table against what the options pane shows for each symbology and which extra result
// columns make sense: the pane's tables of visibility and detail switches, copied here row by row,
// so that a wrong column in the table shows as a wrong row.

#include "transcription/table_codages.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace veldarix::transcription_bibliotheque;

namespace {

// The list is copied into a set on each call, so the order of the numbers does not matter and a
// number listed twice does no harm.
bool parmi(std::int64_t n, std::initializer_list<std::int64_t> numeros) {
    return std::set<std::int64_t>(numeros).contains(n);
}

} // namespace

TEST(TableCodages, OneRowPerNumberNoneOutside) {
    std::set<std::u32string_view> noms;
    for (std::int64_t n = 1; n <= 23; ++n) {
        const codage* rangee = cherche_codage(n);
        ASSERT_NE(rangee, nullptr) << n;
        EXPECT_EQ(rangee->valeur(), n);
        // Addresses are compared, not contents: the lookup by number and the lookup by enum value
        // must lead to the same row object, and a copy with equal fields would fail.
        EXPECT_EQ(&ligne(static_cast<enum_codage>(n)), rangee);
        EXPECT_FALSE(rangee->nom.empty()) << n;
        // insert reports false when the name is already in the set, so two rows that share a name
        // fail at the second one, with its number in the message.
        EXPECT_TRUE(noms.insert(rangee->nom).second) << n;
        EXPECT_NE(rangee->encode, nullptr) << n;
    }
    // 0 and 24 are the nearest numbers outside the range, where a bounds test that is off by one
    // would show.
    for (const std::int64_t n : {-1, 0, 24, 99}) {
        EXPECT_EQ(cherche_codage(n), nullptr) << n;
    }
    // The loop proves that 1 to 23 are present; the size then rules out a further row, such as a
    // second one with the same number.
    EXPECT_EQ(codages().size(), 23u);
}

TEST(TableCodages, OptionsThePaneShowsForEachSymbology) {
    for (const codage& c : codages()) {
        const std::int64_t n = c.valeur();
        SCOPED_TRACE(n);
        EXPECT_EQ(c.option_reserves(), n != 13);
        EXPECT_EQ(c.option_controle(), parmi(n, {3, 6, 7, 14, 15, 16}));
        EXPECT_EQ(c.option_start_stop(), parmi(n, {3, 14}));
        // Comparing two booleans checks both directions: the line fails if 14 lacks this parameter
        // and also if another symbology has it.
        EXPECT_EQ(c.parametre == sorte_parametre::start_stop_codabar, n == 14);
        EXPECT_EQ(c.parametre == sorte_parametre::isbn, n == 20);
        EXPECT_EQ(c.fins_de_ligne, parmi(n, {8, 9}));
        EXPECT_EQ(c.parametre == sorte_parametre::pzn, n == 19);
        EXPECT_EQ(c.sans_option(), n == 13) << "the label that says the symbology has no option";
    }
}

TEST(TableCodages, CheckCharacterLineOfTheSummary) {
    for (const codage& c : codages()) {
        const std::int64_t n = c.valeur();
        // What is left for the last branch is 1, 2, 4, 5, 13, 17 to 20, 22 and 23, so a new
        // symbology lands there unless it is added to a list above.
        const sorte_controle attendue = n == 21                           ? sorte_controle::sans_controle
                                        : parmi(n, {3, 6, 7, 14, 15, 16}) ? sorte_controle::optionnel
                                        : parmi(n, {8, 9, 10, 11, 12})    ? sorte_controle::interieur
                                                                          : sorte_controle::ajoute_ou_verifie;
        EXPECT_EQ(c.controle, attendue) << n;
    }
}

TEST(TableCodages, ExtraResultColumnsThatMakeSense) {
    using enum sorte_detail;
    struct rangee {
        std::initializer_list<std::int64_t> numeros;
        sorte_detail controle, reelle, legende;
    };
    const rangee rangees[] = {
        {{1, 2, 4, 5, 13, 17, 18, 19, 20, 22, 23}, toujours, toujours, toujours},
        {{3}, si_controle, si_controle, toujours},
        {{6, 15, 16}, si_controle, si_controle, si_controle},
        {{7, 14}, si_controle, toujours, toujours},
        {{8, 9, 10, 11, 12}, jamais, toujours, toujours},
        {{21}, jamais, toujours, toujours},
    };
    std::set<std::int64_t> vus;
    for (const rangee& r : rangees) {
        for (const std::int64_t n : r.numeros) {
            const codage& c = *cherche_codage(n);
            EXPECT_EQ(c.detail_controle, r.controle) << n;
            EXPECT_EQ(c.detail_reelle, r.reelle) << n;
            EXPECT_EQ(c.detail_legende, r.legende) << n;
            vus.insert(n);
        }
    }
    // The groups hold 11, 1, 3, 2, 5 and 1 numbers, 23 in all. A number forgotten above, or one
    // listed twice in place of another, leaves the set smaller.
    EXPECT_EQ(vus.size(), 23u);
}
