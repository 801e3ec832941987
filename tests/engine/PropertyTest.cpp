/*
 * Runs 3000 seeded shuffles and deals, each followed by six random clicks with the countdown, and
 * asserts the deal, the totals and the bonus order after every step. It then tests the coin for
 * fairness and for repeating its sequence for a seed.
 */
#include "CardTable.h"
#include "RandomCoin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

// Collects the dealt slots of every pile, sorted, to compare the deal with the deck as a multiset.
std::vector<std::uint16_t> sortedDealtCards(const CardTable& table) {
    std::vector<std::uint16_t> cards;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        for (std::size_t s = 1; s <= DealtPerPile; ++s) {
            cards.push_back(table.Piles[p][s]);
        }
    }
    std::sort(cards.begin(), cards.end());
    return cards;
}

// Many seeded draws, each followed by random pile clicks with the refresh's countdown, as the
// window plays them: the rules must hold after every single step.
TEST(PlayedTables, KeepTheRulesThroughManyDrawsAndClicks) {
    // StartOrder is ascending, so it equals the sorted dealt cards when the deal uses each deck
    // card once.
    const std::vector<std::uint16_t> allCards(StartOrder.begin(), StartOrder.end());
    RandomCoin coin(20261216);
    std::mt19937 clicks(7);
    std::uniform_int_distribution<std::size_t> anyPile(1, PileCount);
    // One table serves every draw, so nothing of the previous table may survive the deal.
    CardTable table;

    for (int draw = 0; draw < 3000; ++draw) {
        long draws = 0;
        ShuffleDeck(table, [&] {
            ++draws;
            return coin();
        });
        ASSERT_EQ(draws, 32400);
        DealPiles(table);
        ASSERT_EQ(sortedDealtCards(table), allCards);
        StartBonusCountdown(table);
        CountDownBonus(table); // the refresh that follows the draw

        std::vector<std::uint16_t> placed;
        for (int click = 0; click < 6; ++click) {
            const CardTable before = table;
            const std::size_t pile = anyPile(clicks);
            const unsigned rejections = AddBonusCard(table, pile);
            ASSERT_LE(rejections, 1U);
            for (std::size_t p = 1; p <= PileCount; ++p) {
                // A refused card is still counted in the totals, for example 6,6,6 with the 2 at
                // 20; otherwise no total passes the limit.
                ASSERT_LE(table.Sums[p], rejections ? 20 : SumLimit);
                if (p != pile) {
                    ASSERT_EQ(table.Piles[p], before.Piles[p]);
                }
            }
            if (before.BonusLeft > 0 && rejections == 0) {
                // After the countdown, BonusLeft names the card to place, so this records the
                // value just placed.
                placed.push_back(before.BonusLeft);
            }
            CountDownBonus(table);
            ScorePiles(table);
            for (std::size_t p = 1; p <= PileCount; ++p) {
                // The refused card has been taken back, so rescoring brings every total within the
                // limit.
                ASSERT_LE(table.Sums[p], SumLimit);
            }
        }
        for (std::size_t i = 0; i < placed.size(); ++i) {
            ASSERT_EQ(placed[i], i == 0 ? 2 : 1) << "only a 2, then a 1, are ever placed";
        }
    }
}

TEST(RandomCoin, IsFairOverManyDraws) {
    RandomCoin coin(1);
    long ones = 0;
    const long n = 1'000'000;
    for (long i = 0; i < n; ++i) {
        const unsigned face = coin();
        ASSERT_LE(face, 1U);
        ones += face;
    }
    // Five standard deviations (500) either side of n / 2.
    EXPECT_NEAR(static_cast<double>(ones), n / 2.0, 2500.0);
}

TEST(RandomCoin, RepeatsItsSequenceForTheSameSeed) {
    RandomCoin a(42);
    RandomCoin b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a(), b());
    }
}

} // namespace
