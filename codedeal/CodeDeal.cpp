/*
 * Deals a table from the code's coin: shuffle the deck, deal the piles, then score them.
 */
#include "CodeDeal.h"

#include "CodeCoin.h"

CardTable dealFromCode(std::string_view code, std::string_view name, std::uint32_t deal) {
    CardTable table;
    CodeCoin coin(codeDealKey(code, name, deal));
    ShuffleDeck(table, coin);
    DealPiles(table);
    ScorePiles(table);
    return table;
}
