/*
 * Finds the pile of each bonus card by scanning only the bonus slots of every pile. For each card,
 * the first pile found holding it wins.
 */
#include "BonusCards.h"

BonusCards bonusCardsOnTable(const CardTable& table) {
    BonusCards bonus;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        for (std::size_t s = FirstBonusSlot; s <= SlotsPerPile; ++s) {
            const std::uint16_t card = table.Piles[p][s];
            if (card == FirstBonusCard && bonus.pileOfTwo == 0) {
                bonus.pileOfTwo = p;
            }
            if (card == SecondBonusCard && bonus.pileOfOne == 0) {
                bonus.pileOfOne = p;
            }
        }
    }
    return bonus;
}
