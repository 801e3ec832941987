#include "Strategy.h"
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Piles = std::array<Pile, PileCount>;

// A table as the draw leaves it after its refresh: scored, and the 2 to place.
CardTable drawnTable(const Piles& piles) {
    CardTable table = tableOf(piles, BonusCountdownStart);
    refreshTable(table);
    return table;
}

// Totals 18, 16, 14, 12, 9, 5: the 2 and the 1 are refused by the piles they would lift past 18.
const Piles Steps{pileOf({6, 6, 6}), pileOf({6, 5, 5}), pileOf({5, 5, 4}),
                  pileOf({4, 4, 4}), pileOf({3, 3, 3}), pileOf({7, 1, 2})};
// Totals 17, 17, 15 (the wild card counts as 5), 12, 10, 6.
const Piles TwoSeventeens{pileOf({6, 6, 5}), pileOf({5, 6, 6}), pileOf({7, 5, 5}),
                          pileOf({4, 4, 4}), pileOf({4, 3, 3}), pileOf({3, 1, 2})};
// Totals 18, 16, 14, 10, 10, 9: after the 2, two piles tie for the lowest.
const Piles TieForLowest{pileOf({6, 6, 6}), pileOf({6, 5, 5}), pileOf({7, 5, 4}),
                         pileOf({1, 4, 5}), pileOf({3, 3, 4}), pileOf({2, 3, 4})};

struct Placement {
    const char* name;
    BonusStrategy strategy;
    Piles dealt;
    Piles placed;
    unsigned refused;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Placement& row, std::ostream* out) {
    *out << row.name;
}

class PlacementTest : public testing::TestWithParam<Placement> {};

TEST_P(PlacementTest, PutsTheTwoAndTheOneWhereTheStrategySays) {
    const Placement& row = GetParam();
    CardTable table = drawnTable(row.dealt);
    EXPECT_EQ(placeBonusCards(table, row.strategy), row.refused);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table.Piles[p], row.placed[p - 1]) << "pile " << p;
        EXPECT_LE(table.Sums[p], SumLimit) << "pile " << p;
    }
    EXPECT_EQ(table.BonusLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Strategies, PlacementTest,
    testing::Values(
        // The 2: 18 refuses, 16 takes it. The 1: both 18s refuse, 14 takes it.
        Placement{"HighestStepsDownPastRefusals", BonusStrategy::Highest, Steps,
                  Piles{Steps[0], pileOf({6, 5, 5, 2}), pileOf({5, 5, 4, 1}), Steps[3], Steps[4],
                        Steps[5]},
                  3},
        // The 2 on the 5; at 7 it is still the lowest, so the 1 follows it.
        Placement{"LowestTakesBoth", BonusStrategy::Lowest, Steps,
                  Piles{Steps[0], Steps[1], Steps[2], Steps[3], Steps[4], pileOf({7, 1, 2, 2, 1})},
                  0},
        Placement{"SpreadPutsTheOneOnTheNextLowest", BonusStrategy::Spread, Steps,
                  Piles{Steps[0], Steps[1], Steps[2], Steps[3], pileOf({3, 3, 3, 1}),
                        pileOf({7, 1, 2, 2})},
                  0},
        // Both 17s refuse the 2, the wild card's pile takes it; then the first 17 takes the 1.
        Placement{"HighestTriesEqualPilesFromTheLeft", BonusStrategy::Highest, TwoSeventeens,
                  Piles{pileOf({6, 6, 5, 1}), TwoSeventeens[1], pileOf({7, 5, 5, 2}),
                        TwoSeventeens[3], TwoSeventeens[4], TwoSeventeens[5]},
                  2},
        Placement{"LowestTakesTheLeftOfEqualPiles", BonusStrategy::Lowest, TieForLowest,
                  Piles{TieForLowest[0], TieForLowest[1], TieForLowest[2], pileOf({1, 4, 5, 1}),
                        TieForLowest[4], pileOf({2, 3, 4, 2})},
                  0},
        Placement{"SpreadTakesTheLeftOfEqualPiles", BonusStrategy::Spread, TieForLowest,
                  Piles{TieForLowest[0], TieForLowest[1], TieForLowest[2], pileOf({1, 4, 5, 1}),
                        TieForLowest[4], pileOf({2, 3, 4, 2})},
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

// Not a table the deck can deal, but the placement must still end: every pile refuses the 2,
// once each, and the card stays in hand.
TEST(PlaceBonusCards, StopsWhenNoPileTakesTheCard) {
    const Pile full = pileOf({6, 6, 6});
    CardTable table = drawnTable(Piles{full, full, full, full, full, full});
    EXPECT_EQ(placeBonusCards(table, BonusStrategy::Highest), PileCount);
    EXPECT_EQ(table.BonusLeft, 2);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table.Piles[p], full);
    }
}

TEST(StrategyNames, ReadBackWhatTheyName) {
    for (const BonusStrategy strategy : AllStrategies) {
        EXPECT_EQ(strategyNamed(nameOf(strategy)), strategy);
    }
    EXPECT_EQ(strategyNamed("Highest"), std::nullopt);
}

} // namespace
