#pragma once

#include "Tally.h"

// The usual dice methods, counted exactly: every equally likely roll of the dice is enumerated
// once, so the tallies hold whole counts out of 6^4 (4d6) or 6^3 (3d6) per value and out of
// their sixth powers for a set of six.

// How many of the 1296 rolls of four dice give each value when the lowest die is dropped.
ValueHistogram fourDiceDropLowestCounts();

// How many of the 216 rolls of three dice give each sum.
ValueHistogram threeDiceCounts();

// Every multiset of six values, weighted by how many of the ordered rolls give it.
ValueTally tallySixRolls(const ValueHistogram& singleValueCounts);

// The fixed array 15, 14, 13, 12, 10, 8: one set, always the same.
ValueTally tallyFixedArray();
