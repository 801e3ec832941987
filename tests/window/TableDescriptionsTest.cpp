#include "TableDescriptions.h"

#include "TableBuilders.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct PileCase {
    const char* name;
    Pile pile;
    const char* description;

    friend void PrintTo(const PileCase& row, std::ostream* out) { *out << row.name; }
};

class PileDescription : public testing::TestWithParam<PileCase> {};

// The pile is put in every position of the table: its place must not change what it says.
TEST_P(PileDescription, SaysTheCardsFromTheTopDownAndTheTotal) {
    const PileCase& row = GetParam();
    for (std::size_t p = 1; p <= PileCount; ++p) {
        std::array<Pile, PileCount> piles{};
        piles.fill(pileOf({1, 1, 1}));
        piles[p - 1] = row.pile;
        EXPECT_EQ(describeTable(tableOf(piles)).piles[p], row.description) << "pile " << p;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Piles, PileDescription,
    testing::Values(
        PileCase{"ThreeCards", pileOf({6, 5, 1}), "6, 5, 1. Summe 12."},
        PileCase{"BonusTwo", pileOf({6, 5, 1, 2}), "6, 5, 1, Bonus 2. Summe 14."},
        PileCase{"BothBonusCards", pileOf({3, 3, 4, 2, 1}), "3, 3, 4, Bonus 2, Bonus 1. Summe 13."},
        PileCase{"WildCardFirst", pileOf({7, 1, 2}), "Joker zählt 2, 1, 2. Summe 5."},
        PileCase{"WildCardSecond", pileOf({3, 7, 5}), "3, Joker zählt 5, 5. Summe 13."},
        PileCase{"WildCardThird", pileOf({6, 6, 7}), "6, 6, Joker zählt 6. Summe 18."},
        // The bonus card is the highest other card, and the wild card counts it.
        PileCase{"WildCardCountsTheBonus", pileOf({7, 1, 1, 2}),
                 "Joker zählt 2, 1, 1, Bonus 2. Summe 6."},
        PileCase{"BonusOneOnlyInSlotFive", pileOf({4, 4, 4, 0, 1}), "4, 4, 4, Bonus 1. Summe 13."},
        PileCase{"Empty", Pile{}, "leer"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TableDescription, BeforeTheFirstDrawEverythingIsEmpty) {
    const TableDescription description = describeTable(CardTable{});
    for (const std::string& pile : description.piles) {
        EXPECT_EQ(pile, "leer");
    }
    EXPECT_EQ(description.totals, "leer");
    EXPECT_EQ(description.values, "");
}

// The totals come from the piles, not from Sums, which may still be those of the last refresh.
TEST(TableDescription, TotalsAreScoredFromThePilesInPileOrder) {
    CardTable table = tableOf({pileOf({6, 6, 7}), pileOf({1, 2, 3}), pileOf({5, 5, 5, 2, 1}),
                               pileOf({3, 3, 4}), pileOf({4, 4, 4}), pileOf({5, 6, 6})});
    table.Sums[1] = 99;
    const TableDescription description = describeTable(table);
    EXPECT_EQ(description.totals, "Summen: 18, 6, 18, 10, 12, 17.");
    EXPECT_EQ(description.piles[1], "6, 6, Joker zählt 6. Summe 18.");
    EXPECT_EQ(description.values, "6, 10, 12, 17, 18, 18");
    EXPECT_EQ(table.Sums[1], 99); // the table itself is left as it was
}

} // namespace
