#include "Report.h"

#include "Dice.h"
#include "Figures.h"

#include <utility>

namespace {

// Where the bonus cards go, and the same in a word or two for a legend.
std::pair<std::string, std::string> cardPlacement(BonusStrategy strategy) {
    switch (strategy) {
    case BonusStrategy::Highest:
        return {"bonus on the highest pile", "highest pile"};
    case BonusStrategy::Lowest:
        return {"bonus on the lowest pile", "lowest pile"};
    case BonusStrategy::Spread:
        return {"bonus on the two lowest piles", "two lowest"};
    }
    return {"bonus", "bonus"};
}

} // namespace

std::vector<Method> diceMethods() {
    return {
        Method{
            "4d6, lowest die dropped", "4d6", tallySixRolls(fourDiceDropLowestCounts()), true, {}},
        Method{"3d6", "3d6", tallySixRolls(threeDiceCounts()), true, {}},
        Method{"fixed array 15, 14, 13, 12, 10, 8", "fixed array", tallyFixedArray(), true, {}},
    };
}

Report makeReport(const SimulationSettings& settings, const SimulationResult& result) {
    Report report;
    report.seed = settings.seed;
    report.tables = result.tables;
    for (const StrategyResult& played : result.strategies) {
        const auto [placement, label] = cardPlacement(played.strategy);
        report.cards.push_back(Method{"cards, " + placement, "cards, " + label, played.tally, false,
                                      shareOf(played.refusedClicks, result.tables)});
    }
    report.dice = diceMethods();
    report.positions = result.positions;
    return report;
}
