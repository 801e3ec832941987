#pragma once

#include "Tally.h"

#include <cmath>
#include <cstddef>

// Summaries of a histogram whose index is the value counted. Weights reach 18! (every shuffle
// of the cards) and 1296^6 (every roll of six values of 4d6), both below 2^63; the sums of
// values times weights are taken in 128-bit integers, so they are exact, and divided in long
// double, whose 64-bit mantissa keeps every weight exact.

__extension__ typedef unsigned __int128 WideCount;

template <std::size_t N> WideCount wideWeightOf(const Histogram<N>& counts) {
    WideCount weight = 0;
    for (const std::uint64_t count : counts) {
        weight += count;
    }
    return weight;
}

template <std::size_t N> double weightOf(const Histogram<N>& counts) {
    return static_cast<double>(static_cast<long double>(wideWeightOf(counts)));
}

template <std::size_t N> long double preciseMeanOf(const Histogram<N>& counts) {
    WideCount sum = 0;
    for (std::size_t value = 0; value < N; ++value) {
        sum += static_cast<WideCount>(value) * counts[value];
    }
    return static_cast<long double>(sum) / static_cast<long double>(wideWeightOf(counts));
}

template <std::size_t N> double meanOf(const Histogram<N>& counts) {
    return static_cast<double>(preciseMeanOf(counts));
}

// The variance of one draw from the histogram (the weight as the whole population).
template <std::size_t N> double varianceOf(const Histogram<N>& counts) {
    const long double mean = preciseMeanOf(counts);
    long double sum = 0;
    for (std::size_t value = 0; value < N; ++value) {
        const long double deviation = static_cast<long double>(value) - mean;
        sum += deviation * deviation * static_cast<long double>(counts[value]);
    }
    return static_cast<double>(sum / static_cast<long double>(wideWeightOf(counts)));
}

// The standard error of the mean of `samples` independent draws from the histogram.
template <std::size_t N> double standardErrorOf(const Histogram<N>& counts, double samples) {
    return std::sqrt(varianceOf(counts) / samples);
}

// The smallest value that at least the share `fraction` of the weight lies at or below.
template <std::size_t N> std::size_t quantileOf(const Histogram<N>& counts, double fraction) {
    const long double needed = fraction * static_cast<long double>(wideWeightOf(counts));
    WideCount below = 0;
    for (std::size_t value = 0; value < N; ++value) {
        below += counts[value];
        if (static_cast<long double>(below) >= needed && counts[value] > 0) {
            return value;
        }
    }
    return N - 1;
}

inline double shareOf(std::uint64_t count, std::uint64_t weight) {
    return static_cast<double>(static_cast<long double>(count) / static_cast<long double>(weight));
}

// The standard error of a share `share` seen in `samples` independent draws.
inline double shareStandardErrorOf(double share, double samples) {
    return std::sqrt(share * (1 - share) / samples);
}
