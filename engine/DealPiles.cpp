/*
 * Clears every slot, then deals the deck three cards to a pile.
 */
#include "CardTable.h"

void DealPiles(CardTable& table) {
    for (std::size_t p = 1; p <= PileCount; ++p) {
        for (std::size_t s = 1; s <= SlotsPerPile; ++s) {
            table.Piles[p][s] = EmptySlot;
        }
    }
    for (std::size_t n = 1; n <= DeckSize; ++n) {
        // Position n goes to pile (n-1)/3+1, slot (n-1)%3+1; for example, position 4 lands in pile
        // 2, slot 1.
        table.Piles[(n - 1) / DealtPerPile + 1][(n - 1) % DealtPerPile + 1] = table.Deck[n];
    }
}
