#pragma once

#include "Tally.h"

#include <cmath>
#include <cstddef>

// Summaries of a histogram whose index is the value counted. Weights may reach 2^62 (six
// values of 4d6 have 1296^6 equally likely rolls), so sums are taken in double.

template <std::size_t N> double weightOf(const Histogram<N>& counts) {
    double weight = 0;
    for (const std::uint64_t count : counts) {
        weight += static_cast<double>(count);
    }
    return weight;
}

template <std::size_t N> double meanOf(const Histogram<N>& counts) {
    double sum = 0;
    for (std::size_t value = 0; value < N; ++value) {
        sum += static_cast<double>(value) * static_cast<double>(counts[value]);
    }
    return sum / weightOf(counts);
}

template <std::size_t N> double varianceOf(const Histogram<N>& counts) {
    const double mean = meanOf(counts);
    double sum = 0;
    for (std::size_t value = 0; value < N; ++value) {
        const double deviation = static_cast<double>(value) - mean;
        sum += deviation * deviation * static_cast<double>(counts[value]);
    }
    return sum / weightOf(counts);
}

// Half the width of the 95 % interval of the mean of `samples` independent draws.
template <std::size_t N> double halfWidth95Of(const Histogram<N>& counts, double samples) {
    constexpr double NormalQuantile975 = 1.959963984540054;
    return NormalQuantile975 * std::sqrt(varianceOf(counts) / samples);
}

// The smallest value that at least the share `fraction` of the weight lies at or below.
template <std::size_t N> std::size_t quantileOf(const Histogram<N>& counts, double fraction) {
    const double needed = fraction * weightOf(counts);
    double below = 0;
    for (std::size_t value = 0; value < N; ++value) {
        below += static_cast<double>(counts[value]);
        if (below >= needed && counts[value] > 0) {
            return value;
        }
    }
    return N - 1;
}

inline double shareOf(std::uint64_t count, std::uint64_t weight) {
    return static_cast<double>(count) / static_cast<double>(weight);
}
