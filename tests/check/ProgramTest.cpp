// quendelhof-check as a game master runs it: what it prints, where, and its exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// What one run of the program left behind: its exit status and what it wrote to each stream.
struct Outcome {
    int status = -1; // -1: ended by a signal
    std::string out;
    std::string err;
};

// Reads the whole file byte for byte into a string.
std::string contentsOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each test gets its own new folder for the files that catch the program's output, and the folder
// is removed afterwards.
class Program : public testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in the buffer itself, so the pattern must be a writable string.
        std::string pattern = (fs::temp_directory_path() / "check-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Standard output goes to `out`, or to a file of the test's own.
    Outcome run(std::vector<std::string> arguments, const std::string& out = {}) const {
        // When the test gives its own destination, such as a device, the output is not read back
        // and out stays empty.
        const std::string outPath = out.empty() ? (folder_ / "out").string() : out;
        const std::string errPath = (folder_ / "err").string();
        arguments.insert(arguments.begin(), CHECK_PROGRAM);
        std::vector<char*> argv;
        // The pointers point into `arguments`, which lives until execv, so argv stays valid. The
        // trailing null ends the list.
        for (std::string& word : arguments) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        // In the child, the two files take the place of descriptors 1 and 2 before exec. Status
        // 126 means the redirection failed and 127 means exec failed, and the parent sees either
        // one as the exit status.
        const pid_t child = fork();
        if (child == 0) {
            const int outFile = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int errFile = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (outFile < 0 || errFile < 0 || dup2(outFile, 1) < 0 || dup2(errFile, 2) < 0) {
                _exit(126);
            }
            execv(argv[0], argv.data());
            _exit(127);
        }
        Outcome result;
        int status = 0;
        // A failed fork or wait is recorded as a test failure and returns status -1 with empty
        // streams.
        if (child < 0 || waitpid(child, &status, 0) != child) {
            ADD_FAILURE() << "cannot run " << CHECK_PROGRAM;
            return result;
        }
        // A child ended by a signal is reported as -1, which no exit status can equal.
        result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        result.out = out.empty() ? contentsOf(outPath) : "";
        result.err = contentsOf(errPath);
        return result;
    }

private:
    fs::path folder_;
};

// Builds a check line from its fields, joined by middle dots as the program expects. Only the
// deal, the two piles and the values change.
std::string lineOf(const std::string& deal, const std::string& two, const std::string& one,
                   const std::string& values) {
    return "Quendelhof-Prüfzeile 1 · Code Eberesche · Name Grauwolf · Zug " + deal +
           " · 2 auf Stapel " + two + " · 1 auf Stapel " + one + " · Werte " + values;
}

// One row of the table: a name for failure messages, the arguments, and the expected status and
// standard output.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string out;
};

