#pragma once

#include "CardTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

// A bonus card that the limit of 18 sent back, and the total its pile would have had.
struct RefusedBonusCard {
    std::uint16_t card = 0;
    std::size_t pile = 0;
    std::uint16_t total = 0;

    friend bool operator==(const RefusedBonusCard&, const RefusedBonusCard&) = default;
};

struct BonusPlay {
    CardTable table; // scored; a refused card does not lie on it
    std::optional<RefusedBonusCard> refused;
};

// Places the 2 and then the 1 on a freshly dealt table with the window's own steps: the bonus
// countdown started and lowered by the refresh that follows the deal, then for each card a click
// on its pile and the refresh after it. Stops at the first card that is refused.
BonusPlay placeBonusCards(CardTable table, std::size_t pileOfTwo, std::size_t pileOfOne);

using SortedValues = std::array<std::uint16_t, PileCount>;

// The six pile totals, smallest first, as the text box lists them.
SortedValues sortedValuesOf(const CardTable& table);
