#pragma once

#include "CardTable.h"

#include <array>
#include <cstdint>

// The six values the table gives, from the smallest to the largest, as the text box lists
// them. Scored from the cards, so it is right even while Sums lags behind (see ScorePiles).
std::array<std::uint16_t, PileCount> sortedValues(const CardTable& table);
