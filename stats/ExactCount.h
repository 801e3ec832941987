#pragma once

#include "CardTable.h"
#include "Strategy.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

// The card method counted exactly. A fair shuffle makes all 18! orders of the 18 cards (told
// apart, as if each had its own mark) equally likely. The orders that deal the same six piles,
// pile order and the order within a pile aside, give the same six values whatever the strategy
// (see countExactly), so the count goes through each such set of piles once, with the number of
// orders that deal it as its weight.

// The cards of one pile, lowest first.
using PileCards = std::vector<std::uint16_t>;

// Called once for every set of piles: the piles in increasing order (as compared card by card),
// and how many of the orders of the deck's cards deal them.
using PileSetVisit = std::function<void(std::span<const PileCards> piles, std::uint64_t orders)>;

// Every way the cards of `deck` fall into piles of `pileSize` when the deck is dealt pile after
// pile, `pileSize` cards each. With n_v cards of value v in the deck and m_v of them in a pile,
// one order of the piles is dealt by prod_v n_v! x prod_piles (pileSize! / prod_v m_v!) orders
// of the cards, and a set with k_j copies of its j-th distinct pile comes in
// piles! / prod_j k_j! orders of the piles. The weights add up to deck.size()!; a product
// beyond 2^64 throws std::overflow_error.
void forEachPileSet(std::span<const std::uint16_t> deck, std::size_t pileSize,
                    const PileSetVisit& visit);

// One set of six dealt piles of the program's deck.
struct DealtPileSet {
    std::uint64_t key = 0;                  // pileSetKey of the tables it deals
    std::uint64_t orders = 0;               // of the 18! orders of the cards, those that deal it
    OneBased<std::uint16_t, DeckSize> deck; // one deck that deals it: its piles one after another
};

// The six dealt piles of a table as one number: each pile's three cards sorted, 9 bits a pile,
// the piles sorted. Equal for tables that differ only in pile order or order within piles.
std::uint64_t pileSetKey(const CardTable& table);

// Every set of piles the program's deck can deal, in increasing order of key.
std::vector<DealtPileSet> enumerateDealtPileSets();

// The same, enumerated once per process.
const std::vector<DealtPileSet>& dealtPileSets();

// The place of a dealt table's set of piles in `sets`.
std::size_t pileSetIndexOf(std::span<const DealtPileSet> sets, const CardTable& table);

// Counts one set of piles, dealt from `deck`, with the weight `orders`: the strategy played on
// the deck, or, when the order of some piles can change what it gives, on every order of those
// piles among their places, the weight shared out evenly.
void addPileSet(CardTally& tally, const OneBased<std::uint16_t, DeckSize>& deck,
                BonusStrategy strategy, std::uint64_t orders);

struct ExactCount {
    std::uint64_t orders = 0; // 18!
    std::size_t pileSets = 0;
    std::vector<CardTally> strategies; // in the order asked for
};

// Deals each set of piles with the engine, places the bonus cards by every strategy and counts
// the outcome with the set's weight (addPileSet). A bonus card adds exactly its value to its
// pile (a wild card's partners include a card of 2 or more, which a bonus 2 or 1 cannot top),
// so what happens to a pile depends on its dealt total alone: sets of piles with the same six
// totals give the same, and are played once, with their weights added up. The tests check
// both on every set, and the pile orders against every order of the piles on some.
ExactCount countExactly(std::span<const BonusStrategy> strategies,
                        std::span<const DealtPileSet> sets);
