#pragma once

#include "CardTable.h"

#include <cstddef>
#include <cstdint>

// The two bonus cards in the order they are placed: the countdown names the 2 first.
inline constexpr std::uint16_t FirstBonusCard = 2;
inline constexpr std::uint16_t SecondBonusCard = 1;

// A bonus card and the pile it lies on; card and pile 0: none.
struct PlacedBonusCard {
    std::uint16_t card = EmptySlot;
    std::size_t pile = 0;

    friend bool operator==(const PlacedBonusCard&, const PlacedBonusCard&) = default;
};

// Where the bonus cards lie: the pile of each, 0 while it is not on the table.
struct BonusCards {
    std::size_t pileOfTwo = 0;
    std::size_t pileOfOne = 0;

    // Both lie on the table: the six totals are the character's values.
    bool bothPlaced() const { return pileOfTwo != 0 && pileOfOne != 0; }

    // The card placed last: the 1 once it lies, else the 2; none before either.
    PlacedBonusCard newest() const {
        if (pileOfOne != 0) {
            return {SecondBonusCard, pileOfOne};
        }
        if (pileOfTwo != 0) {
            return {FirstBonusCard, pileOfTwo};
        }
        return {};
    }

    friend bool operator==(const BonusCards&, const BonusCards&) = default;
};

// The bonus cards on the table, read from its bonus slots (the dealt 1 and 2 lie in slots 1 to
// 3 and are none of them).
BonusCards bonusCardsOnTable(const CardTable& table);
