// The report's two shuffle tests against shuffles that are not fair, at the million tables that
// `make stats` plays: each bad one fails at least one of them, and a fair one passes both.
#include "ChiSquare.h"
#include "ExactCount.h"
#include "Simulation.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <vector>

namespace {

constexpr std::uint64_t MillionTables = 1'000'000;
constexpr long Draws = ShufflePasses * DeckSize * DeckSize;

// The swap of the program's shuffle at one of its 32,400 draws, made when the coin says 0 there.
// Made at some draws in increasing order, and at no other, from the start order, it is the
// shuffle of a coin that says 0 at just these draws, without making the other draws.
void swapAtDraw(CardTable& table, long draw) {
    const std::size_t a = static_cast<std::size_t>(draw / DeckSize) % DeckSize + 1;
    const std::size_t b = static_cast<std::size_t>(draw % DeckSize) + 1;
    if (a != b) {
        std::swap(table.Deck[a], table.Deck[b]);
    }
}

TEST(SwapAtDraw, IsTheProgramsShuffleWithACoinThatSaysZeroThere) {
    std::mt19937_64 random(3);
    std::uniform_int_distribution<long> anyDraw(0, Draws - 1);
    for (int run = 0; run < 20; ++run) {
        std::vector<long> draws(static_cast<std::size_t>(run * 7));
        for (long& draw : draws) {
            draw = anyDraw(random);
        }
        std::sort(draws.begin(), draws.end());
        draws.erase(std::unique(draws.begin(), draws.end()), draws.end());
        long next = 0;
        std::size_t zero = 0;
        CardTable shuffled;
        ShuffleDeck(shuffled, [&] {
            const bool saysZero = zero < draws.size() && draws[zero] == next;
            zero += saysZero ? 1 : 0;
            ++next;
            return saysZero ? 0U : 1U;
        });
        ASSERT_EQ(next, Draws);
        CardTable swapped;
        swapped.Deck = StartOrder;
        for (const long draw : draws) {
            swapAtDraw(swapped, draw);
        }
        EXPECT_EQ(swapped.Deck, shuffled.Deck) << draws.size() << " swaps";
    }
}

struct Checks {
    FairnessTest positions;
    FairnessTest piles;
};

// A million decks from the shuffle, only dealt: no strategy is played, which the tests do not
// look at.
Checks checksOf(const TestShuffleMaker& shuffle) {
    SimulationSettings settings;
    settings.tables = MillionTables;
    settings.seed = 20261216;
    settings.threads = 2;
    settings.shuffle = shuffle;
    const SimulationResult result = simulate(settings);
    return {shuffleFairness(result.positions, result.tables),
            pileSetFairness(result.pileSets, dealtPileSets(), result.tables)};
}

// A shuffle whose own random numbers come from the block's seed.
template <typename Shuffle> TestShuffleMaker withGenerator(Shuffle shuffle) {
    return [shuffle](std::uint64_t seed) -> TestShuffle {
        auto random = std::make_shared<std::mt19937_64>(seed);
        return [random, shuffle](CardTable& table) { shuffle(table, *random); };
    };
}

struct BadShuffle {
    const char* name;
    TestShuffleMaker shuffle;
    std::optional<bool> positionsFail; // none: either, by chance
    bool pilesFail;
};

void PrintTo(const BadShuffle& row, std::ostream* out) {
    *out << row.name;
}

class BadShuffleTest : public testing::TestWithParam<BadShuffle> {};

TEST_P(BadShuffleTest, FailsTheChecks) {
    const BadShuffle& row = GetParam();
    const Checks checks = checksOf(row.shuffle);
    ASSERT_TRUE(checks.positions.enough());
    ASSERT_TRUE(checks.piles.enough());
    if (row.positionsFail) {
        EXPECT_EQ(checks.positions.fails(), *row.positionsFail)
            << "p = " << checks.positions.pValue;
    }
    EXPECT_EQ(checks.piles.fails(), row.pilesFail) << "p = " << checks.piles.pValue;
}

// No swaps at all: every deck in its start order. A rotation of the sorted deck by a random
// number of places puts every value at every position as often as a fair shuffle on average,
// so the positions find it only by chance (the 18 rotations make the counts swing together);
// the piles always do. A coin that says 0 (swap) at one draw in 1024 swaps about 30 times a
// shuffle, and leaves the cards too near their places; the 100 passes make a coin that is only
// somewhat biased as good as a fair one (one draw in 512 still fails the positions, one in
// 256 no longer does at a million tables).
INSTANTIATE_TEST_SUITE_P(
    Shuffles, BadShuffleTest,
    testing::Values(BadShuffle{"NoSwaps",
                               [](std::uint64_t) -> TestShuffle {
                                   return [](CardTable& table) { table.Deck = StartOrder; };
                               },
                               true, true},
                    BadShuffle{"Rotation",
                               withGenerator([](CardTable& table, std::mt19937_64& random) {
                                   const std::size_t shift = random() % DeckSize;
                                   for (std::size_t n = 1; n <= DeckSize; ++n) {
                                       table.Deck[n] = StartOrder[(n - 1 + shift) % DeckSize + 1];
                                   }
                               }),
                               std::nullopt, true},
                    BadShuffle{"CoinBiasedTowardsNoSwap",
                               withGenerator([](CardTable& table, std::mt19937_64& random) {
                                   std::geometric_distribution<long> gap(1.0 / 1024);
                                   table.Deck = StartOrder;
                                   for (long draw = gap(random); draw < Draws;
                                        draw += 1 + gap(random)) {
                                       swapAtDraw(table, draw);
                                   }
                               }),
                               true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every order of the 18 cards equally likely (Fisher and Yates' shuffle). The program's own
// shuffle draws 32,400 coins a deck, too many for a million decks in a test; it passes both
// tests on a million tables in docs/stats.md, and on fewer in SimulationTest.
TEST(FairShuffle, PassesTheChecks) {
    const Checks checks = checksOf(withGenerator([](CardTable& table, std::mt19937_64& random) {
        table.Deck = StartOrder;
        std::shuffle(table.Deck.begin(), table.Deck.end(), random);
    }));
    EXPECT_FALSE(checks.positions.fails()) << "p = " << checks.positions.pValue;
    EXPECT_FALSE(checks.piles.fails()) << "p = " << checks.piles.pValue;
    EXPECT_TRUE(checks.positions.enough());
    EXPECT_TRUE(checks.piles.enough());
    EXPECT_GT(checks.piles.cells, 20000U);
}

} // namespace