TEST_F(Program, PrintsTheVerdictAndThePilesWithItsStatus) {
    const std::string table1 = "9, 12, 14, 14, 15, 16";
    const std::string holds = "Die Prüfzeile stimmt.\n"
                              "Zug 1 für Grauwolf mit Code Eberesche: 9, 12, 14, 14, 15, 16.\n"
                              "Stapel 1: 6, 4, 6 (Summe 16)\n"
                              "Stapel 2: 2, 1, 6 (Summe 9)\n"
                              "Stapel 3: 5, 3, Joker, Bonus 2 (Summe 15)\n"
                              "Stapel 4: 3, 5, 4 (Summe 12)\n"
                              "Stapel 5: 3, 6, 4, Bonus 1 (Summe 14)\n"
                              "Stapel 6: 5, 4, 5 (Summe 14)\n";
    // A line that holds gives 0, with or without "--" before it. Other values give 1 with what
    // that deal does give. A card that would push a pile past 18 gives 1 and names the total it
    // would reach. An unknown version or a bad start gives 2.
    const std::vector<Case> rows{
        {"Holds", {lineOf("1", "3", "5", table1)}, 0, holds},
        {"AfterTheMarker", {"--", lineOf("1", "3", "5", table1)}, 0, holds},
        {"OtherValues",
         {lineOf("2", "3", "5", table1)},
         1,
         "Die Prüfzeile stimmt nicht.\n"
         "Zug 2 für Grauwolf mit Code Eberesche ergibt mit der 2 auf Stapel 3 und der 1 auf "
         "Stapel 5: 10, 12, 13, 14, 15, 17.\n"
         "Stapel 1: 6, 4, 3 (Summe 13)\n"
         "Stapel 2: 3, 5, 6 (Summe 14)\n"
         "Stapel 3: 6, 5, 2, Bonus 2 (Summe 15)\n"
         "Stapel 4: 4, 1, 5 (Summe 10)\n"
         "Stapel 5: 4, 6, Joker, Bonus 1 (Summe 17)\n"
         "Stapel 6: 5, 3, 4 (Summe 12)\n"},
        {"ARefusedCard",
         {lineOf("1", "1", "1", table1)},
         1,
         "Die Prüfzeile stimmt nicht.\n"
         "Die 1 auf Stapel 1 ergäbe 19.\n"
         "Stapel 1: 6, 4, 6, Bonus 2 (Summe 18)\n"
         "Stapel 2: 2, 1, 6 (Summe 9)\n"
         "Stapel 3: 5, 3, Joker (Summe 13)\n"
         "Stapel 4: 3, 5, 4 (Summe 12)\n"
         "Stapel 5: 3, 6, 4 (Summe 13)\n"
         "Stapel 6: 5, 4, 5 (Summe 14)\n"},
        {"AnotherVersion",
         {"Quendelhof-Prüfzeile 2 · Code Eberesche"},
         2,
         "Die Prüfzeile ist unlesbar.\n"
         "Das 1. Feld nennt die Version 2; gelesen wird nur die Version 1.\n"},
        {"ADashAfterTheMarker",
         {"--", "-x"},
         2,
         "Die Prüfzeile ist unlesbar.\nDie Zeile beginnt nicht mit „Quendelhof-Prüfzeile“.\n"},
    };
    // Every verdict, even a failed or unreadable one, goes to standard output, so standard error
    // must stay empty.
    for (const Case& row : rows) {
        const Outcome result = run(row.arguments);
        EXPECT_EQ(result.status, row.status) << row.name;
        EXPECT_EQ(result.out, row.out) << row.name;
        EXPECT_EQ(result.err, "") << row.name;
    }
}

// The table before the bonus cards, as the code, the name and the number deal it; the code and
// the name normalised.
TEST_F(Program, DealsTheTableOfACodeAndAName) {
    // The same piles as the verdict of deal 1 above, before the bonus cards, each written as one
    // line.
    const std::string table1 = "Stapel 1: 6, 4, 6\nStapel 2: 2, 1, 6\nStapel 3: 5, 3, Joker\n"
                               "Stapel 4: 3, 5, 4\nStapel 5: 3, 6, 4\nStapel 6: 5, 4, 5\n";
    // Spaces around the code and capitals in the name are expected to give the same table as the
    // plain spelling.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--deal", "Eberesche", "Grauwolf", "1"},
          std::vector<std::string>{"--deal", "  Eberesche ", "GRAUWOLF", "1"}}) {
        const Outcome result = run(arguments);
        EXPECT_EQ(result.status, 0) << arguments[1];
        EXPECT_EQ(result.out, table1) << arguments[1];
        EXPECT_EQ(result.err, "");
    }
    // Deal 2 gives a different table, matching the piles of the OtherValues row before its bonus
    // cards.
    EXPECT_EQ(run({"--deal", "Eberesche", "Grauwolf", "2"}).out,
              "Stapel 1: 6, 4, 3\nStapel 2: 3, 5, 6\nStapel 3: 6, 5, 2\nStapel 4: 4, 1, 5\n"
              "Stapel 5: 4, 6, Joker\nStapel 6: 5, 3, 4\n");
}

// A wrong call and the message expected for it, after the program name.
struct Misuse {
    std::vector<std::string> arguments;
    std::string message;
};

