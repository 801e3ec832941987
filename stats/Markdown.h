#pragma once

#include "Report.h"

#include <ostream>

// The report as Markdown: the means of the sorted values, the totals, spreads and shares, and
// the shuffle's fairness, each as one table with a line on how to read it.
void writeMarkdown(std::ostream& out, const Report& report);
