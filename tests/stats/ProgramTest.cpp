// quendelhof-stats as a user runs it: its exit status, what it writes where, and how it ends when
// it cannot do what it was asked.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs that should stop at once before they play 10^9 tables: when they do not, the test fails
// after this long instead of waiting for ctest's time-out.
constexpr int QuickSeconds = 20;
constexpr int RunSeconds = 120;

struct Outcome {
    int status = -1; // -1: killed, or ended by a signal
    bool timedOut = false;
    std::string out;
    std::string err;
};

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

struct Invocation {
    explicit Invocation(std::vector<std::string> words, std::string output = {},
                        int limit = RunSeconds)
        : arguments(std::move(words))
        , out(std::move(output))
        , seconds(limit) {}

    std::vector<std::string> arguments;
    std::string out;           // standard output goes here; empty: a file of the test's own
    int seconds = RunSeconds;  // the run is killed after this long
    bool littleMemory = false; // thread stacks of 5 GiB in 12 GiB of address space
};

class Program : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "stats-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override {
        for (const std::string& file : immutable_) {
            setImmutable(file, false);
        }
        fs::remove_all(folder_);
    }

    // Without XDG_RUNTIME_DIR, as a test run or a fresh login shell often is.
    Outcome run(const Invocation& how) const {
        const std::string out = how.out.empty() ? path("out") : how.out;
        const std::string err = path("err");
        std::vector<std::string> words{STATS_PROGRAM};
        words.insert(words.end(), how.arguments.begin(), how.arguments.end());
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);

        const pid_t child = fork();
        if (child == 0) {
            const int in = open("/dev/null", O_RDONLY);
            const int outFile = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFile = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (in < 0 || outFile < 0 || errFile < 0 || dup2(in, 0) < 0 || dup2(outFile, 1) < 0 ||
                dup2(errFile, 2) < 0) {
                _exit(126);
            }
            if (how.littleMemory) {
                constexpr rlim_t GiB = rlim_t{1} << 30U;
                const rlimit stack{5 * GiB, 5 * GiB};
                const rlimit space{12 * GiB, 12 * GiB};
                if (setrlimit(RLIMIT_STACK, &stack) != 0 || setrlimit(RLIMIT_AS, &space) != 0) {
                    _exit(125);
                }
            }
            unsetenv("XDG_RUNTIME_DIR");
            execv(argv[0], argv.data());
            _exit(127);
        }
        Outcome result;
        if (child < 0) {
            ADD_FAILURE() << "cannot start " << STATS_PROGRAM;
            return result;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(how.seconds);
        int status = 0;
        while (waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                kill(child, SIGKILL);
                waitpid(child, &status, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        result.status = !result.timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = how.out.empty() ? contentsOf(out) : "";
        result.err = contentsOf(err);
        return result;
    }

    Outcome run(const std::vector<std::string>& arguments) const {
        return run(Invocation{arguments});
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    // Makes a file that exists and cannot be written, also by root: read-only, or, where root
    // may write that, immutable. False when neither can be had here.
    bool makeUnwritable(const std::string& file) {
        std::ofstream(file) << "old report\n";
        chmod(file.c_str(), 0444);
        if (const int probe = open(file.c_str(), O_WRONLY); probe >= 0) {
            close(probe);
            if (!setImmutable(file, true)) {
                return false;
            }
            immutable_.push_back(file);
        }
        return true;
    }

private:
    static bool setImmutable(const std::string& file, bool on) {
        const int handle = open(file.c_str(), O_RDONLY);
        if (handle < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(handle, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ioctl(handle, FS_IOC_SETFLAGS, &flags) == 0;
        close(handle);
        return done;
    }

    fs::path folder_;
    std::vector<std::string> immutable_;
};

struct BadArguments {
    std::vector<std::string> arguments;
    std::string message;
};

TEST_F(Program, RefusesBadOptionsWithStatusTwo) {
    const std::vector<BadArguments> rows{
        {{"--colour"}, "unknown option '--colour'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--tables", "many"}, "invalid value 'many' for --tables: a whole number from 1 to 10^12"},
        {{"--threads"}, "option '--threads' needs a value"},
        {{"--strategy", "best"},
         "invalid value 'best' for --strategy: highest, lowest, spread or all"},
        {{"extra"}, "unexpected argument 'extra'"},
        {{"--markdown="}, "invalid value '' for --markdown: a file name, or - for standard output"},
        {{"--version=2"}, "option '--version' takes no value"},
    };
    for (const BadArguments& row : rows) {
        const Outcome result = run(row.arguments);
        EXPECT_EQ(result.status, 2) << row.arguments.front();
        EXPECT_TRUE(result.out.empty()) << row.arguments.front();
        EXPECT_EQ(result.err, "quendelhof-stats: " + row.message +
                                  "\nTry 'quendelhof-stats --help' for more information.\n");
    }
}

TEST_F(Program, ShowsItsHelpAndItsVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: quendelhof-stats [OPTION]...\n")) << help.out;
    EXPECT_NE(help.out.find("--strategy NAME"), std::string::npos);
    EXPECT_NE(help.out.find("--version"), std::string::npos);
    EXPECT_TRUE(help.err.empty());

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "quendelhof-stats " STATS_VERSION "\n");
    EXPECT_TRUE(version.err.empty());
}

// Standard output on a full disk: the program says so and fails, for the help, the version and
// the report alike.
TEST_F(Program, FailsWhenStandardOutputCannotBeWritten) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> rows{
        {{"--help"}, "the help to standard output"},
        {{"--version"}, "the version to standard output"},
        {{"--tables", "10", "--seed", "1", "--strategy", "lowest"},
         "the report to standard output"},
        {{"--tables", "10", "--seed", "1", "--markdown", "-"}, "the report to standard output"},
    };
    for (const auto& [arguments, what] : rows) {
        const Outcome result = run(Invocation{arguments, "/dev/full"});
        EXPECT_EQ(result.status, 1) << arguments.front();
        EXPECT_EQ(result.err, "quendelhof-stats: cannot write " + what + "\n");
    }
}

// Also: no word from Qt, though XDG_RUNTIME_DIR is not set.
TEST_F(Program, WritesTheReportAndThePicture) {
    const Outcome result = run({"--tables", "300", "--seed", "5", "--threads", "2", "--markdown",
                                path("stats.md"), "--plot", path("stats.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err, "") << "no progress when standard error is not a terminal, no warnings";
    const std::string report = contentsOf(path("stats.md"));
    EXPECT_TRUE(report.starts_with("## Cards against dice\n\nEvery figure in the first two tables "
                                   "is exact."))
        << report.substr(0, 200);
    EXPECT_NE(report.find("\n300 tables, seed 5, shuffled"), std::string::npos);
    const std::string png = contentsOf(path("stats.png"));
    ASSERT_GT(png.size(), 24U);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

// "-" is standard output; a file named "-" is not made.
TEST_F(Program, TakesADashForStandardOutput) {
    const Outcome result = run({"--tables", "20", "--seed", "5", "--markdown", "-"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("## Cards against dice\n")) << result.out.substr(0, 100);
    EXPECT_FALSE(fs::exists("-"));
    EXPECT_EQ(result.out, run({"--tables", "20", "--seed", "5"}).out);
}

TEST_F(Program, NamesTheSeedItTookFromTheClock) {
    const Outcome result = run({"--tables", "3", "--strategy", "lowest"});
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_TRUE(result.err.starts_with("quendelhof-stats: seed ")) << result.err;
    const std::string seed = result.err.substr(23, result.err.find('\n') - 23);
    EXPECT_NE(result.out.find("3 tables, seed " + seed + ","), std::string::npos) << result.out;
}

// Deals from a code take no seed, so none is taken from the clock; the same deals give the same
// report.
TEST_F(Program, PlaysTheDealsOfACode) {
    const std::vector<std::string> arguments{"--tables", "20",        "--strategy", "lowest",
                                             "--code",   "Eberesche", "--name",     "Grauwolf"};
    const Outcome result = run(arguments);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    EXPECT_NE(result.out.find("### Deals from a code, played\n\n20 tables, deals 1 to 20 of the "
                              "code Eberesche and the name Grauwolf,"),
              std::string::npos)
        << result.out;
    EXPECT_EQ(result.out, run(arguments).out);
}

// Each of these asks for 10^9 tables, which would take hours: the program must stop before it
// plays, with status 1 and the reason, and leave an existing file as it was.
TEST_F(Program, FailsBeforePlayingWhenItCannotWrite) {
    fs::create_directory(path("folder"));
    fs::create_directory(path("folder.png"));
    const bool haveUnwritable = makeUnwritable(path("old.md")) && makeUnwritable(path("old.png"));
    struct Row {
        std::vector<std::string> arguments;
        std::string message;
    };
    std::vector<Row> rows{
        {{"--markdown", path("missing/stats.md")},
         path("missing/stats.md") + ": there is no folder " + path("missing")},
        {{"--markdown", path("folder")}, path("folder") + ": it is a folder"},
        {{"--plot", path("folder.png")}, path("folder.png") + ": it is a folder"},
        {{"--markdown", path("same.png"), "--plot", path("same.png")},
         path("same.png") + ": the report is to go there as well"},
    };
    if (haveUnwritable) {
        // The picture's file is checked before the run too, not only the report's.
        rows.push_back({{"--markdown", path("old.md")}, path("old.md") + ": "});
        rows.push_back(
            {{"--markdown", path("new.md"), "--plot", path("old.png")}, path("old.png") + ": "});
    }
    for (Row& row : rows) {
        row.arguments.insert(row.arguments.begin(), {"--tables", "1000000000", "--seed", "1"});
        const Outcome result = run(Invocation{row.arguments, "", QuickSeconds});
        ASSERT_FALSE(result.timedOut)
            << "still playing after " << QuickSeconds << " s: " << row.arguments.back();
        EXPECT_EQ(result.status, 1) << row.arguments.back() << ": " << result.err;
        EXPECT_TRUE(result.err.starts_with("quendelhof-stats: cannot write " + row.message))
            << result.err;
        EXPECT_TRUE(result.out.empty());
    }
    EXPECT_FALSE(fs::exists(path("new.md")));
    if (haveUnwritable) {
        EXPECT_EQ(contentsOf(path("old.md")), "old report\n");
    } else {
        std::cerr << "note: no file here that cannot be written; that row was left out\n";
    }
}

// /dev holds devices. As root the folder takes new files, but the program makes none there.
TEST_F(Program, MakesNoNewFileAmongTheDevices) {
    const bool there = fs::exists("/dev/full.png");
    const Outcome result =
        run(Invocation{{"--tables", "1000000000", "--plot", "/dev/full.png"}, "", QuickSeconds});
    ASSERT_FALSE(result.timedOut);
    EXPECT_EQ(result.status, 1);
    EXPECT_TRUE(result.err.starts_with("quendelhof-stats: cannot write /dev/full.png: "))
        << result.err;
    if (!there) {
        EXPECT_FALSE(fs::exists("/dev/full.png"));
        fs::remove("/dev/full.png");
    }
}

// An existing device that fails only when written to: the run ends in the message and status 1.
TEST_F(Program, SaysWhenTheReportCouldNotBeWritten) {
    const Outcome result = run({"--tables", "10", "--seed", "1", "--markdown", "/dev/full"});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quendelhof-stats: cannot write /dev/full\n");
}

// With thread stacks of 5 GiB in 12 GiB of address space only two threads fit. Three blocks of
// tables make at most three threads out of the 1024 asked for; the one that cannot start is
// reported, and the others play every table, with the figures of one thread.
TEST_F(Program, PlaysOnTheThreadsThatStart) {
#ifdef STATS_SANITIZED
    GTEST_SKIP() << "AddressSanitizer needs more address space than the test allows";
#endif
    const std::vector<std::string> arguments{"--tables",   "3072",   "--seed",   "3",
                                             "--strategy", "lowest", "--threads"};
    std::vector<std::string> many = arguments;
    many.emplace_back("1024");
    Invocation crowded(many);
    crowded.littleMemory = true;
    const Outcome result = run(crowded);
    ASSERT_FALSE(result.timedOut);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(std::regex_match(result.err,
                                 std::regex("quendelhof-stats: (started [12] of 3 threads|could "
                                            "not start a thread) \\(.+\\); played on (those|the "
                                            "main thread), with the same figures\n")))
        << result.err;
    std::vector<std::string> one = arguments;
    one.emplace_back("1");
    EXPECT_EQ(result.out, run(one).out);
}

} // namespace
