/*
 * Plays clicks on small hand-built tables through AddBonusCard, each followed by CountDownBonus as
 * in play, and checks the rejections returned, the first pile, the totals and the countdown left.
 * The cases show a total of 18 kept and 19 or 20 refused, a refused card taken back from its pile,
 * and clicks placing nothing once the countdown is 0 or the pile is full.
 */
#include "CardTable.h"
#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A freshly drawn table as the window leaves it: countdown 3, lowered to 2 by the refresh.
CardTable drawnTable(const Pile& first) {
    CardTable table = tableOf({first, pileOf({1, 2, 3}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
                               pileOf({5, 5, 5}), pileOf({3, 4, 7})},
                              3);
    CountDownBonus(table);
    return table;
}

struct Click {
    std::size_t pile;
    // What AddBonusCard must return for this click.
    unsigned rejections;
};

struct BonusSequence {
    const char* name;
    Pile first;
    std::vector<Click> clicks;
    Pile firstAfter;
    std::uint16_t bonusLeftAfter;
};

class BonusSequenceTest : public testing::TestWithParam<BonusSequence> {};

TEST_P(BonusSequenceTest, PlacesOrTakesBackAsTheLimitSays) {
    const BonusSequence& row = GetParam();
    CardTable table = drawnTable(row.first);
    for (const Click& click : row.clicks) {
        EXPECT_EQ(AddBonusCard(table, click.pile), click.rejections) << "click on " << click.pile;
        // A refused 2 leaves BonusLeft at 2 through this countdown, so the next click offers the 2
        // again.
        CountDownBonus(table);
    }
    EXPECT_EQ(table.Piles[1], row.firstAfter);
    EXPECT_EQ(table.BonusLeft, row.bonusLeftAfter);
}

// Totals behind the cases: 6,6,6 or 7,6,6 with the 2 make 20; 6,6,5 with the 2 makes 19 and with
// the 1 makes 18; 6,5,5 with the 2 makes 18, then 19 with the 1.
INSTANTIATE_TEST_SUITE_P(
    Sequences, BonusSequenceTest,
    testing::Values(
        BonusSequence{"SixSixSixRefusesTheTwo", pileOf({6, 6, 6}), {{1, 1}}, pileOf({6, 6, 6}), 2},
        BonusSequence{
            "SixSixSixRefusesBoth", pileOf({6, 6, 6}), {{2, 0}, {1, 1}}, pileOf({6, 6, 6}), 1},
        BonusSequence{"WildSixSixRefusesTheTwo", pileOf({7, 6, 6}), {{1, 1}}, pileOf({7, 6, 6}), 2},
        BonusSequence{"SixSixFiveTakesOnlyTheOne",
                      pileOf({6, 6, 5}),
                      {{1, 1}, {2, 0}, {1, 0}},
                      pileOf({6, 6, 5, 1}),
                      0},
        BonusSequence{"SixFiveFiveTakesTheTwoThenRefusesTheOne",
                      pileOf({6, 5, 5}),
                      {{1, 0}, {1, 1}},
                      pileOf({6, 5, 5, 2}),
                      1},
        BonusSequence{
            "BothOnOnePile", pileOf({1, 2, 3}), {{1, 0}, {1, 0}}, pileOf({1, 2, 3, 2, 1}), 0},
        BonusSequence{"FurtherClicksPlaceNothing",
                      pileOf({1, 2, 3}),
                      {{1, 0}, {1, 0}, {1, 0}, {1, 0}},
                      pileOf({1, 2, 3, 2, 1}),
                      0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AddBonusCard, BonusCardsAddTheirOwnValueNextToTheWildCard) {
    CardTable table = drawnTable(pileOf({7, 1, 2}));
    ScorePiles(table);
    // The wild card counts as the highest other card: 2 + 1 + 2 = 5.
    EXPECT_EQ(table.Sums[1], 5);
    AddBonusCard(table, 1);
    // AddBonusCard rescores the pile itself: the wild card still counts 2, so 2 + 1 + 2 + 2 = 7,
    // and the 1 then makes 8.
    EXPECT_EQ(table.Sums[1], 7);
    CountDownBonus(table);
    AddBonusCard(table, 1);
    EXPECT_EQ(table.Sums[1], 8);
}

TEST(BonusCountdown, NamesTwoThenOneThenNothing) {
    CardTable table;
    StartBonusCountdown(table);
    EXPECT_EQ(table.BonusLeft, 3);
    for (const std::uint16_t named : {2, 1, 0, 0}) {
        EXPECT_EQ(CountDownBonus(table), named);
        EXPECT_EQ(table.BonusLeft, named);
    }
}

TEST(AddBonusCard, BeforeTheFirstDrawPlacesNothing) {
    CardTable table;
    EXPECT_EQ(AddBonusCard(table, 3), 0U);
    EXPECT_EQ(table.Piles, CardTable{}.Piles);
    EXPECT_EQ(table.Sums, CardTable{}.Sums);
    EXPECT_EQ(table.BonusLeft, 0);
}

TEST(AddBonusCard, AFullPilePlacesNothingAndKeepsTheCountdown) {
    CardTable table = drawnTable(pileOf({1, 2, 3, 2, 1}));
    const CardTable before = table;
    // Both bonus slots are taken: no rejection, and the countdown is not touched.
    EXPECT_EQ(AddBonusCard(table, 1), 0U);
    EXPECT_EQ(table.Piles, before.Piles);
    EXPECT_EQ(table.BonusLeft, before.BonusLeft);
}

TEST(AddBonusCard, AnOverfullPileNotPlacedOnIsReportedButNotEmptied) {
    // A table built by hand: pile 2 is over the limit before the click on pile 1.
    CardTable table = drawnTable(pileOf({1, 2, 3}));
    table.Piles[2] = pileOf({6, 6, 6, 2});
    // The rejection comes from pile 2, already at 20; pile 1, at 8, keeps its 2.
    EXPECT_EQ(AddBonusCard(table, 1), 1U);
    EXPECT_EQ(table.Piles[1], pileOf({1, 2, 3, 2})) << "the card on pile 1 stays";
    EXPECT_EQ(table.Piles[2], pileOf({6, 6, 6, 2})) << "nothing of pile 2 is cleared";
    // No countdown has run since the click.
    EXPECT_EQ(table.BonusLeft, 2);
}

TEST(AddBonusCard, LeavesTheTotalsWithTheRejectedCard) {
    CardTable table = drawnTable(pileOf({6, 6, 6}));
    AddBonusCard(table, 1);
    // The total still counts the refused 2.
    EXPECT_EQ(table.Sums[1], 20);
}

} // namespace
