/*
 * Writes a report as Markdown in four sections, always in the same order: exact means by rank,
 * totals and shares, played tables beside the exact figures, and two shuffle fairness tests. Every
 * table is built as rows of strings; writeHeader adds the alignment rule under the names, and
 * writeRow prints the pipes. Card strategies and dice methods share the first two tables through
 * Line records that point into the report, so the report must outlive them. The played section
 * turns each exact and played pair into a difference counted in standard errors.
 */
#include "Markdown.h"

#include "ChiSquare.h"
#include "CodeText.h"
#include "Figures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using Row = std::vector<std::string>;

// Formats into a 64-character buffer with `decimals` digits after the point, so fixed(3.14159, 2)
// gives "3.14".
std::string fixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%.*f", decimals, value);
    return text.data();
}

// The "+" flag puts a sign on positive values too, so 2.04 with one decimal gives "+2.0", which
// keeps z-scores aligned in the table.
std::string signedFixed(double value, int decimals) {
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%+.*f", decimals, value);
    return text.data();
}

// Takes a share from 0 to 1, so 0.1234 gives "12.3 %".
std::string percent(double share, int decimals = 1) {
    return fixed(100 * share, decimals) + " %";
}

// 1234567 as "1,234,567".
std::string grouped(std::uint64_t number) {
    // A comma goes before digit i when the digits from i to the end come to a multiple of three,
    // so 1000 gives "1,000" and 999 gets no comma.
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

// Each cell is framed as " cell |" after a leading '|', so cells "a" and "b" give "| a | b |";
// nothing is escaped, so a cell holding '|' or a newline would break the table.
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
    // Every column gets "---:" to align right, then the first is turned into "---"; `names` must
    // not be empty, or front() has no element.
    Row rule(names.size(), "---:");
    rule.front() = "---";
    writeRow(out, rule);
}

// A row of the first two tables: a card strategy or a dice method.
struct Line {
    // The three pointers point into the Report that allLines was given and are only valid while it
    // lives.
    const std::string* name;
    const ValueTally* tally;
    const CardTally* cards; // none for dice
};

// Card strategies come first, then dice methods, and this sets the row order of the first two
// tables.
std::vector<Line> allLines(const Report& report) {
    std::vector<Line> lines;
    for (const CardMethod& method : report.cards) {
        // A card row shows the exact tally, never the played one, which is why the first two
        // tables are exact.
        lines.push_back(Line{&method.name, &method.exact.values, &method.exact});
    }
    for (const Method& method : report.dice) {
        lines.push_back(Line{&method.name, &method.tally, nullptr});
    }
    return lines;
}

void writeMeans(std::ostream& out, const Report& report) {
    out << "### Mean of each value, sorted from the lowest to the highest\n\n";
    // The rank columns line up with this header only when each tally holds six rank histograms,
    // one per column from "lowest" to "highest".
    writeHeader(out, {"method", "lowest", "2nd", "3rd", "4th", "5th", "highest", "total"});
    for (const Line& line : allLines(report)) {
        Row row{*line.name};
        for (const ValueHistogram& rank : line.tally->ranks) {
            row.push_back(fixed(meanOf(rank), 2));
        }
        row.push_back(fixed(meanOf(line.tally->totals), 2));
        writeRow(out, row);
    }
    out << '\n';
}

void writeShares(std::ostream& out, const Report& report) {
    out << "### Totals, spread and shares\n\n";
    writeHeader(out, {"method", "total: 5 %", "median", "95 %", "spread: mean", "largest",
                      "at least one 18", "no value below 8", "both bonus cards on one pile",
                      "refused clicks per table"});
    for (const Line& line : allLines(report)) {
        const ValueTally& tally = *line.tally;
        // A quantile of 1 returns the highest spread with weight, which fills the "largest"
        // column; a dice row has no CardTally, so its last two cells are "-".
        writeRow(out,
                 {*line.name, std::to_string(quantileOf(tally.totals, 0.05)),
                  std::to_string(quantileOf(tally.totals, 0.5)),
                  std::to_string(quantileOf(tally.totals, 0.95)), fixed(meanOf(tally.spreads), 2),
                  std::to_string(quantileOf(tally.spreads, 1)),
                  percent(shareOf(tally.withEighteen, tally.weight)),
                  percent(shareOf(tally.noneBelowLimit, tally.weight)),
                  line.cards ? percent(shareOf(line.cards->bothOnOnePile, tally.weight)) : "-",
                  line.cards ? fixed(meanOf(line.cards->refusals), 2) : "-"});
    }
    out << "\nTotals: 5 % of the sets come to the first figure or less, half to the median or "
           "less, 95 % to the third figure or less. The spread is the highest value minus the "
           "lowest. A refused click is a bonus card the limit of 18 sent back to be placed "
           "again.\n\n";
}

// One figure of a strategy, exact and as played: a mean over the tables, or a share of them.
struct Check {
    // The name of the figure, shown in the first column.
    std::string figure;
    double exact = 0;
    double played = 0;
    // Zero when the exact figure has no spread; writePlayed then compares the two values directly.
    double standardError = 0; // of the mean of the tables played, from the exact spread
    // Chooses percent formatting with two decimals over a plain number with four.
    bool share = false;
};

