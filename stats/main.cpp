// quendelhof-stats: counts what the card method gives, exactly, plays many tables with the
// engine to check the count, and writes both beside the usual dice methods, as Markdown and
// as a picture.
#include "Chart.h"
#include "ExactCount.h"
#include "Markdown.h"
#include "Options.h"
#include "Report.h"
#include "Simulation.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

// A bad call exits with 2, apart from the 1 of a failed run, so that a caller can tell the two
// cases apart.
constexpr int ExitBadOptions = 2;
constexpr int ExitFailure = 1;

// Gives the clock's tick count since its epoch. It is used only when no seed is given.
std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

// hardware_concurrency may report 0, so at least one thread is always asked for.
unsigned coreCount() {
    return std::max(1U, std::thread::hardware_concurrency());
}

// The folder that /dev/null lies in holds devices, not files.
bool amongDevices(const std::filesystem::path& folder) {
    // Compares device numbers: a folder on the same device as /dev/null counts as holding devices.
    // If either stat fails, the answer is false.
    struct stat devices {};
    struct stat place {};
    return stat("/dev/null", &devices) == 0 && stat(folder.c_str(), &place) == 0 &&
           devices.st_dev == place.st_dev;
}

// Why `path` cannot take the output, or nothing when it can. Asked before the run, so that a
// long run does not end in a file it cannot write: an existing file is opened for writing (and
// left as it is), a new one is created and removed again.
std::optional<std::string> whyUnwritable(const std::string& path) {
    namespace fs = std::filesystem;
    // The error code is held only so that status does not throw. A path that cannot be examined
    // then goes on as a path that does not exist.
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (fs::is_directory(status)) {
        return "it is a folder";
    }
    if (fs::exists(status)) {
        if (fs::is_fifo(status)) {
            return std::nullopt; // opening it would wait for a reader
        }
        // There is no O_TRUNC, so an existing file keeps its contents. O_NOCTTY keeps a terminal
        // from becoming the controlling terminal.
        const int file = open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (file < 0) {
            return std::strerror(errno);
        }
        close(file);
        return std::nullopt;
    }
    // A bare file name has an empty parent, which stands for the current folder.
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    if (!fs::is_directory(folder, error)) {
        return "there is no folder " + folder.string();
    }
    if (amongDevices(folder)) {
        return folder.string() + " holds devices, and no new file is made there";
    }
    // With O_EXCL the probe fails rather than opening a file that already exists, so the unlink
    // below removes only a file that this call created.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
    if (file < 0) {
        return std::strerror(errno);
    }
    close(file);
    unlink(path.c_str());
    return std::nullopt;
}

// weakly_canonical resolves the part of each path that exists, so "./report.md" and "report.md"
// compare equal even before the file is made.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::weakly_canonical(a, error) ==
           std::filesystem::weakly_canonical(b, error);
}

// The empty function turns progress off when standard error is not a terminal. The carriage return
// rewrites the same line on each call.
ProgressReport progressOnTerminal(std::uint64_t tables) {
    if (isatty(STDERR_FILENO) == 0) {
        return {};
    }
    return [tables](std::uint64_t played) {
        std::fprintf(stderr, "\rquendelhof-stats: %llu of %llu tables",
                     static_cast<unsigned long long>(played),
                     static_cast<unsigned long long>(tables));
    };
}

// close flushes the stream, so the failbit covers errors while writing and closing, not only while
// opening.
bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return !file.fail();
}

// Writes to standard output and says whether all of it arrived.
bool writeOut(const std::string& text) {
    // The flush makes a failed write show in the stream state now, rather than at exit when it
    // could no longer be reported.
    std::cout << text << std::flush;
    return static_cast<bool>(std::cout);
}

// Adds the reason after a colon only when one is given, and returns the failure status for the
// caller to pass on.
int cannotWrite(const std::string& what, const std::string& why = {}) {
    std::cerr << "quendelhof-stats: cannot write " << what << (why.empty() ? "" : ": ") << why
              << '\n';
    return ExitFailure;
}

