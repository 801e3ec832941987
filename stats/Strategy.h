#pragma once

#include "CardTable.h"
#include "Tally.h"

#include <array>
#include <optional>
#include <string_view>

// Where a player puts the bonus 2 and then the bonus 1. Each card is placed on its own, on the
// table as it is at that moment.
enum class BonusStrategy {
    Highest, // each card on the highest pile that stays within 18
    Lowest,  // each card on the pile that is lowest when it is placed, so often both on one
    Spread,  // the 2 on the lowest pile, the 1 on the lowest of the other five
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

// Refused clicks of one table, counted up to 11: a card that every pile refuses (6 clicks)
// stays in hand, so the 2 costs at most 5 refusals before the 1 is placed with at most 6.
inline constexpr std::size_t MostRefusals = 2 * PileCount - 1;
using RefusalHistogram = Histogram<MostRefusals + 1>;

// What the tables of one strategy gave: their six values, the tables by the clicks the limit of
// 18 refused, and the tables whose two bonus cards lie on one pile. Whole counts, like ValueTally.
struct CardTally {
    ValueTally values;
    RefusalHistogram refusals{};
    std::uint64_t bothOnOnePile = 0;

    friend bool operator==(const CardTally&, const CardTally&) = default;
};

CardTally& operator+=(CardTally& tally, const CardTally& other);

// Places the bonus cards on a copy of a drawn table by the strategy and counts what it gives,
// as many times as the weight says. The simulation and the exact count both count through it.
void addPlayedTable(CardTally& tally, const CardTable& drawn, BonusStrategy strategy,
                    std::uint64_t weight = 1);

// What the draw button does after the shuffle: deal, start the countdown, refresh.
void dealShuffledDeck(CardTable& table);

// A new table as the draw button deals it, followed by the refresh.
template <typename C> void drawTable(CardTable& table, C&& coin) {
    ShuffleDeck(table, coin);
    dealShuffledDeck(table);
}
