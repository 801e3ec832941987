#pragma once

#include <span>
#include <string>

// quendelhof-check's exit statuses. The verdicts take 0 to 2; a call the program cannot follow
// takes sysexits' EX_USAGE, far from them, so that a script never reads it as a verdict.
inline constexpr int ExitHolds = 0;
inline constexpr int ExitDoesNotHold = 1;
inline constexpr int ExitUnreadable = 2;
inline constexpr int ExitUsage = 64;
inline constexpr int ExitCannotWrite = 74; // sysexits' EX_IOERR

struct CommandOutcome {
    int status = ExitHolds;
    std::string out; // for standard output
    std::string err; // for standard error
};

// What quendelhof-check does with the arguments after its name, without writing anything.
CommandOutcome runCheckCommand(std::span<const std::string> arguments);
