#include "CardTable.h"
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct PileScore {
    const char* name;
    Pile pile;
    std::uint16_t total;
};

class ScorePilesTest : public testing::TestWithParam<PileScore> {};

TEST_P(ScorePilesTest, TotalsThePile) {
    // The pile under test sits in every position, so no pile index is treated differently.
    for (std::size_t p = 1; p <= PileCount; ++p) {
        CardTable table = tableOf({pileOf({1, 2, 3}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
                                   pileOf({5, 5, 5}), pileOf({5, 6, 6}), pileOf({6, 6, 6})});
        table.Piles[p] = GetParam().pile;
        ScorePiles(table);
        EXPECT_EQ(table.Sums[p], GetParam().total) << "as pile " << p;
    }
    EXPECT_EQ(pileTotal(GetParam().pile), GetParam().total) << "the pile alone";
}

INSTANTIATE_TEST_SUITE_P(
    Piles, ScorePilesTest,
    testing::Values(PileScore{"Empty", Pile{}, 0}, PileScore{"Plain", pileOf({4, 5, 6}), 15},
                    PileScore{"WildFirstCountsAsHighest", pileOf({7, 3, 5}), 13},
                    PileScore{"WildInTheMiddle", pileOf({3, 7, 2}), 8},
                    PileScore{"WildLast", pileOf({6, 6, 7}), 18},
                    PileScore{"WildTakesTheBonusTwo", pileOf({7, 1, 1, 2}), 6},
                    PileScore{"WildWithBonusOverLimit", pileOf({7, 6, 6, 2}), 20},
                    PileScore{"BothBonusCardsToEighteen", pileOf({4, 5, 6, 2, 1}), 18},
                    // Which of the tied slots the wild card copies cannot show in a total.
                    PileScore{"WildCountsAsTheHighestThatTwoCardsShare", pileOf({5, 7, 5}), 15},
                    PileScore{"WildAloneCountsNothing", pileOf({7}), 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct WildCardCase {
    const char* name;
    Pile pile;
    std::uint16_t counts;

    friend void PrintTo(const WildCardCase& row, std::ostream* out) { *out << row.name; }
};

class WildCardValueTest : public testing::TestWithParam<WildCardCase> {};

// What the description reads as "Joker zählt N": the card the total counts in its place.
TEST_P(WildCardValueTest, IsTheHighestOtherCardOfThePile) {
    const WildCardCase& row = GetParam();
    EXPECT_EQ(wildCardValue(row.pile), row.counts);
}

INSTANTIATE_TEST_SUITE_P(
    Piles, WildCardValueTest,
    testing::Values(WildCardCase{"First", pileOf({7, 3, 5}), 5},
                    WildCardCase{"InTheMiddle", pileOf({3, 7, 2}), 3},
                    WildCardCase{"Last", pileOf({6, 6, 7}), 6},
                    WildCardCase{"CountsTheBonusTwo", pileOf({7, 1, 1, 2}), 2},
                    WildCardCase{"CountsTheBonusOneInSlotFive", pileOf({7, 1, 1, 0, 1}), 1},
                    WildCardCase{"NotTheLowerOfTwoCards", pileOf({1, 7, 6}), 6},
                    WildCardCase{"AloneCountsNothing", pileOf({7}), 0},
                    // Only a table built by hand holds this; the scoring counts each as 7.
                    WildCardCase{"AmongWildCardsOnly", pileOf({7, 7, 7, 7, 7}), 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScorePiles, GivesTheSameTotalsWhenCalledTwice) {
    CardTable table = tableOf({pileOf({7, 3, 5}), pileOf({3, 7, 2}), pileOf({6, 6, 7}),
                               pileOf({1, 2, 3, 2}), pileOf({6, 5, 5, 1}), pileOf({4, 4, 4})});
    ScorePiles(table);
    const auto first = table.Sums;
    ScorePiles(table);
    EXPECT_EQ(table.Sums, first);
}

TEST(ScorePiles, StaysInsideAPileOfWildCardsBuiltByHand) {
    // No deal can produce this; the scoring must still not read past slot 5.
    CardTable table = tableOf({pileOf({7, 7, 7, 7, 7}), Pile{}, Pile{}, Pile{}, Pile{}, Pile{}});
    ScorePiles(table);
    EXPECT_EQ(table.Sums[1], 35);
}

} // namespace
