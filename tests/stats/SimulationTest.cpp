#include "Simulation.h"
#include "ChiSquare.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

// Small blocks, so that a few tables make many blocks, the last one short, which the threads
// share unevenly.
constexpr std::uint64_t SmallBlock = 8;
constexpr std::uint64_t SomeTables = 5 * SmallBlock + 3;

SimulationResult played(std::uint64_t seed, unsigned threads) {
    SimulationSettings settings;
    settings.tables = SomeTables;
    settings.tablesPerBlock = SmallBlock;
    settings.seed = seed;
    settings.threads = threads;
    settings.strategies.assign(AllStrategies.begin(), AllStrategies.end());
    return simulate(settings);
}

void expectSameFigures(const SimulationResult& a, const SimulationResult& b) {
    EXPECT_EQ(a.tables, b.tables);
    EXPECT_EQ(a.positions, b.positions);
    ASSERT_EQ(a.strategies.size(), b.strategies.size());
    for (std::size_t i = 0; i < a.strategies.size(); ++i) {
        EXPECT_EQ(a.strategies[i].tally, b.strategies[i].tally) << nameOf(a.strategies[i].strategy);
        EXPECT_EQ(a.strategies[i].refusedClicks, b.strategies[i].refusedClicks);
    }
}

class Simulation : public testing::Test {
protected:
    static void SetUpTestSuite() { oneThread_ = new SimulationResult(played(20261216, 1)); }
    static void TearDownTestSuite() {
        delete oneThread_;
        oneThread_ = nullptr;
    }
    static const SimulationResult& oneThread() { return *oneThread_; }

private:
    static inline SimulationResult* oneThread_ = nullptr;
};

TEST_F(Simulation, ASeedGivesTheSameFiguresOnAnyNumberOfThreads) {
    expectSameFigures(oneThread(), played(20261216, 2));
    expectSameFigures(oneThread(), played(20261216, 3));
    EXPECT_NE(oneThread().positions, played(20261217, 2).positions);
}

// Every table is counted once per strategy and every deck is a rearrangement of the cards.
// The total of a table is always 77 to 81: the 72 of the cards beside the wild card, the 3 of
// the bonus cards, and the wild card's 2 to 6.
TEST_F(Simulation, CountsEveryTableAndKeepsTheDecksWhole) {
    const SimulationResult& result = oneThread();
    EXPECT_EQ(result.tables, SomeTables);
    const auto cards = cardsOfEachValue();
    for (std::size_t value = 0; value < result.positions.size(); ++value) {
        const auto& counts = result.positions[value];
        EXPECT_EQ(std::accumulate(counts.begin(), counts.end(), std::uint64_t{0}),
                  SomeTables * cards[value]);
    }
    for (std::size_t n = 0; n < DeckSize; ++n) {
        std::uint64_t atPosition = 0;
        for (const auto& counts : result.positions) {
            atPosition += counts[n];
        }
        EXPECT_EQ(atPosition, SomeTables) << "position " << n + 1;
    }
    for (const StrategyResult& strategy : result.strategies) {
        const ValueTally& tally = strategy.tally;
        EXPECT_EQ(tally.weight, SomeTables);
        EXPECT_EQ(tally.totals[77] + tally.totals[78] + tally.totals[79] + tally.totals[80] +
                      tally.totals[81],
                  SomeTables)
            << nameOf(strategy.strategy);
    }
}

// Few tables, so only a gross fault shows, such as decks that stay near their start order.
TEST_F(Simulation, TheShuffleLooksFair) {
    const FairnessTest test = shuffleFairness(oneThread().positions, SomeTables);
    EXPECT_EQ(test.degrees, 102);
    EXPECT_GT(test.pValue, 0.001);
}

} // namespace
