#include "ExactCount.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace {

std::uint64_t times(std::uint64_t a, std::uint64_t b) {
    std::uint64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product)) {
        throw std::overflow_error("more orders of the cards than 64 bits hold");
    }
    return product;
}

std::uint64_t factorial(std::size_t n) {
    std::uint64_t product = 1;
    for (std::size_t i = 2; i <= n; ++i) {
        product = times(product, i);
    }
    return product;
}

// A pile that the deck can hold: its cards, how many of each of the deck's values it takes,
// and in how many orders its cards can lie.
struct Candidate {
    PileCards cards;
    std::vector<std::size_t> taken;
    std::uint64_t arrangements = 1;
};

class PileSetWalk {
public:
    PileSetWalk(std::span<const std::uint16_t> deck, std::size_t pileSize,
                const PileSetVisit& visit)
        : pileSize_(pileSize)
        , visit_(visit) {
        std::vector<std::uint16_t> sorted(deck.begin(), deck.end());
        std::sort(sorted.begin(), sorted.end());
        for (const std::uint16_t card : sorted) {
            if (values_.empty() || values_.back() != card) {
                values_.push_back(card);
                left_.push_back(0);
            }
            ++left_.back();
        }
        if (pileSize == 0 || deck.size() % pileSize != 0) {
            throw std::invalid_argument("the deck does not split into whole piles");
        }
        piles_ = deck.size() / pileSize;
        cardOrders_ = 1;
        for (const std::size_t count : left_) {
            cardOrders_ = times(cardOrders_, factorial(count));
        }
        Candidate start;
        start.taken.assign(values_.size(), 0);
        addCandidates(start, 0);
    }

    void run() { place(0); }

private:
    // Every pile of pileSize_ cards, its cards in increasing order; the piles in increasing
    // order, as compared card by card.
    void addCandidates(Candidate& pile, std::size_t value) {
        if (pile.cards.size() == pileSize_) {
            candidates_.push_back(pile);
            return;
        }
        for (std::size_t v = value; v < values_.size(); ++v) {
            if (pile.taken[v] == left_[v]) {
                continue;
            }
            pile.cards.push_back(values_[v]);
            ++pile.taken[v];
            const std::uint64_t arrangements = pile.arrangements;
            // One more of a value the pile holds k of: the orders shrink by the factor k.
            pile.arrangements = arrangements * pile.cards.size() / pile.taken[v];
            addCandidates(pile, v);
            pile.arrangements = arrangements;
            --pile.taken[v];
            pile.cards.pop_back();
        }
    }

    bool fits(const Candidate& pile) const {
        for (std::size_t v = 0; v < values_.size(); ++v) {
            if (pile.taken[v] > left_[v]) {
                return false;
            }
        }
        return true;
    }

    void take(const Candidate& pile, bool back) {
        for (std::size_t v = 0; v < values_.size(); ++v) {
            left_[v] = back ? left_[v] + pile.taken[v] : left_[v] - pile.taken[v];
        }
    }

    // Chooses the next pile, never one before the last chosen, so each set comes once.
    void place(std::size_t first) {
        if (chosen_.size() == piles_) {
            visit_(cards_, weight());
            return;
        }
        for (std::size_t c = first; c < candidates_.size(); ++c) {
            const Candidate& pile = candidates_[c];
            if (!fits(pile)) {
                continue;
            }
            take(pile, false);
            chosen_.push_back(c);
            cards_.push_back(pile.cards);
            place(c);
            cards_.pop_back();
            chosen_.pop_back();
            take(pile, true);
        }
    }

    std::uint64_t weight() const {
        std::uint64_t orders = times(cardOrders_, factorial(piles_));
        std::size_t run = 0;
        for (std::size_t i = 0; i < chosen_.size(); ++i) {
            orders = times(orders, candidates_[chosen_[i]].arrangements);
            run = i > 0 && chosen_[i] == chosen_[i - 1] ? run + 1 : 1;
            orders /= run; // k! of k equal piles, one factor at a time: always a whole number
        }
        return orders;
    }

