#pragma once

#include "CardTable.h"
#include "Strategy.h"
#include "Tally.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// How often each card value (1 to 7) lay at each deck position (1 to 18) after the shuffle.
using PositionCounts = std::array<std::array<std::uint64_t, DeckSize>, WildCard>;

// Tables are played in fixed blocks, each block with its own generator, so the tables a seed
// gives do not depend on how many threads share the blocks.
inline constexpr std::uint64_t TablesPerBlock = 1024;

struct SimulationSettings {
    std::uint64_t tables = 0;
    std::uint64_t seed = 0;
    unsigned threads = 1;
    std::vector<BonusStrategy> strategies;
    std::uint64_t tablesPerBlock = TablesPerBlock; // part of what the seed's figures depend on
};

struct StrategyResult {
    BonusStrategy strategy = BonusStrategy::Highest;
    ValueTally tally;
    std::uint64_t refusedClicks = 0;
};

struct SimulationResult {
    std::uint64_t tables = 0;
    std::vector<StrategyResult> strategies; // in the order of the settings
    PositionCounts positions{};
};

// The seed of one block's generator, mixed from the run's seed and the block's number.
std::uint64_t blockSeed(std::uint64_t seed, std::uint64_t block);

// Called now and then from the calling thread with the number of tables played so far.
using ProgressReport = std::function<void(std::uint64_t tablesPlayed)>;

// Deals every table once and plays each of the strategies on a copy of it.
SimulationResult simulate(const SimulationSettings& settings, const ProgressReport& progress = {});
