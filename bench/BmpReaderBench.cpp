// The bitmap reader on hostile files, beside a card of the program's own size: the time each
// read takes until it succeeds or fails, and how far it raises the peak resident memory of a
// fresh process that does nothing else (peak_rss_growth_KiB).
#include "BmpBuilder.h"
#include "BmpLimits.h"
#include "BmpReader.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr std::int32_t CardWidth = 71;
constexpr std::int32_t CardHeight = 100;
constexpr std::int32_t HugeSide = 4096;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A 24-bit card of 71 x 100, all black.
std::vector<std::uint8_t> card() {
    bmptest::BmpFields fields;
    fields.width = CardWidth;
    fields.height = CardHeight;
    fields.bitsPerPixel = 24;
    fields.pixels.assign(std::size_t(CardWidth * 3 + 3) / 4 * 4 * std::size_t(CardHeight), 0);
    return bmptest::buildBmp(fields);
}

// 58 bytes: headers and a palette of one colour for 4096 x 4096 run-length pixels, and no runs.
std::vector<std::uint8_t> runLengthWithoutRuns() {
    return bmptest::buildBmp(bmptest::with(bmptest::rle8(), [](bmptest::BmpFields& f) {
        f.width = f.height = HugeSide;
        f.palette = {0};
        f.colorsUsed = 1;
        f.pixels.clear();
    }));
}

// As large as a file the reader takes at all, but no bitmap: a GIF signature and then zeros
// (a sparse file, so that it costs no disk).
void writeLargeNonBitmap(const fs::path& path) {
    writeFile(path, {'G', 'I', 'F', '8', '9', 'a'});
    fs::resize_file(path, bmp::limits::MaxFileBytes);
}

// The hostile files and the card, in a folder of their own for the life of the program.
class BenchFiles {
public:
    BenchFiles() {
        std::string pattern = (fs::temp_directory_path() / "bmp-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        folder_ = pattern;
        writeFile(path("Card"), card());
        writeFile(path("RunLengthWithoutRuns"), runLengthWithoutRuns());
        writeLargeNonBitmap(path("LargeNonBitmap"));
    }
    ~BenchFiles() { fs::remove_all(folder_); }
    BenchFiles(const BenchFiles&) = delete;
    BenchFiles& operator=(const BenchFiles&) = delete;

    const fs::path& folder() const { return folder_; }
    std::string path(const std::string& name) const { return (folder_ / (name + ".bmp")).string(); }

private:
    fs::path folder_;
};

// Reads the file; a failure is an outcome like any other here.
void readOnce(const std::string& path) {
    try {
        benchmark::DoNotOptimize(bmp::readBmpFile(path));
    } catch (const bmp::ReadError& error) {
        benchmark::DoNotOptimize(error.failure());
    }
}

long peakRssKiB() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

std::string ownProgram() {
    return fs::read_symlink("/proc/self/exe").string();
}

// The peak resident memory of this program started afresh to read one file (or none). The
// child is started without a shell, so no file name is ever read as a command.
long peakRssOfFreshRead(const std::string& path) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return -1;
    }
    const std::string program = ownProgram();
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::close(pipeEnds[0]);
        ::close(pipeEnds[1]);
        ::execl(program.c_str(), program.c_str(), "--peak-rss-of", path.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    long kib = -1;
    if (FILE* output = ::fdopen(pipeEnds[0], "r")) {
        if (std::fscanf(output, "%ld", &kib) != 1) {
            kib = -1;
        }
        std::fclose(output);
    } else {
        ::close(pipeEnds[0]);
    }
    int status = 0;
    if (child > 0) {
        ::waitpid(child, &status, 0);
    }
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? kib : -1;
}

void ReadBmpFile(benchmark::State& state, const char* name) {
    static const BenchFiles files;
    const std::string path = files.path(name);
    for (auto _ : state) {
        readOnce(path);
    }
    static const long baseline = peakRssOfFreshRead("");
    state.counters["peak_rss_growth_KiB"] = double(peakRssOfFreshRead(path) - baseline);
}
BENCHMARK_CAPTURE(ReadBmpFile, Card71x100, "Card")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadBmpFile, LargeNonBitmap128MiB, "LargeNonBitmap")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadBmpFile, RunLength4096x4096WithoutRuns, "RunLengthWithoutRuns")
    ->Unit(benchmark::kMicrosecond);

} // namespace

// With --peak-rss-of FILE the program reads FILE once (none if empty) and prints its peak
// resident memory in KiB; the benchmarks start it so to measure a read on its own.
int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--peak-rss-of") {
        if (argv[2][0] != '\0') {
            readOnce(argv[2]);
        }
        std::printf("%ld\n", peakRssKiB());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
