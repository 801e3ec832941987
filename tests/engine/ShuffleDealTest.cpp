#include "CardTable.h"
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

struct CountingCoin {
    unsigned face;
    long* draws;
    unsigned operator()() {
        ++*draws;
        return face;
    }
};

CardTable drawWith(unsigned face, long* draws) {
    CardTable table;
    ShuffleDeck(table, CountingCoin{face, draws});
    DealPiles(table);
    return table;
}

struct FixedCoinDeal {
    const char* name;
    unsigned face;
    std::array<Pile, PileCount> piles;
};

class FixedCoinDealTest : public testing::TestWithParam<FixedCoinDeal> {};

TEST_P(FixedCoinDealTest, DealsTheKnownPilesWithExactlyTheShufflesDraws) {
    long draws = 0;
    const CardTable table = drawWith(GetParam().face, &draws);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table.Piles[p], GetParam().piles[p - 1]) << "pile " << p;
    }
    EXPECT_EQ(draws, 100 * 18 * 18);
}

INSTANTIATE_TEST_SUITE_P(
    Coins, FixedCoinDealTest,
    testing::Values(
        // A coin that never swaps leaves the start order.
        FixedCoinDeal{"AlwaysOne",
                      1,
                      {pileOf({1, 2, 3}), pileOf({3, 3, 4}), pileOf({4, 4, 4}), pileOf({5, 5, 5}),
                       pileOf({5, 6, 6}), pileOf({6, 6, 7})}},
        // Every swap: each pass moves every card two positions to the front.
        FixedCoinDeal{"AlwaysZero",
                      0,
                      {pileOf({3, 3, 3}), pileOf({4, 4, 4}), pileOf({4, 5, 5}), pileOf({5, 5, 6}),
                       pileOf({6, 6, 6}), pileOf({7, 1, 2})}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShuffleDeck, StartsFromTheStartOrderWhateverTheDeckHeld) {
    CardTable table;
    table.Deck =
        OneBased<std::uint16_t, DeckSize>{{7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7}};
    ShuffleDeck(table, [] { return 1U; });
    EXPECT_EQ(table.Deck, StartOrder);
}

// A coin that swaps at every draw of the first passes and never after: each all-swap pass
// rotates the deck two positions towards the front, so k passes rotate it by 2k.
class AllSwapPasses : public testing::TestWithParam<int> {};

TEST_P(AllSwapPasses, RotateTheDeckByTwoEach) {
    const int swappingPasses = GetParam();
    long draws = 0;
    CardTable table;
    ShuffleDeck(
        table, [&draws, swappingPasses] { return draws++ < swappingPasses * 18L * 18L ? 0U : 1U; });
    const std::size_t rotation = static_cast<std::size_t>(2 * swappingPasses) % DeckSize;
    for (std::size_t n = 1; n <= DeckSize; ++n) {
        EXPECT_EQ(table.Deck[n], StartOrder[(n - 1 + rotation) % DeckSize + 1]) << "position " << n;
    }
}

// One pass moves the first two cards last; nine passes and 99 passes come back to the start.
INSTANTIATE_TEST_SUITE_P(Passes, AllSwapPasses, testing::Values(1, 2, 9, 50, 99));

TEST(DealPiles, ClearsTheBonusSlotsOfThePreviousTable) {
    CardTable table = tableOf({pileOf({6, 6, 5, 1}), pileOf({4, 4, 4, 2}), pileOf({1, 2, 3, 2, 1}),
                               Pile{}, Pile{}, Pile{}});
    table.Sums[1] = 17;
    table.BonusLeft = 1;
    ShuffleDeck(table, [] { return 1U; });
    DealPiles(table);
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table.Piles[p][4], EmptySlot);
        EXPECT_EQ(table.Piles[p][5], EmptySlot);
    }
    EXPECT_EQ(table.Sums[1], 17) << "dealing leaves the totals alone";
    EXPECT_EQ(table.BonusLeft, 1) << "dealing leaves the countdown alone";
}

TEST(CardTable, IsAllZeroBeforeTheFirstDraw) {
    const CardTable table;
    for (std::size_t n = 1; n <= DeckSize; ++n) {
        EXPECT_EQ(table.Deck[n], 0) << "position " << n;
    }
    for (std::size_t p = 1; p <= PileCount; ++p) {
        EXPECT_EQ(table.Piles[p], Pile{});
        EXPECT_EQ(table.Sums[p], 0);
    }
    EXPECT_EQ(table.BonusLeft, 0);
}

} // namespace
