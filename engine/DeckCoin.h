#pragma once

#include "CardTable.h"
#include "RandomCoin.h"

#include <cstdint>
#include <functional>
#include <utility>

// The coin that a program shuffles its deck with: the program's RandomCoin, or a coin that a
// test put in its place. The choice is made once per shuffle, not once per draw, so each of
// the 32,400 draws of the program's shuffle is a direct call to RandomCoin.
class DeckCoin {
public:
    explicit DeckCoin(std::uint64_t seed)
        : random_(seed) {}

    // Starts the program's coin anew; a coin chosen by a test stays chosen.
    void seed(std::uint64_t seed) { random_ = RandomCoin(seed); }

    void replaceWith(std::function<unsigned()> coin) { replacement_ = std::move(coin); }

    friend void ShuffleDeck(CardTable& table, DeckCoin& coin) {
        if (coin.replacement_) {
            ShuffleDeck(table, coin.replacement_);
            return;
        }
        // Shuffled with a local copy, which the compiler can keep in registers for all 32,400
        // draws; a coin reached through the window would be read and written back at each one.
        RandomCoin local = coin.random_;
        ShuffleDeck(table, local);
        coin.random_ = local;
    }

private:
    RandomCoin random_;
    std::function<unsigned()> replacement_;
};