    std::size_t pileSize_;
    const PileSetVisit& visit_;
    std::vector<std::uint16_t> values_;
    std::vector<std::size_t> left_;
    std::size_t piles_ = 0;
    std::uint64_t cardOrders_ = 1;
    std::vector<Candidate> candidates_;
    std::vector<std::size_t> chosen_;
    std::vector<PileCards> cards_;
};

constexpr unsigned BitsPerCard = 3;
constexpr unsigned BitsPerPile = BitsPerCard * DealtPerPile;

} // namespace

void forEachPileSet(std::span<const std::uint16_t> deck, std::size_t pileSize,
                    const PileSetVisit& visit) {
    PileSetWalk(deck, pileSize, visit).run();
}

std::uint64_t pileSetKey(const CardTable& table) {
    std::array<std::uint64_t, PileCount> codes{};
    for (std::size_t p = 1; p <= PileCount; ++p) {
        const Pile& pile = table.Piles[p];
        std::array<std::uint16_t, DealtPerPile> cards{pile[1], pile[2], pile[3]};
        std::sort(cards.begin(), cards.end());
        for (const std::uint16_t card : cards) {
            codes[p - 1] = (codes[p - 1] << BitsPerCard) | card;
        }
    }
    std::sort(codes.begin(), codes.end());
    std::uint64_t key = 0;
    for (const std::uint64_t code : codes) {
        key = (key << BitsPerPile) | code;
    }
    return key;
}

std::vector<DealtPileSet> enumerateDealtPileSets() {
    std::vector<DealtPileSet> sets;
    forEachPileSet(StartOrder, DealtPerPile,
                   [&](std::span<const PileCards> piles, std::uint64_t orders) {
                       DealtPileSet set;
                       set.orders = orders;
                       std::size_t n = 1;
                       for (const PileCards& pile : piles) {
                           for (const std::uint16_t card : pile) {
                               set.deck[n++] = card;
                           }
                       }
                       CardTable table;
                       table.Deck = set.deck;
                       DealPiles(table);
                       set.key = pileSetKey(table);
                       sets.push_back(set);
                   });
    std::sort(sets.begin(), sets.end(),
              [](const DealtPileSet& a, const DealtPileSet& b) { return a.key < b.key; });
    return sets;
}

const std::vector<DealtPileSet>& dealtPileSets() {
    static const std::vector<DealtPileSet> Sets = enumerateDealtPileSets();
    return Sets;
}

std::size_t pileSetIndexOf(std::span<const DealtPileSet> sets, const CardTable& table) {
    const std::uint64_t key = pileSetKey(table);
    const auto found = std::lower_bound(
        sets.begin(), sets.end(), key,
        [](const DealtPileSet& set, std::uint64_t wanted) { return set.key < wanted; });
    if (found == sets.end() || found->key != key) {
        throw std::logic_error("a table whose piles the deck cannot deal");
    }
    return static_cast<std::size_t>(found - sets.begin());
}

