#pragma once

#include "Report.h"

#include <stdexcept>
#include <string>

struct PlotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Draws, for each of the six sorted values, the share of each value for every card strategy
// (counted exactly) beside 4d6's, and the totals of the six values beside 4d6 and 3d6, into a
// PNG file of 1200 pixels' width, two panels a row, which reads at the README's 880. Renders off
// screen; throws PlotError when the file cannot be written.
void renderPlot(const Report& report, const std::string& path);
