#include "Markdown.h"

#include "ChiSquare.h"
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

std::string percent(double share, int decimals = 1) {
    return fixed(100 * share, decimals) + " %";
}

// 1234567 as "1,234,567".
std::string grouped(std::uint64_t number) {
    const std::string digits = std::to_string(number);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text.push_back(',');
        }
        text.push_back(digits[i]);
    }
    return text;
}

// A mean, with the half-width of its 95 % interval when it was sampled: both to the decimal of
// the interval's first digit, at least two and at most four decimals.
template <std::size_t N> std::string meanText(const Method& method, const Histogram<N>& counts) {
    if (method.exact) {
        return fixed(meanOf(counts), 2);
    }
    const double halfWidth = halfWidth95Of(counts, static_cast<double>(method.tally.weight));
    const int firstDigit = halfWidth > 0 ? static_cast<int>(-std::floor(std::log10(halfWidth))) : 4;
    const int decimals = std::clamp(firstDigit, 2, 4);
    return fixed(meanOf(counts), decimals) + " ± " + fixed(halfWidth, decimals);
}

void writeRow(std::ostream& out, const Row& cells) {
    out << '|';
    for (const std::string& cell : cells) {
        out << ' ' << cell << " |";
    }
    out << '\n';
}

// The header, then a rule that sets the first column left and the others right.
void writeHeader(std::ostream& out, const Row& names) {
    writeRow(out, names);
    Row rule(names.size(), "---:");
    rule.front() = "---";
    writeRow(out, rule);
}

std::vector<const Method*> allMethods(const Report& report) {
    std::vector<const Method*> methods;
    for (const Method& method : report.cards) {
        methods.push_back(&method);
    }
    for (const Method& method : report.dice) {
        methods.push_back(&method);
    }
    return methods;
}

void writeMeans(std::ostream& out, const Report& report) {
    out << "### Mean of each value, sorted from the lowest to the highest\n\n";
    writeHeader(out, {"method", "lowest", "2nd", "3rd", "4th", "5th", "highest", "total"});
    for (const Method* method : allMethods(report)) {
        Row row{method->name};
        for (const ValueHistogram& rank : method->tally.ranks) {
            row.push_back(meanText(*method, rank));
        }
        row.push_back(meanText(*method, method->tally.totals));
        writeRow(out, row);
    }
    out << '\n';
}

void writeShares(std::ostream& out, const Report& report) {
    out << "### Totals, spread and shares\n\n";
    writeHeader(out, {"method", "total: 5 %", "median", "95 %", "spread: mean", "largest",
                      "at least one 18", "no value below 8", "refused clicks per table"});
    for (const Method* method : allMethods(report)) {
        const ValueTally& tally = method->tally;
        writeRow(out,
                 {method->name, std::to_string(quantileOf(tally.totals, 0.05)),
                  std::to_string(quantileOf(tally.totals, 0.5)),
                  std::to_string(quantileOf(tally.totals, 0.95)), fixed(meanOf(tally.spreads), 2),
                  std::to_string(quantileOf(tally.spreads, 1)),
                  percent(shareOf(tally.withEighteen, tally.weight)),
                  percent(shareOf(tally.noneBelowLimit, tally.weight)),
                  method->refusedPerTable ? fixed(*method->refusedPerTable, 2) : "-"});
    }
    out << "\nTotals: 5 % of the sets come to the first figure or less, half to the median or "
           "less, 95 % to the third figure or less. The spread is the highest value minus the "
           "lowest. A refused click is a bonus card the limit of 18 sent back to be placed "
           "again.\n\n";
}

void writeFairness(std::ostream& out, const Report& report) {
    const FairnessTest test = shuffleFairness(report.positions, report.tables);
    const auto cards = cardsOfEachValue();
    out << "### Shuffle fairness\n\n"
        << "How often each card value lay at each of the 18 deck positions after the shuffle, "
           "over all "
        << grouped(report.tables)
        << " tables. A uniform shuffle puts a value with m cards at every position in m/18 of "
           "the tables.\n\n";
    writeHeader(out, {"card", "cards in the deck", "expected share", "lowest share seen",
                      "highest share seen"});
    for (std::size_t value = 0; value < report.positions.size(); ++value) {
        const auto& counts = report.positions[value];
        const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
        writeRow(out, {value + 1 == WildCard ? std::string("wild") : std::to_string(value + 1),
                       std::to_string(cards[value]),
                       percent(static_cast<double>(cards[value]) / DeckSize, 2),
                       percent(shareOf(*fewest, report.tables), 2),
                       percent(shareOf(*most, report.tables), 2)});
    }
    out << "\nChi-square over the 7 x 18 counts: " << fixed(test.statistic, 1) << " with "
        << fixed(test.degrees, 0) << " degrees of freedom, p = " << fixed(test.pValue, 3)
        << ". A p-value that is not tiny means the counts are what a fair shuffle gives.\n";
}

} // namespace

void writeMarkdown(std::ostream& out, const Report& report) {
    out << "## Cards against dice\n\n"
        << grouped(report.tables) << " tables, seed " << report.seed
        << ". Card figures are means over the tables played, with the half-width of their "
           "95 % interval; dice figures are exact.\n\n";
    writeMeans(out, report);
    writeShares(out, report);
    writeFairness(out, report);
}
