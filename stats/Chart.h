#pragma once

#include "Report.h"

#include <stdexcept>
#include <string>

struct PlotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Draws, for each of the six sorted values, the share of each value for every card strategy
// beside 4d6's, and the totals of the six values, into a PNG file. Renders off screen; throws
// PlotError when the file cannot be written.
void renderPlot(const Report& report, const std::string& path);
