#pragma once

#include "CardTable.h"
#include "Strategy.h"
#include "Tally.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// How often each card value (1 to 7) lay at each deck position (1 to 18) after the shuffle.
using PositionCounts = std::array<std::array<std::uint64_t, DeckSize>, WildCard>;

// Tables are played in fixed blocks, each block with its own generator, so the tables a seed
// gives do not depend on how many threads share the blocks.
inline constexpr std::uint64_t TablesPerBlock = 1024;

// Tables dealt from a code: table t of the run is deal t of this code and name, shuffled with the
// coin of a deal from a code in the place of the window's coin.
struct CodeDeals {
    std::string code;
    std::string name;
};

// Shuffles one table's deck in the place of the program's shuffle; for the tests of the checks.
using TestShuffle = std::function<void(CardTable& table)>;
// Makes the shuffle of one block from the block's seed, so that it may keep a state of its own.
using TestShuffleMaker = std::function<TestShuffle(std::uint64_t blockSeed)>;

struct SimulationSettings {
    std::uint64_t tables = 0;
    std::uint64_t seed = 0;
    unsigned threads = 1; // at most one per block is started
    std::vector<BonusStrategy> strategies;
    std::uint64_t tablesPerBlock = TablesPerBlock; // part of what the seed's figures depend on
    TestShuffleMaker shuffle;           // none: the program's shuffle with the window's coin
    std::optional<CodeDeals> codeDeals; // the seed is then left unused
};

struct StrategyResult {
    BonusStrategy strategy = BonusStrategy::Highest;
    CardTally tally;
};

struct SimulationResult {
    std::uint64_t tables = 0;
    std::vector<StrategyResult> strategies; // in the order of the settings
    PositionCounts positions{};
    std::vector<std::uint64_t> pileSets; // tables per set of dealt piles, as in dealtPileSets()
    unsigned threadsAsked = 0;           // after the cap of one per block
    unsigned threadsStarted = 0;         // 0: the calling thread played every block itself
    std::string threadProblem;           // why the others did not start
};

// The seed of one block's generator, mixed from the run's seed and the block's number.
std::uint64_t blockSeed(std::uint64_t seed, std::uint64_t block);

// Called now and then from the calling thread with the number of tables played so far.
using ProgressReport = std::function<void(std::uint64_t tablesPlayed)>;

// Deals every table once and plays each of the strategies on a copy of it. A thread that cannot
// be started leaves its blocks to those that did (the figures stay the same); when none starts,
// the calling thread plays them all.
SimulationResult simulate(const SimulationSettings& settings, const ProgressReport& progress = {});