// A call it cannot follow is no verdict: its own status, nothing on standard output.
TEST_F(Program, RefusesACallItCannotFollowWithStatus64) {
    const std::string line = lineOf("1", "3", "5", "9, 12, 14, 14, 15, 16");
    // Covers a line split into several words, options the program does not know, the wrong number
    // of --deal arguments, deal numbers outside 1 to 4294967295 (0 and 2^32 included), a blank
    // code, and a name containing the field separator.
    const std::vector<Misuse> rows{
        {{}, "no check line given"},
        {{"Quendelhof-Prüfzeile", "1", "·", "Code"},
         "one check line expected, 4 arguments given; put the line in single quotes"},
        {{"--"}, "one check line expected, 0 arguments given; put the line in single quotes"},
        {{"-x", line}, "unknown option '-x'"},
        {{"--dael", "Eberesche", "Grauwolf", "1"}, "unknown option '--dael'"},
        {{"--help", line}, "option '--help' takes no arguments"},
        {{"--deal", "Eberesche", "Grauwolf"}, "--deal needs a code, a name and a deal number"},
        {{"--deal", "Eberesche", "Grauwolf", "1", "2"},
         "--deal needs a code, a name and a deal number"},
        {{"--deal", "Eberesche", "Grauwolf", "0"},
         "invalid deal number '0': a whole number from 1 to 4294967295"},
        {{"--deal", "Eberesche", "Grauwolf", "4294967296"},
         "invalid deal number '4294967296': a whole number from 1 to 4294967295"},
        {{"--deal", "Eberesche", "Grauwolf", "Zug 1"},
         "invalid deal number 'Zug 1': a whole number from 1 to 4294967295"},
        {{"--deal", " ", "Grauwolf", "1"}, "Der Code ist leer."},
        {{"--deal", "Eberesche", "Grau·wolf", "1"},
         "Der Name darf keinen Mittelpunkt (·) enthalten, er trennt die Felder der Prüfzeile."},
    };
    // Every wrong call must give status 64, print nothing on standard output, and print the
    // message plus the help hint on standard error.
    for (const Misuse& row : rows) {
        const Outcome result = run(row.arguments);
        EXPECT_EQ(result.status, 64) << row.message;
        EXPECT_EQ(result.out, "") << row.message;
        EXPECT_EQ(result.err, "quendelhof-check: " + row.message +
                                  "\nTry 'quendelhof-check --help' for more information.\n");
    }
}

TEST_F(Program, ShowsItsHelpAndItsVersion) {
    const Outcome help = run({"--help"});
    EXPECT_EQ(help.status, 0);
    // Help starts with the usage line and names --deal and the meaning of status 64.
    EXPECT_TRUE(help.out.starts_with("Usage: quendelhof-check 'LINE'\n")) << help.out;
    EXPECT_NE(help.out.find("--deal CODE NAME N"), std::string::npos);
    EXPECT_NE(help.out.find("64 if the program was called wrongly"), std::string::npos);
    // -h must print exactly what --help prints.
    EXPECT_EQ(run({"-h"}).out, help.out);

    const Outcome version = run({"--version"});
    EXPECT_EQ(version.status, 0);
    // CHECK_VERSION is a string literal joined to the program name at compile time.
    EXPECT_EQ(version.out, "quendelhof-check " CHECK_VERSION "\n");
}

// A verdict that cannot be told is no verdict either.
TEST_F(Program, SaysWhenStandardOutputCannotBeWritten) {
    // One row for each kind of output: a verdict, an unreadable line, a dealt table and the
    // version.
    const std::vector<std::vector<std::string>> rows{
        {lineOf("1", "3", "5", "9, 12, 14, 14, 15, 16")},
        {"Hallo"},
        {"--deal", "Eberesche", "Grauwolf", "1"},
        {"--version"},
    };
    for (const std::vector<std::string>& arguments : rows) {
        // /dev/full can be opened but fails every write, so each run must notice that its output
        // was lost and exit with 74.
        const Outcome result = run(arguments, "/dev/full");
        EXPECT_EQ(result.status, 74) << arguments.front();
        // Only the write error is expected on standard error, with no verdict text.
        EXPECT_EQ(result.err, "quendelhof-check: cannot write to standard output\n");
    }
}

} // namespace
