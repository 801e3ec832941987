#include "Values.h"

#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>

namespace {

using Values = std::array<std::uint16_t, PileCount>;

struct ValuesCase {
    const char* name;
    std::array<Pile, PileCount> piles;
    Values values;

    friend void PrintTo(const ValuesCase& row, std::ostream* out) { *out << row.name; }
};

class SortedValuesTest : public testing::TestWithParam<ValuesCase> {};

// Sums is set to what no pile totals: the values must come from the cards, as the window's
// description reads them before the refresh scores the table.
TEST_P(SortedValuesTest, AreThePileTotalsFromTheSmallest) {
    const ValuesCase& row = GetParam();
    CardTable table = tableOf(row.piles);
    for (std::uint16_t& sum : table.Sums) {
        sum = 99;
    }
    EXPECT_EQ(sortedValues(table), row.values);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SortedValuesTest,
    testing::Values(
        ValuesCase{"BeforeTheFirstDraw", {}, {0, 0, 0, 0, 0, 0}},
        ValuesCase{"DealtInDescendingOrder",
                   {pileOf({6, 6, 6}), pileOf({5, 6, 6}), pileOf({5, 5, 5}), pileOf({4, 4, 4}),
                    pileOf({3, 3, 4}), pileOf({1, 2, 3})},
                   {6, 10, 12, 15, 17, 18}},
        // Equal totals stay side by side; the wild card counts its pile's highest other card.
        ValuesCase{"WildCardAndTies",
                   {pileOf({4, 4, 4}), pileOf({7, 1, 2}), pileOf({3, 4, 5}), pileOf({6, 5, 1}),
                    pileOf({3, 3, 6}), pileOf({5, 5, 6})},
                   {5, 12, 12, 12, 12, 16}},
        ValuesCase{"BonusCardsCount",
                   {pileOf({1, 2, 3, 2, 1}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
                    pileOf({5, 5, 5}), pileOf({5, 6, 6}), pileOf({6, 6, 7})},
                   {9, 10, 12, 15, 17, 18}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
