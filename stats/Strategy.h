#pragma once

#include "CardTable.h"
#include "Tally.h"

#include <array>
#include <optional>
#include <string_view>

// Where a player puts the bonus 2 and then the bonus 1.
enum class BonusStrategy {
    Highest, // on the highest pile that stays within 18
    Lowest,  // on the lowest pile
    Spread,  // the 2 on the lowest pile, the 1 on the next lowest
};

inline constexpr std::array<BonusStrategy, 3> AllStrategies{
    BonusStrategy::Highest, BonusStrategy::Lowest, BonusStrategy::Spread};

std::string_view nameOf(BonusStrategy strategy);
std::optional<BonusStrategy> strategyNamed(std::string_view name);

// The piles in the order the player tries them for the pending bonus card; a pile that refuses
// the card sends the player on to the next.
using ClickOrder = std::array<std::size_t, PileCount>;
ClickOrder clickOrder(const CardTable& table, BonusStrategy strategy);

// What the window does after every draw and every pile click: score, then count down.
void refreshTable(CardTable& table);

// Places both bonus cards on a freshly drawn and refreshed table by clicks as the window takes
// them, each click followed by the refresh. Returns how many clicks were refused.
unsigned placeBonusCards(CardTable& table, BonusStrategy strategy);

// The six totals of the table, lowest first.
SixValues sortedValues(const CardTable& table);

// A new table as the draw button deals it, followed by the refresh.
template <typename C> void drawTable(CardTable& table, C&& coin) {
    ShuffleDeck(table, coin);
    DealPiles(table);
    StartBonusCountdown(table);
    refreshTable(table);
}
