// quendelhof-check: tells whether a check line holds, by dealing its table again from its code,
// name and deal number; or prints a table of a code and a name.
#include "CheckCommand.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const CommandOutcome outcome = runCheckCommand(arguments);
    std::cerr << outcome.err << std::flush;
    std::cout << outcome.out << std::flush;
    if (!std::cout) {
        std::cerr << "quendelhof-check: cannot write to standard output\n";
        return ExitCannotWrite;
    }
    return outcome.status;
}
