/*
 * Turns the arguments of quendelhof-check into an outcome of exit status, output text and error
 * text, and prints nothing itself. runCheckCommand picks the mode from the first argument: help or
 * version, --deal with a code, a name and a deal number, or a single check line, which may follow
 * "--". check hands the line to verdictOnCheckLine and maps the verdict's kind to an exit status,
 * while deal validates its three operands before dealing. Every wrong call goes through
 * usageError, which leaves the output empty and returns ExitUsage.
 */
#include "CheckCommand.h"

#include "CodeDeal.h"
#include "CodeText.h"
#include "DealNumber.h"
#include "PileLines.h"
#include "Verdict.h"

#include <string_view>

namespace {

constexpr std::string_view Program = "quendelhof-check";

std::string usageText() {
    return R"(Usage: quendelhof-check 'LINE'
       quendelhof-check --deal CODE NAME N
Check a Quendelhof check line: deal its table again from its code, name and
deal number, place the 2 and then the 1 on the piles it names, and compare the
values. Prints the verdict and the six piles.

  --deal CODE NAME N  print table N of that code and name, one pile a line
  -h, --help          show this help and exit
  --version           show the version and exit

Put the line in single quotes, so that the shell hands it over as one argument.

Exit status: 0 if the line holds, 1 if it does not, 2 if it cannot be read;
64 if the program was called wrongly, 74 if standard output cannot be written.
)";
}

CommandOutcome usageError(const std::string& message) {
    return {ExitUsage, "",
            std::string(Program) + ": " + message + "\nTry 'quendelhof-check --help' for more " +
                "information.\n"};
}

// The piles are added only when the verdict carries a table, so an unreadable line may print just
// its headline and finding.
CommandOutcome check(std::string_view line) {
    const Verdict verdict = verdictOnCheckLine(line);
    std::string out = verdict.headline + "\n" + verdict.finding + "\n";
    if (verdict.table) {
        out += scoredPileLines(*verdict.table);
    }
    switch (verdict.kind) {
    case VerdictKind::Holds:
        return {ExitHolds, out, ""};
    case VerdictKind::DoesNotHold:
        return {ExitDoesNotHold, out, ""};
    case VerdictKind::Unreadable:
        break;
    }
    // Reached for Unreadable and for any value outside the three kinds the switch names.
    return {ExitUnreadable, out, ""};
}

CommandOutcome deal(const std::string& code, const std::string& name, const std::string& number) {
    // Code, name and number are checked in that order and only the first refusal is reported, so a
    // bad code hides a bad number.
    if (const auto refusal = refusalOfCodeText(code, CodeTextRole::Code)) {
        return usageError(*refusal);
    }
    if (const auto refusal = refusalOfCodeText(name, CodeTextRole::Name)) {
        return usageError(*refusal);
    }
    const auto deal = readDealNumber(number);
    if (!deal) {
        return usageError("invalid deal number '" + number + "': a whole number from 1 to " +
                          std::to_string(LastDealNumber));
    }
    // A dealt table counts as success and exits with ExitHolds.
    return {ExitHolds, dealtPileLines(dealFromCode(code, name, *deal)), ""};
}

} // namespace

CommandOutcome runCheckCommand(std::span<const std::string> arguments) {
    if (arguments.empty()) {
        return usageError("no check line given");
    }
    const std::string& first = arguments.front();
    const auto operands = arguments.subspan(1);
    if (first == "-h" || first == "--help" || first == "--version") {
        // Help and version take no operands: "--help x" is refused, not ignored.
        if (!operands.empty()) {
            return usageError("option '" + first + "' takes no arguments");
        }
        return {ExitHolds,
                first == "--version" ? std::string(Program) + " " + QUENDELHOF_VERSION + "\n"
                                     : usageText(),
                ""};
    }
    if (first == "--deal") {
        if (operands.size() != 3) {
            return usageError("--deal needs a code, a name and a deal number");
        }
        return deal(operands[0], operands[1], operands[2]);
    }
    // After "--" the line may begin with a dash.
    const bool marked = first == "--";
    // "--deal" has already been matched above, so only other words that begin with a dash count as
    // unknown options here.
    if (!marked && first.starts_with("-")) {
        return usageError("unknown option '" + first + "'");
    }
    const auto lines = marked ? operands : arguments;
    // An unquoted line splits into several arguments. "--" on its own leaves none, and the message
    // then reports 0 arguments given.
    if (lines.size() != 1) {
        return usageError("one check line expected, " + std::to_string(lines.size()) +
                          " arguments given; put the line in single quotes");
    }
    return check(lines.front());
}
