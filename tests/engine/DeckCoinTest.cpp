/*
 * Checks that DeckCoin shuffles exactly as a RandomCoin of the same seed, that a coin set by
 * replaceWith survives a later seed call, and that seed restarts the coin as a new DeckCoin would.
 */
#include "DeckCoin.h"
#include "CardTable.h"
#include "RandomCoin.h"

#include <gtest/gtest.h>

namespace {

CardTable shuffledWith(DeckCoin& coin) {
    CardTable table;
    ShuffleDeck(table, coin);
    return table;
}

TEST(DeckCoin, ShufflesWithTheProgramsCoinOfItsSeed) {
    DeckCoin coin(42);
    RandomCoin same(42);
    CardTable expected;
    // One coin serves three shuffles in a row, so its state must carry over between tables.
    for (int table = 0; table < 3; ++table) {
        ShuffleDeck(expected, same);
        EXPECT_EQ(shuffledWith(coin).Deck, expected.Deck) << "table " << table;
    }
}

TEST(DeckCoin, AReplacementCoinStaysChosenWhenTheProgramSeeds) {
    DeckCoin coin(42);
    long draws = 0;
    coin.replaceWith([&draws] {
        ++draws;
        return 1U;
    });
    coin.seed(7);
    EXPECT_EQ(shuffledWith(coin).Deck, StartOrder) << "a coin of ones never swaps";
    EXPECT_EQ(draws, 32400);
}

TEST(DeckCoin, SeedingStartsTheProgramsCoinAnew) {
    DeckCoin coin(1);
    shuffledWith(coin);
    coin.seed(9);
    DeckCoin fresh(9);
    EXPECT_EQ(shuffledWith(coin).Deck, shuffledWith(fresh).Deck);
}

} // namespace
