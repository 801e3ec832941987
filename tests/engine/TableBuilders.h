#pragma once

#include "CardTable.h"

#include <array>
#include <initializer_list>

// A pile from its cards in slot order; the slots after them stay empty.
inline Pile pileOf(std::initializer_list<std::uint16_t> cards) {
    Pile pile;
    std::size_t s = 1;
    for (const std::uint16_t card : cards) {
        pile[s++] = card;
    }
    return pile;
}

// A table whose piles hold the given cards and nothing else.
inline CardTable tableOf(const std::array<Pile, PileCount>& piles, std::uint16_t bonusLeft = 0) {
    CardTable table;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        table.Piles[p] = piles[p - 1];
    }
    table.BonusLeft = bonusLeft;
    return table;
}