// The error is sqrt(variance / tables) from the exact histogram; a variance of 9 over 10000 tables
// gives 0.03.
template <std::size_t N>
Check meanCheck(std::string figure, const Histogram<N>& exact, const Histogram<N>& played,
                double tables) {
    return Check{std::move(figure), meanOf(exact), meanOf(played), standardErrorOf(exact, tables),
                 false};
}

// The binomial error sqrt(p(1 - p) / n) is taken from the exact share; p = 0.5 over 10000 tables
// gives 0.005. The played share is its count divided by `tables`.
Check shareCheck(std::string figure, std::uint64_t exact, std::uint64_t exactWeight,
                 std::uint64_t played, std::uint64_t tables) {
    const double share = shareOf(exact, exactWeight);
    return Check{std::move(figure), share, shareOf(played, tables),
                 shareStandardErrorOf(share, static_cast<double>(tables)), true};
}

// Builds the figures of one strategy in table order: a mean per rank, the mean total and spread,
// the three shares, and the mean refused clicks, all using the same table count.
std::vector<Check> checksOf(const CardMethod& method, std::uint64_t tables) {
    constexpr std::array<const char*, ValueCount> Ranks{"lowest", "2nd", "3rd",
                                                        "4th",    "5th", "highest"};
    const auto samples = static_cast<double>(tables);
    const ValueTally& exact = method.exact.values;
    const ValueTally& played = method.played.values;
    std::vector<Check> checks;
    for (std::size_t rank = 0; rank < ValueCount; ++rank) {
        checks.push_back(meanCheck(std::string("mean of the ") + Ranks[rank] + " value",
                                   exact.ranks[rank], played.ranks[rank], samples));
    }
    checks.push_back(meanCheck("mean total", exact.totals, played.totals, samples));
    checks.push_back(meanCheck("mean spread", exact.spreads, played.spreads, samples));
    checks.push_back(shareCheck("at least one 18", exact.withEighteen, exact.weight,
                                played.withEighteen, tables));
    checks.push_back(shareCheck("no value below 8", exact.noneBelowLimit, exact.weight,
                                played.noneBelowLimit, tables));
    checks.push_back(shareCheck("both bonus cards on one pile", method.exact.bothOnOnePile,
                                exact.weight, method.played.bothOnOnePile, tables));
    checks.push_back(meanCheck("refused clicks per table", method.exact.refusals,
                               method.played.refusals, samples));
    return checks;
}

void writePlayed(std::ostream& out, const Report& report) {
    // A report that came from deal codes names the code and name; otherwise the seed is named.
    if (report.codeDeals) {
        out << "### Deals from a code, played\n\n"
            << grouped(report.tables) << " tables, deals 1 to " << grouped(report.tables)
            << " of the code " << tidyWhiteSpace(report.codeDeals->code) << " and the name "
            << tidyWhiteSpace(report.codeDeals->name)
            << ", shuffled with the program's own shuffle and the coin of a deal from a code, "
               "and played with its engine, ";
    } else {
        out << "### The program's own shuffle, played\n\n"
            << grouped(report.tables) << " tables, seed " << report.seed
            << ", shuffled with the program's own shuffle and coin and played with its engine, ";
    }
    out << "beside the exact figures. The difference is counted in standard errors of the "
           "mean of "
        << grouped(report.tables)
        << " tables, taken from the exact spread of each figure: when the program deals and "
           "scores as the method says, about 19 differences in 20 lie between -2 and +2.\n\n";
    // Running figures across all strategies for the closing sentence: z-scores computed, how many
    // lie within two, and the one with the largest magnitude.
    std::size_t differences = 0;
    std::size_t withinTwo = 0;
    double largest = 0;
    for (const CardMethod& method : report.cards) {
        out << "#### " << method.name << "\n\n";
        writeHeader(out, {"figure", "exact", "played", "standard error", "difference"});
        for (const Check& check : checksOf(method, report.tables)) {
            const auto show = [&](double value) {
                return check.share ? percent(value, 2) : fixed(value, 4);
            };
            std::string difference;
            // A zero standard error means the exact figure is fixed, so no z is computed and it is
            // left out of the count of differences.
            if (check.standardError > 0) {
                // Exact 10.5, played 10.56 and an error of 0.03 give z = +2.0, which counts as
                // within two. `largest` keeps the sign of the z with the largest magnitude.
                const double z = (check.played - check.exact) / check.standardError;
                difference = signedFixed(z, 1);
                ++differences;
                withinTwo += std::abs(z) <= 2 ? 1 : 0;
                largest = std::abs(z) > std::abs(largest) ? z : largest;
            } else {
                // The figure is the same on every table: any difference is a fault.
                difference = check.played == check.exact ? "none: the same on every table"
                                                         : "differs, though fixed";
            }
            writeRow(out, {check.figure, show(check.exact), show(check.played),
                           show(check.standardError), difference});
        }
        out << '\n';
    }
    // The summary is only written when at least one z-score was computed.
    if (differences > 0) {
        out << withinTwo << " of the " << differences
            << " differences lie between -2 and +2 standard errors; the largest is "
            << signedFixed(largest, 1) << ".\n\n";
    }
}

