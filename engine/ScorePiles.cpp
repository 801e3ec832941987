#include "CardTable.h"

namespace {

// Slot of the highest card below the wild card in the pile, the earliest one on a tie. A wild
// card in slot 1 is stepped past before each slot is looked at.
std::size_t bestSlotOf(const Pile& pile) {
    std::size_t best = 1;
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        // Only a table built by hand can hold wild cards in every slot; stay inside the pile.
        if (pile[best] == WildCard && best < SlotsPerPile) {
            ++best;
        }
        const std::uint16_t value = pile[s];
        if (value > pile[best] && value < WildCard) {
            best = s;
        }
    }
    return best;
}

std::uint16_t faceTotalOf(const Pile& pile) {
    std::uint16_t total = 0;
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        total = static_cast<std::uint16_t>(total + pile[s]);
    }
    return total;
}

} // namespace

std::uint16_t wildCardValue(const Pile& pile) {
    return pile[bestSlotOf(pile)];
}

std::uint16_t pileTotal(const Pile& pile) {
    const std::uint16_t best = wildCardValue(pile);
    std::uint16_t total = faceTotalOf(pile);
    for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
        if (pile[s] == WildCard) {
            // The wild card was counted as 7; count it as the best card instead.
            total = static_cast<std::uint16_t>(best + total - WildCard);
        }
    }
    return total;
}

void ScorePiles(CardTable& table) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        table.Sums[p] = pileTotal(table.Piles[p]);
    }
}
