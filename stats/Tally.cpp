/*
 * Folds sets of six sorted values into a ValueTally, and merges two tallies so that parts counted
 * apart can be added up. addValues expects the sorted order, because it reads the lowest value
 * from front() and the highest from back(). operator+= adds every count field by field.
 */
#include "Tally.h"

#include <numeric>

void addValues(ValueTally& tally, const SixValues& sorted, std::uint64_t weight) {
    tally.weight += weight;
    for (std::size_t rank = 0; rank < ValueCount; ++rank) {
        // Rank 0 holds the lowest value, since the input is sorted. For example, {3, 8, 10, 12,
        // 15, 18} with weight 2 adds 2 to ranks[0][3] and to ranks[5][18].
        tally.ranks[rank][sorted[rank]] += weight;
    }
    tally.totals[std::accumulate(sorted.begin(), sorted.end(), std::size_t{0})] += weight;
    // The spread of that example is 18 - 3 = 15.
    tally.spreads[sorted.back() - sorted.front()] += weight;
    if (sorted.back() == HighestValue) {
        tally.withEighteen += weight;
    }
    if (sorted.front() >= LowValueLimit) {
        tally.noneBelowLimit += weight;
    }
}

namespace {

template <std::size_t N> void addCounts(Histogram<N>& counts, const Histogram<N>& other) {
    for (std::size_t i = 0; i < N; ++i) {
        counts[i] += other[i];
    }
}

} // namespace

ValueTally& operator+=(ValueTally& tally, const ValueTally& other) {
    tally.weight += other.weight;
    for (std::size_t rank = 0; rank < ValueCount; ++rank) {
        addCounts(tally.ranks[rank], other.ranks[rank]);
    }
    addCounts(tally.totals, other.totals);
    addCounts(tally.spreads, other.spreads);
    tally.withEighteen += other.withEighteen;
    tally.noneBelowLimit += other.noneBelowLimit;
    return tally;
}
