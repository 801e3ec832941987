// quendelhof-stats: plays many card tables with the engine and writes what the method gives,
// beside the usual dice methods, as Markdown and as a picture.
#include "Chart.h"
#include "Markdown.h"
#include "Options.h"
#include "Report.h"
#include "Simulation.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

namespace {

constexpr int ExitBadOptions = 2;
constexpr int ExitFailure = 1;

std::uint64_t clockSeed() {
    return static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

unsigned coreCount() {
    return std::max(1U, std::thread::hardware_concurrency());
}

// Fails before a long run rather than after it: the folder must exist and take new files.
bool canWriteInto(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (folder.empty()) {
        folder = ".";
    }
    return std::filesystem::is_directory(folder) && access(folder.c_str(), W_OK) == 0 &&
           !std::filesystem::is_directory(path);
}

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

bool writeFile(const std::string& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return !file.fail();
}

int run(const Options& options) {
    for (const std::string& path : {options.markdownPath, options.plotPath}) {
        if (!path.empty() && !canWriteInto(path)) {
            std::cerr << "quendelhof-stats: cannot write " << path << '\n';
            return ExitFailure;
        }
    }
    SimulationSettings settings;
    settings.tables = options.tables;
    settings.seed = options.seed.value_or(clockSeed());
    settings.threads = options.threads.value_or(coreCount());
    settings.strategies = options.strategies;
    if (!options.seed) {
        std::cerr << "quendelhof-stats: seed " << settings.seed << '\n';
    }

    const ProgressReport progress = progressOnTerminal(settings.tables);
    const SimulationResult result = simulate(settings, progress);
    if (progress) {
        progress(result.tables);
        std::cerr << '\n';
    }

    const Report report = makeReport(settings, result);
    std::ostringstream markdown;
    writeMarkdown(markdown, report);
    if (options.markdownPath.empty()) {
        std::cout << markdown.str() << std::flush;
    } else if (!writeFile(options.markdownPath, markdown.str())) {
        std::cerr << "quendelhof-stats: cannot write " << options.markdownPath << '\n';
        return ExitFailure;
    }
    if (!options.plotPath.empty()) {
        renderPlot(report, options.plotPath);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    const auto parsed = parseOptions(arguments);
    if (const auto* error = std::get_if<OptionError>(&parsed)) {
        std::cerr << "quendelhof-stats: " << error->message << "\n"
                  << "Try 'quendelhof-stats --help' for more information.\n";
        return ExitBadOptions;
    }
    const auto& options = std::get<Options>(parsed);
    if (options.help) {
        std::cout << usageText();
        return 0;
    }
    try {
        return run(options);
    } catch (const std::exception& error) {
        std::cerr << "quendelhof-stats: " << error.what() << '\n';
        return ExitFailure;
    }
}
