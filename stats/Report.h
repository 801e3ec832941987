#pragma once

#include "Simulation.h"
#include "Tally.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One way of getting six values and what it gave.
struct Method {
    std::string name;
    std::string label; // short, for the picture's legends
    ValueTally tally;
    bool exact = false;                    // counted over every roll, not sampled
    std::optional<double> refusedPerTable; // cards only: clicks the limit of 18 refused
};

struct Report {
    std::uint64_t seed = 0;
    std::uint64_t tables = 0;
    std::vector<Method> cards; // one per strategy played
    std::vector<Method> dice;  // 4d6 dropping the lowest, 3d6, the fixed array
    PositionCounts positions{};
};

Report makeReport(const SimulationSettings& settings, const SimulationResult& result);

// The dice methods, exact; 4d6 first.
std::vector<Method> diceMethods();
