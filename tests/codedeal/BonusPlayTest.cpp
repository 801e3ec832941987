/*
 * Checks how the 2 and then the 1 are placed on a dealt table. placeBonusCards takes the table and
 * the pile numbers for the 2 and for the 1, and returns the new table with an optional refused
 * card. When a card would push a pile past the sum limit, the play stops, and later cards stay in
 * the hand. Every table comes from dealtWith, so only pile 1 changes between cases. The last test
 * checks that sortedValuesOf lists the scored pile totals in rising order.
 */
#include "BonusPlay.h"
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// One case of the table below. firstAfter is pile 1 as it should look once play ends, and refused
// is what the play should report, or nullopt when both cards fit.
struct Placing {
    const char* name;
    Pile first;
    std::size_t pileOfTwo;
    std::size_t pileOfOne;
    Pile firstAfter;
    std::optional<RefusedBonusCard> refused;
};

// Piles 2 to 6 stay low; pile 1 is the one the cards go to.
CardTable dealtWith(const Pile& first) {
    // Piles 2 to 6 total 6, 10, 12, 15 and 13. None of them is near the limit, so only pile 1 can
    // refuse a card.
    return tableOf({first, pileOf({1, 2, 3}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
                    pileOf({5, 5, 5}), pileOf({3, 4, 6})});
}

TEST(PlaceBonusCards, PlacesTheTwoThenTheOneAndStopsAtARefusedCard) {
    // The sums of pile 1 decide each case. 1+2+3+2+1 = 9 takes both cards. 6+6+6+2 = 20 refuses
    // the 2. 6+5+5+2 = 18 takes the 2, but +1 = 19 refuses the 1. 6+6+5+1 = 18 is taken, so 18 is
    // the highest sum allowed. In the wild-card row a refused sum of 19 puts the wild card at 6
    // here.
    const std::vector<Placing> rows{
        {"BothOnOnePile", pileOf({1, 2, 3}), 1, 1, pileOf({1, 2, 3, 2, 1}), std::nullopt},
        {"OnTwoPiles", pileOf({1, 2, 3}), 1, 2, pileOf({1, 2, 3, 2}), std::nullopt},
        {"TheTwoRefused", pileOf({6, 6, 6}), 1, 2, pileOf({6, 6, 6}), RefusedBonusCard{2, 1, 20}},
        {"TheWildCardCountsTheSix", pileOf({6, 5, WildCard}), 1, 2, pileOf({6, 5, WildCard}),
         RefusedBonusCard{2, 1, 19}},
        {"TheOneRefused", pileOf({6, 5, 5}), 1, 1, pileOf({6, 5, 5, 2}),
         RefusedBonusCard{1, 1, 19}},
        {"TheOneRefusedAfterTheTwoElsewhere", pileOf({6, 6, 6}), 2, 1, pileOf({6, 6, 6}),
         RefusedBonusCard{1, 1, 19}},
        {"UpToEighteen", pileOf({6, 6, 5}), 2, 1, pileOf({6, 6, 5, 1}), std::nullopt},
    };
    for (const Placing& row : rows) {
        // pileOfTwo and pileOfOne are one-based, so the value 1 means pile 1, the same index that
        // Piles[1] reads.
        const BonusPlay play = placeBonusCards(dealtWith(row.first), row.pileOfTwo, row.pileOfOne);
        EXPECT_EQ(play.table.Piles[1], row.firstAfter) << row.name;
        EXPECT_EQ(play.refused, row.refused) << row.name;
        // A refused card must leave no trace in the sum, so even a refusing pile ends at or below
        // the limit.
        EXPECT_LE(play.table.Sums[1], SumLimit) << row.name << ": scored without the refused card";
    }
}

// The two cards have been placed once the 1 lies; the refused 2 leaves the 1 in the hand.
TEST(PlaceBonusCards, LeavesTheTableAsTheWindowDoes) {
    // Both cards fit here: the 2 on pile 1 gives 8, and the 1 on pile 2 also gives 7.
    EXPECT_EQ(placeBonusCards(dealtWith(pileOf({1, 2, 3})), 1, 2).table.BonusLeft, 0);
    const BonusPlay refused = placeBonusCards(dealtWith(pileOf({6, 6, 6})), 1, 2);
    EXPECT_EQ(refused.table.BonusLeft, 2) << "the 2 is still to be placed";
    EXPECT_EQ(refused.table.Piles[2], pileOf({1, 2, 3})) << "the 1 is not placed after a refusal";
    // 6+6+6 with no 2 added, so the refused card is not counted.
    EXPECT_EQ(refused.table.Sums[1], 18);
}

TEST(SortedValuesOf, ListsTheTotalsSmallestFirst) {
    CardTable table = dealtWith(pileOf({6, 6, 6}));
    // The piles are scored before the totals are listed. With pile 1 at 18, the totals 6, 10, 12,
    // 15, 13 and 18 sort to the expected six values.
    ScorePiles(table);
    EXPECT_EQ(sortedValuesOf(table), (SortedValues{6, 10, 12, 13, 15, 18}));
}

} // namespace