namespace {

using Sums = OneBased<std::uint16_t, PileCount>;

// The six dealt totals, lowest first, as one number of 5 bits a total.
std::uint32_t sumsKey(const Sums& sums) {
    std::array<std::uint16_t, PileCount> sorted{};
    std::copy(sums.begin(), sums.end(), sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    std::uint32_t key = 0;
    for (const std::uint16_t sum : sorted) {
        key = (key << 5U) | sum;
    }
    return key;
}

// The piles whose order can change what the strategy gives, in pile order; none when no order
// can. A strategy orders the piles by their totals and breaks ties by pile order, and a bonus
// card adds its value to any pile, so the six totals it leaves and the refused clicks are the
// same in every order. Which pile takes the 1 can differ, though, and with it whether both
// bonus cards lie on one pile: when, once the 2 is placed, its pile ties in total with other
// piles. Then the 2's pile is the first of the piles of its dealt total, and the 1 goes to it
// or to one of the tied piles by which of all these piles comes first: their order decides.
std::vector<std::size_t> pilesWhoseOrderMatters(const CardTable& drawn, BonusStrategy strategy) {
    CardTable table = drawn;
    placeBonusCards(table, strategy);
    const auto totalAfterTheTwo = [&](std::size_t p) {
        const Pile& pile = table.Piles[p];
        const bool tookTheOne = pile[FirstBonusSlot] == 1 || pile[SlotsPerPile] == 1;
        return table.Sums[p] - (tookTheOne ? 1 : 0);
    };
    std::size_t two = 0;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        two = table.Piles[p][FirstBonusSlot] == 2 ? p : two;
    }
    if (two == 0) {
        throw std::logic_error("a table the deck deals took no bonus 2");
    }
    std::vector<std::size_t> piles;
    bool tied = false;
    for (std::size_t p = 1; p <= PileCount; ++p) {
        const bool sameDealt = drawn.Sums[p] == drawn.Sums[two];
        const bool sameAfter = p != two && totalAfterTheTwo(p) == totalAfterTheTwo(two);
        tied = tied || sameAfter;
        if (sameDealt || sameAfter) {
            piles.push_back(p);
        }
    }
    return tied ? piles : std::vector<std::size_t>{};
}

// Plays every order of the given piles among their places that differs in their dealt totals,
// each with the same share of the orders of the cards: a uniform shuffle makes every order of
// the six piles equally likely, so every order of these piles among their places too.
void addEveryOrderOf(CardTally& tally, const CardTable& drawn, std::vector<std::size_t> piles,
                     BonusStrategy strategy, std::uint64_t orders) {
    const std::vector<std::size_t> places = piles;
    const auto lower = [&](std::size_t a, std::size_t b) { return drawn.Sums[a] < drawn.Sums[b]; };
    std::sort(piles.begin(), piles.end(), lower);
    std::uint64_t patterns = 0;
    std::vector<std::vector<std::size_t>> every;
    do {
        every.push_back(piles);
        ++patterns;
    } while (std::next_permutation(piles.begin(), piles.end(), lower));
    if (orders % patterns != 0) {
        throw std::logic_error("orders of the cards that do not share out over the pile orders");
    }
    for (const std::vector<std::size_t>& order : every) {
        CardTable table = drawn;
        for (std::size_t i = 0; i < places.size(); ++i) {
            for (std::size_t s = 1; s <= DealtPerPile; ++s) {
                table.Deck[(places[i] - 1) * DealtPerPile + s] =
                    drawn.Deck[(order[i] - 1) * DealtPerPile + s];
            }
        }
        dealShuffledDeck(table);
        addPlayedTable(tally, table, strategy, orders / patterns);
    }
}

// All the sets of piles whose dealt totals are the same: one of them, and their orders added up.
struct SameTotals {
    const DealtPileSet* example = nullptr;
    std::uint64_t orders = 0;
};

} // namespace

void addPileSet(CardTally& tally, const OneBased<std::uint16_t, DeckSize>& deck,
                BonusStrategy strategy, std::uint64_t orders) {
    CardTable drawn;
    drawn.Deck = deck;
    dealShuffledDeck(drawn);
    const std::vector<std::size_t> piles = pilesWhoseOrderMatters(drawn, strategy);
    if (piles.empty()) {
        addPlayedTable(tally, drawn, strategy, orders);
    } else {
        addEveryOrderOf(tally, drawn, piles, strategy, orders);
    }
}

ExactCount countExactly(std::span<const BonusStrategy> strategies,
                        std::span<const DealtPileSet> sets) {
    ExactCount count;
    count.pileSets = sets.size();
    count.strategies.resize(strategies.size());
    CardTable drawn;

    std::vector<std::pair<std::uint32_t, SameTotals>> byTotals;
    byTotals.reserve(sets.size());
    for (const DealtPileSet& set : sets) {
        drawn.Deck = set.deck;
        dealShuffledDeck(drawn);
        byTotals.emplace_back(sumsKey(drawn.Sums), SameTotals{&set, set.orders});
        count.orders += set.orders;
    }
    std::stable_sort(byTotals.begin(), byTotals.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });

    for (std::size_t first = 0; first < byTotals.size();) {
        std::size_t last = first;
        std::uint64_t orders = 0;
        for (; last < byTotals.size() && byTotals[last].first == byTotals[first].first; ++last) {
            orders += byTotals[last].second.orders;
        }
        const DealtPileSet& example = *byTotals[first].second.example;
        first = last;
        for (std::size_t i = 0; i < strategies.size(); ++i) {
            addPileSet(count.strategies[i], example.deck, strategies[i], orders);
        }
    }
    return count;
}
