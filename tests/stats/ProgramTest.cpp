// quendelhof-stats as a user runs it: its exit status, what it writes where.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string quoted(const std::string& argument) {
    std::string text = "'";
    for (const char c : argument) {
        text += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return text + "'";
}

class Program : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "stats-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    Outcome run(const std::vector<std::string>& arguments) const {
        std::string command = quoted(STATS_PROGRAM);
        for (const std::string& argument : arguments) {
            command.append(" ").append(quoted(argument));
        }
        command.append(" >").append(quoted(path("out")));
        command.append(" 2>").append(quoted(path("err"))).append(" </dev/null");
        Outcome result;
        const int status = std::system(command.c_str());
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = contentsOf(path("out"));
        result.err = contentsOf(path("err"));
        return result;
    }

    std::string path(const std::string& name) const { return (folder_ / name).string(); }

private:
    fs::path folder_;
};

TEST_F(Program, RefusesBadOptionsWithStatusTwo) {
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{"--colour"},
                                                      {"--tables", "many"},
                                                      {"--threads"},
                                                      {"--strategy", "best"},
                                                      {"extra"}}) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 2) << arguments.front();
        EXPECT_TRUE(result.out.empty()) << arguments.front();
        EXPECT_TRUE(result.err.starts_with("quendelhof-stats: ")) << result.err;
        EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
    }
}

TEST_F(Program, ShowsItsHelp) {
    const Outcome result = run({"--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.starts_with("Usage: quendelhof-stats [OPTION]...\n")) << result.out;
    EXPECT_NE(result.out.find("--strategy NAME"), std::string::npos);
    EXPECT_TRUE(result.err.empty());
}

TEST_F(Program, WritesTheReportAndThePicture) {
    const Outcome result = run({"--tables", "300", "--seed", "5", "--threads", "2", "--markdown",
                                path("stats.md"), "--plot", path("stats.png")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_TRUE(result.out.empty());
    EXPECT_EQ(result.err.find("tables"), std::string::npos)
        << "no progress when standard error is not a terminal: " << result.err;
    EXPECT_TRUE(
        contentsOf(path("stats.md")).starts_with("## Cards against dice\n\n300 tables, seed 5."));
    const std::string png = contentsOf(path("stats.png"));
    ASSERT_GT(png.size(), 24U);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST_F(Program, NamesTheSeedItTookFromTheClock) {
    const Outcome result = run({"--tables", "3", "--strategy", "lowest"});
    ASSERT_EQ(result.status, 0) << result.err;
    ASSERT_TRUE(result.err.starts_with("quendelhof-stats: seed ")) << result.err;
    const std::string seed = result.err.substr(23, result.err.find('\n') - 23);
    EXPECT_NE(result.out.find("3 tables, seed " + seed + "."), std::string::npos) << result.out;
}

TEST_F(Program, FailsBeforePlayingWhenItCannotWrite) {
    const Outcome result = run({"--tables", "1000000000", "--markdown", path("missing/stats.md")});
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "quendelhof-stats: cannot write " + path("missing/stats.md") + "\n");
}

} // namespace
