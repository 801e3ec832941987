/*
 * Builds the Report from a run's settings, its exact counts and its played tables, and supplies
 * the exact dice methods to set beside them. makeReport pairs exact.strategies[i] with
 * played.strategies[i] by index. Both must therefore list the same strategies in the same order.
 * cardPlacement gives each pair its long name and its short legend label.
 */
#include "Report.h"

#include "Dice.h"

#include <stdexcept>
#include <utility>

namespace {

// What each bonus card goes on, and the same in a few words for a legend.
std::pair<std::string, std::string> cardPlacement(BonusStrategy strategy) {
    switch (strategy) {
    case BonusStrategy::Highest:
        return {"each bonus card on the highest pile it fits",
                "each bonus on the highest pile it fits"};
    case BonusStrategy::Lowest:
        return {"each bonus card on the pile lowest at that moment",
                "each bonus on the pile lowest at the time"};
    case BonusStrategy::Spread:
        return {"the 2 on the lowest pile, the 1 on the lowest other pile",
                "2 on the lowest pile, 1 on the next lowest"};
    }
    // Reached only for a value outside the three enumerators, so the function returns on every
    // path.
    return {"bonus", "bonus"};
}

} // namespace

// Built afresh on each call, in the order 4d6, 3d6, fixed array that Report.dice is read in.
std::vector<Method> diceMethods() {
    return {
        Method{"4d6, lowest die dropped", "4d6, lowest die dropped",
               tallySixRolls(fourDiceDropLowestCounts())},
        Method{"3d6", "3d6", tallySixRolls(threeDiceCounts())},
        Method{"fixed array 15, 14, 13, 12, 10, 8", "fixed array", tallyFixedArray()},
    };
}

Report makeReport(const SimulationSettings& settings, const ExactCount& exact,
                  const SimulationResult& played) {
    // Only the counts are compared. The strategy is taken from played, and the exact tally at the
    // same index is taken to belong to it.
    if (exact.strategies.size() != played.strategies.size()) {
        throw std::logic_error("the exact count and the tables played differ in strategies");
    }
    Report report;
    report.seed = settings.seed;
    report.codeDeals = settings.codeDeals;
    report.tables = played.tables;
    report.pileSets = exact.pileSets;
    for (std::size_t i = 0; i < played.strategies.size(); ++i) {
        const BonusStrategy strategy = played.strategies[i].strategy;
        auto [name, label] = cardPlacement(strategy);
        // For example, Highest gets the name "cards, each bonus card on the highest pile it fits".
        report.cards.push_back(CardMethod{strategy, "cards, " + name, "cards, " + label,
                                          exact.strategies[i], played.strategies[i].tally});
    }
    report.dice = diceMethods();
    report.positions = played.positions;
    report.pileSetsSeen = played.pileSets;
    return report;
}