// The p-value, and a warning when it fails the shuffle.
std::string pText(const FairnessTest& test) {
    // Below 0.0005, three decimals would print "0.000", so the text says "p < 0.001" instead.
    std::string text = test.pValue < 0.0005 ? "p < 0.001" : "p = " + fixed(test.pValue, 3);
    if (test.fails()) {
        text += ": **the shuffle fails this test**";
    }
    return text;
}

void writeFairness(std::ostream& out, const Report& report) {
    // Both tests are computed before any output, because the warning about too few tables below
    // needs both of them.
    const FairnessTest positions = shuffleFairness(report.positions, report.tables);
    const FairnessTest piles = pileSetFairness(report.pileSetsSeen, dealtPileSets(), report.tables);
    const auto cards = cardsOfEachValue();
    out << "### Shuffle fairness\n\n"
        << "Two tests of the " << grouped(report.tables)
        << " decks shuffled above: where each card value lay, and which piles they dealt.\n\n";
    // When either test lacks enough expected counts, the warning quotes the positions test's
    // smallest expected count, whichever of the two tests fell short.
    if (!positions.enough() || !piles.enough()) {
        out << "**Too few tables for these tests to mean much:** a cell of a test should be "
               "expected at least 5 times, and with "
            << grouped(report.tables) << " tables a card the deck holds once is expected only "
            << fixed(positions.leastExpected, 1) << " times at each position.\n\n";
    }
    out << "How often each card value lay at each of the 18 deck positions. A uniform shuffle "
           "puts a value with m cards at every position in m/18 of the tables.\n\n";
    writeHeader(out, {"card", "cards in the deck", "expected share", "lowest share seen",
                      "highest share seen"});
    for (std::size_t value = 0; value < report.positions.size(); ++value) {
        const auto& counts = report.positions[value];
        const auto [fewest, most] = std::minmax_element(counts.begin(), counts.end());
        // Clamped to at least 1, so a report with no tables does not divide by zero in shareOf.
        const std::uint64_t tables = std::max<std::uint64_t>(1, report.tables);
        // The index is the card value minus one; the value equal to WildCard is printed as "wild".
        writeRow(out, {value + 1 == WildCard ? std::string("wild") : std::to_string(value + 1),
                       std::to_string(cards[value]),
                       percent(static_cast<double>(cards[value]) / DeckSize, 2),
                       percent(shareOf(*fewest, tables), 2), percent(shareOf(*most, tables), 2)});
    }
    out << "\nChi-square over the 7 x 18 counts: " << fixed(positions.statistic, 1) << " with "
        << fixed(positions.degrees, 0) << " degrees of freedom, " << pText(positions)
        << ". Pearson's sum is scaled by 17/18: each deck holds every card exactly once, so the "
           "counts of one table hang together and the unscaled sum runs 18/17 times too "
           "high.\n\n";
    out << "Which six piles each deck dealt, pile order and the order within a pile aside, "
           "against the exact count of the "
        << grouped(report.pileSets) << " sets of piles the cards can fall into: ";
    // Fewer than two cells leave the pile-set test without a statistic, so none is printed.
    if (piles.cells < 2) {
        out << "too few tables for this test, which needs at least two cells of 5 expected "
               "tables.\n\n";
    } else {
        out << "chi-square " << fixed(piles.statistic, 1) << " with " << fixed(piles.degrees, 0)
            << " degrees of freedom over " << grouped(piles.cells)
            << " cells (each set expected at least 5 times a cell of its own, the rarer ones "
               "gathered into cells of at least 5), "
            << pText(piles) << ".\n\n";
    }
    out << "A p-value of " << fixed(FailingP, 3)
        << " or more means the counts are what a fair shuffle gives; a fair shuffle falls "
           "below it once in 1000 runs. The "
           "first test finds cards that keep to some places in the deck; the second also finds "
           "a deck that keeps part of its order, such as one that is only cut. Neither proves "
           "the shuffle perfect: they find faults large enough to show in this many "
           "tables.\n";
}

} // namespace

// The sections are written in a fixed order, and the opening text names the exact count of pile
// sets that the later tables rely on.
void writeMarkdown(std::ostream& out, const Report& report) {
    out << "## Cards against dice\n\n"
        << "Every figure in the first two tables is exact. For the cards, the tool went "
           "through all "
        << grouped(report.pileSets)
        << " different ways the 18 cards can fall into six piles, counted each as often as a "
           "fair shuffle deals it, and placed the bonus cards on each with the program's own "
           "rules; for the dice, it went through every roll.\n\n";
    writeMeans(out, report);
    writeShares(out, report);
    writePlayed(out, report);
    writeFairness(out, report);
}