// Says nothing when every thread asked for has started. Otherwise it tells how many started, or
// that the main thread played alone.
void tellAboutThreads(const SimulationResult& result) {
    if (result.threadsStarted == result.threadsAsked) {
        return;
    }
    std::cerr << "quendelhof-stats: ";
    if (result.threadsStarted == 0) {
        std::cerr << "could not start a thread";
    } else {
        std::cerr << "started " << result.threadsStarted << " of " << result.threadsAsked
                  << " threads";
    }
    std::cerr << " (" << result.threadProblem << "); "
              << (result.threadsStarted == 0 ? "played on the main thread" : "played on those")
              << ", with the same figures\n";
}

int run(const Options& options) {
    // StandardOutput is the markdown path value that sends the report to standard output instead
    // of a file.
    const bool toStandardOutput = options.markdownPath == StandardOutput;
    // Both destinations are probed before the long run. An empty plot path means no picture is
    // made.
    for (const std::string& path : {options.markdownPath, options.plotPath}) {
        if (path.empty() || path == StandardOutput) {
            continue;
        }
        if (const auto why = whyUnwritable(path)) {
            return cannotWrite(path, *why);
        }
    }
    // If the report and the picture went to one file, the picture, written last, would replace the
    // report.
    if (!toStandardOutput && !options.plotPath.empty() &&
        sameFile(options.markdownPath, options.plotPath)) {
        return cannotWrite(options.plotPath, "the report is to go there as well");
    }

    SimulationSettings settings;
    settings.tables = options.tables;
    // Deals from a code need no seed: the code, the name and the deal number make each table.
    settings.seed = options.code ? 0 : options.seed.value_or(clockSeed());
    // Without a thread count, one thread is asked for per core.
    settings.threads = options.threads.value_or(coreCount());
    settings.strategies = options.strategies;
    // A deal from a code needs both the code and the name. A seed taken from the clock is printed
    // so that the run can be repeated with it.
    if (options.code && options.name) {
        settings.codeDeals = CodeDeals{*options.code, *options.name};
    } else if (!options.seed) {
        std::cerr << "quendelhof-stats: seed " << settings.seed << '\n';
    }

    // The exact count is made before the simulation, and both go into one report.
    const ExactCount exact = countExactly(settings.strategies, dealtPileSets());
    const ProgressReport progress = progressOnTerminal(settings.tables);
    const SimulationResult result = simulate(settings, progress);
    // Shows the final count of tables played, then a newline to end the rewritten progress line.
    if (progress) {
        progress(result.tables);
        std::cerr << '\n';
    }
    tellAboutThreads(result);

    const Report report = makeReport(settings, exact, result);
    // The whole report is built in memory first, so that one write decides whether it all arrived.
    std::ostringstream markdown;
    writeMarkdown(markdown, report);
    if (toStandardOutput) {
        if (!writeOut(markdown.str())) {
            return cannotWrite("the report to standard output");
        }
    } else if (!writeFile(options.markdownPath, markdown.str())) {
        return cannotWrite(options.markdownPath);
    }
    // The picture is drawn only after the report has been written.
    if (!options.plotPath.empty()) {
        renderPlot(report, options.plotPath);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Skips the program name. Using min(argc, 1) keeps the range valid when argc is 0.
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << "quendelhof-stats: " << error->message << "\n"
                  << "Try 'quendelhof-stats --help' for more information.\n";
        return ExitBadOptions;
    }
    const auto& options = std::get<Options>(parsed);
    // Help and version are answered before any path is probed or any table is played.
    if (options.help || options.version) {
        if (!writeOut(options.help ? usageText() : versionText())) {
            return cannotWrite(options.help ? "the help to standard output"
                                            : "the version to standard output");
        }
        return 0;
    }
    // Any exception from the run ends the program with status 1 and its message on standard error.
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "quendelhof-stats: " << error.what() << '\n';
        return ExitFailure;
    }
}
