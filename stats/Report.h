#pragma once

#include "ExactCount.h"
#include "Simulation.h"
#include "Tally.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One way of getting six values and what it gave, counted over every equally likely outcome.
struct Method {
    std::string name;
    std::string label; // short, for the picture's legend
    ValueTally tally;
};

// One strategy of the card method: counted exactly, and played with the program's shuffle.
struct CardMethod {
    BonusStrategy strategy = BonusStrategy::Highest;
    std::string name;
    std::string label;
    CardTally exact;
    CardTally played;
};

struct Report {
    std::uint64_t seed = 0;
    std::optional<CodeDeals> codeDeals; // the tables were dealt from a code, not from the seed
    std::uint64_t tables = 0;           // played
    std::size_t pileSets = 0;           // the sets of piles the deck can deal
    std::vector<CardMethod> cards;      // one per strategy
    std::vector<Method> dice;           // 4d6 dropping the lowest, 3d6, the fixed array
    PositionCounts positions{};
    std::vector<std::uint64_t> pileSetsSeen; // as in dealtPileSets()
};

Report makeReport(const SimulationSettings& settings, const ExactCount& exact,
                  const SimulationResult& played);

// The dice methods, exact; 4d6 first.
std::vector<Method> diceMethods();
