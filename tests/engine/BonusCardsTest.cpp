/*
 * Checks bonusCardsOnTable, which reads from the table which pile holds the bonus 2 and which
 * holds the bonus 1 (0 for none), which card was placed last, and whether both are down. The
 * tables are either the plain deal with values written straight into the bonus slots, or tables
 * played by clicks and countdowns. The dealt 1 and 2 on pile 1 are never reported as bonus cards.
 */
#include "BonusCards.h"

#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Piles 1,2,3 / 3,3,4 / 4,4,4 / 5,5,5 / 5,6,6 / 6,6,7: the dealt 1 and 2 lie on pile 1.
std::array<Pile, PileCount> dealtPiles() {
    return {pileOf({1, 2, 3}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
            pileOf({5, 5, 5}), pileOf({5, 6, 6}), pileOf({6, 6, 7})};
}

CardTable withBonusSlots(std::size_t pile, std::uint16_t fourth, std::uint16_t fifth) {
    CardTable table = tableOf(dealtPiles());
    // Piles are one-based, so SlotsPerPile indexes the last slot, the second bonus slot.
    table.Piles[pile][FirstBonusSlot] = fourth;
    table.Piles[pile][SlotsPerPile] = fifth;
    return table;
}

struct BonusCase {
    const char* name;
    CardTable table;
    BonusCards bonus;
    // The value and pile of the card placed last, or a default value when none is.
    PlacedBonusCard newest;
    bool bothPlaced;

    // Lets gtest print a failing row by its name.
    friend void PrintTo(const BonusCase& row, std::ostream* out) { *out << row.name; }
};

class BonusCardsOnTableTest : public testing::TestWithParam<BonusCase> {};

TEST_P(BonusCardsOnTableTest, NameThePilesOfTheTwoAndTheOne) {
    const BonusCase& row = GetParam();
    const BonusCards bonus = bonusCardsOnTable(row.table);
    EXPECT_EQ(bonus.pileOfTwo, row.bonus.pileOfTwo);
    EXPECT_EQ(bonus.pileOfOne, row.bonus.pileOfOne);
    EXPECT_EQ(bonus.newest(), row.newest);
    EXPECT_EQ(bonus.bothPlaced(), row.bothPlaced);
}

CardTable twoOnThreeOneOnFive() {
    // The 2 goes in pile 3's first bonus slot, and the 1 in pile 5's.
    CardTable table = withBonusSlots(3, 2, EmptySlot);
    table.Piles[5][FirstBonusSlot] = 1;
    return table;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, BonusCardsOnTableTest,
    testing::Values(
        BonusCase{"BeforeTheFirstDraw", CardTable{}, {0, 0}, {}, false},
        // The dealt 1 and 2 are no bonus cards.
        BonusCase{"JustDealt", tableOf(dealtPiles()), {0, 0}, {}, false},
        BonusCase{"TheTwo", withBonusSlots(4, 2, EmptySlot), {4, 0}, {2, 4}, false},
        BonusCase{
            "TheTwoOnThePileOfTheDealtOne", withBonusSlots(1, 2, EmptySlot), {1, 0}, {2, 1}, false},
        BonusCase{"BothOnDifferentPiles", twoOnThreeOneOnFive(), {3, 5}, {1, 5}, true},
        BonusCase{"BothOnTheLastPile", withBonusSlots(6, 2, 1), {6, 6}, {1, 6}, true},
        // As a pile built by hand holds it: the 1 alone, in the last slot.
        BonusCase{
            "TheOneAloneInTheLastSlot", withBonusSlots(2, EmptySlot, 1), {0, 2}, {1, 2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Played as the window plays it: AddBonusCard, then the refresh's countdown. A card taken back
// leaves the answer as it was.
TEST(BonusCardsOnTable, FollowTheCardsAsTheyArePlacedAndTakenBack) {
    CardTable table = tableOf({pileOf({6, 6, 6}), pileOf({3, 3, 4}), pileOf({4, 4, 4}),
                               pileOf({5, 5, 5}), pileOf({5, 6, 6}), pileOf({1, 2, 3})},
                              BonusCountdownStart);
    // Lowers the countdown so the 2 is the next card, as the refresh after a draw does.
    CountDownBonus(table);
    struct Step {
        std::size_t pile;
        BonusCards after;
    };
    // Totals: 6,6,6 refuses the 2 at 20 and the 1 at 19; pile 2, 3,3,4, takes the 2 at 12 and the
    // 1 at 13; the fifth click finds the countdown at 0.
    const Step steps[] = {
        {1, {0, 0}},              // 6, 6, 6 takes no 2
        {2, {2, 0}}, {1, {2, 0}}, // nor a 1
        {2, {2, 2}}, {6, {2, 2}}, // nothing is left to place
    };
    for (const Step& step : steps) {
        AddBonusCard(table, step.pile);
        CountDownBonus(table);
        const BonusCards bonus = bonusCardsOnTable(table);
        EXPECT_EQ(bonus.pileOfTwo, step.after.pileOfTwo) << "after a click on " << step.pile;
        EXPECT_EQ(bonus.pileOfOne, step.after.pileOfOne) << "after a click on " << step.pile;
    }
}

} // namespace
