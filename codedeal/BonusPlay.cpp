#include "BonusPlay.h"

#include <algorithm>

namespace {

// What the window does after a deal and after each click: score the table, then lower the
// countdown to the value of the next bonus card.
void refresh(CardTable& table) {
    ScorePiles(table);
    CountDownBonus(table);
}

} // namespace

BonusPlay placeBonusCards(CardTable table, std::size_t pileOfTwo, std::size_t pileOfOne) {
    StartBonusCountdown(table);
    refresh(table);
    for (const std::size_t pile : {pileOfTwo, pileOfOne}) {
        const std::uint16_t card = table.BonusLeft;
        if (AddBonusCard(table, pile) > 0) {
            // AddBonusCard took the card back without scoring again: the total is still the one
            // the card gave.
            const RefusedBonusCard refused{card, pile, table.Sums[pile]};
            refresh(table);
            return {table, refused};
        }
        refresh(table);
    }
    return {table, std::nullopt};
}

SortedValues sortedValuesOf(const CardTable& table) {
    SortedValues values{};
    std::copy(table.Sums.begin(), table.Sums.end(), values.begin());
    std::sort(values.begin(), values.end());
    return values;
}
