#include "CardTable.h"

#include <optional>

namespace {

std::optional<std::size_t> firstEmptySlot(const Pile& pile) {
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        if (pile[s] == EmptySlot) {
            return s;
        }
    }
    return std::nullopt;
}

} // namespace

unsigned AddBonusCard(CardTable& table, std::size_t pile) {
    std::optional<std::size_t> placedSlot;
    if (table.BonusLeft > 0) {
        placedSlot = firstEmptySlot(table.Piles[pile]);
        if (placedSlot) {
            table.Piles[pile][*placedSlot] = table.BonusLeft;
        }
    }

    ScorePiles(table);

    unsigned rejections = 0;
    for (std::size_t q = 1; q <= PileCount; ++q) {
        if (table.Sums[q] <= SumLimit) {
            continue;
        }
        ++rejections;
        // Only the card placed by this call can have lifted a pile over the limit; take
        // exactly that card back, so it can be placed elsewhere.
        if (q == pile && placedSlot) {
            table.Piles[q][*placedSlot] = EmptySlot;
            ++table.BonusLeft;
        }
    }
    return rejections;
}
