// Reading bitmap files by name, as the program does: relative to the current directory, and
// never blocking on something that is not a regular file.
#include "BmpBuilder.h"
#include "BmpLimits.h"
#include "BmpReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <linux/capability.h>
#include <sys/syscall.h>
#endif

namespace {

namespace fs = std::filesystem;
using bmp::Failure;

void writeFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Each test runs in a fresh empty folder of its own, as the program's current directory.
class InEmptyFolder : public testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        std::random_device random;
        do {
            folder_ = fs::temp_directory_path() / ("bmp-file-test-" + std::to_string(random()));
        } while (!fs::create_directory(folder_));
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

private:
    fs::path previous_;
    fs::path folder_;
};

// What stands at the name, made in the test's folder. Each platform has its own ways for a
// name to be there and still be no file to read; these differ by platform and say so.
enum class Thing {
    Nothing,
    Directory,
    Fifo,       // Linux: a FIFO, whose plain open would block
    DeviceLink, // Linux: a link to /dev/null
    Unreadable, // Linux: a file without read permission, read without root's rights
    Device,     // Windows: the name is a device's (NUL, CON), even with an extension
    Pipe,       // Windows: a named pipe, its name passed as the file name
    Locked,     // Windows: a file another handle holds without sharing it
};

struct Unopenable {
    const char* row;
    std::string name;
    Thing thing;
};

void PrintTo(const Unopenable& row, std::ostream* out) {
    *out << row.row;
}

#ifdef _WIN32
// The open handles behind a Pipe or a Locked name, for as long as the test runs.
struct HeldHandle {
    HANDLE handle = INVALID_HANDLE_VALUE;
    ~HeldHandle() {
        if (handle != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle);
        }
    }
};
HeldHandle held;
#endif

void make(Thing thing, const std::string& name) {
    switch (thing) {
    case Thing::Nothing:
    case Thing::Device:
        break;
    case Thing::Directory:
        fs::create_directory(name);
        break;
#ifdef _WIN32
    case Thing::Pipe:
        held.handle = ::CreateNamedPipeA(name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096,
                                         4096, 0, nullptr);
        ASSERT_NE(held.handle, INVALID_HANDLE_VALUE);
        break;
    case Thing::Locked:
        writeFile(name, bmptest::buildBmp(bmptest::indexed8()));
        held.handle = ::CreateFileA(name.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(held.handle, INVALID_HANDLE_VALUE);
        break;
    case Thing::Fifo:
    case Thing::DeviceLink:
    case Thing::Unreadable:
        FAIL() << "a Linux case";
#else
    case Thing::Fifo:
        ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
        break;
    case Thing::DeviceLink:
        fs::create_symlink("/dev/null", name);
        break;
    case Thing::Unreadable:
        writeFile(name, bmptest::buildBmp(bmptest::indexed8()));
        fs::permissions(name, fs::perms::none);
        break;
    case Thing::Pipe:
    case Thing::Locked:
        FAIL() << "a Windows case";
#endif
    }
}

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
// Reading as a player does: root, as these tests often run, reads any file through two
// capabilities, which the calling thread gives up from its effective set while this lives
// (on Linux a thread has capabilities of its own) and takes back from its permitted set after.
class WithoutTheRightToReadAnyFile {
public:
    WithoutTheRightToReadAnyFile() {
        capabilities(SYS_capget, saved_);
        __user_cap_data_struct lowered[_LINUX_CAPABILITY_U32S_3];
        std::copy(std::begin(saved_), std::end(saved_), std::begin(lowered));
        lowered[CAP_TO_INDEX(CAP_DAC_OVERRIDE)].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        lowered[CAP_TO_INDEX(CAP_DAC_READ_SEARCH)].effective &= ~CAP_TO_MASK(CAP_DAC_READ_SEARCH);
        capabilities(SYS_capset, lowered);
    }
    ~WithoutTheRightToReadAnyFile() { capabilities(SYS_capset, saved_); }
    WithoutTheRightToReadAnyFile(const WithoutTheRightToReadAnyFile&) = delete;
    WithoutTheRightToReadAnyFile& operator=(const WithoutTheRightToReadAnyFile&) = delete;

private:
    static void capabilities(long call, __user_cap_data_struct* data) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (::syscall(call, &header, data) != 0) {
            ADD_FAILURE() << (call == SYS_capget ? "capget" : "capset") << " failed";
        }
    }
    __user_cap_data_struct saved_[_LINUX_CAPABILITY_U32S_3]{};
};
#endif

// Whether the name can be read after all, which leaves nothing to test.
// Opened, not asked with access(): under Node, Emscripten answers access() from the mode bits
// alone, while Node, as root, opens the file.
bool readableAfterAll(Thing thing, const std::string& name) {
#ifdef _WIN32
    (void)thing;
    (void)name;
    return false;
#else
    return thing == Thing::Unreadable && std::ifstream(name).is_open();
#endif
}

struct Outcome {
    bool blocked = false;
    bool failed = false;
    Failure failure = Failure::Invalid;
    std::string fileName;
};

Outcome readCatchingTheFailure(const std::string& name) {
    Outcome outcome;
    try {
        bmp::readBmpFile(name);
    } catch (const bmp::ReadError& error) {
        outcome.failed = true;
        outcome.failure = error.failure();
        outcome.fileName = error.fileName();
    }
    return outcome;
}

#ifdef __EMSCRIPTEN__
// WebAssembly here has no threads for a watchdog; the one name that could block, a FIFO, is
// not read (see NamesTheFileAsPassed).
Outcome readWithoutHanging(const std::string& name) {
    return readCatchingTheFailure(name);
}
#else
// Reads the name on this thread. Should the open block on a FIFO, a helper opens the FIFO's
// other end after a while, so that the test fails instead of hanging.
Outcome readWithoutHanging(const std::string& name) {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool blocked = false;
    std::thread watchdog([&] {
        std::unique_lock lock(mutex);
        if (!finished.wait_for(lock, std::chrono::seconds(20), [&] { return done; })) {
            blocked = true;
#ifndef _WIN32
            ::close(::open(name.c_str(), O_RDWR | O_NONBLOCK));
#endif
        }
    });
    Outcome outcome = readCatchingTheFailure(name);
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_one();
    watchdog.join();
    outcome.blocked = blocked;
    return outcome;
}
#endif

class CannotOpen : public InEmptyFolder, public testing::WithParamInterface<Unopenable> {};

TEST_P(CannotOpen, NamesTheFileAsPassed) {
    const Unopenable& row = GetParam();
#ifdef __EMSCRIPTEN__
    if (row.thing == Thing::Fifo) {
        GTEST_SKIP()
            << "under Node, Emscripten's mkfifo makes a plain empty file, and a real FIFO's "
               "open blocks Node's only thread (the reader's O_NONBLOCK is dropped on its "
               "way to Node); a page has no FIFOs";
    }
#endif
    make(row.thing, row.name);
#ifdef _WIN32
    const HeldHandle closedAtTheEnd{std::exchange(held.handle, INVALID_HANDLE_VALUE)};
#elif defined(__linux__) && !defined(__EMSCRIPTEN__)
    const WithoutTheRightToReadAnyFile asAPlayer;
#endif
    if (readableAfterAll(row.thing, row.name)) {
        GTEST_SKIP() << "running with the right to read any file";
    }
    const Outcome outcome = readWithoutHanging(row.name);
    EXPECT_FALSE(outcome.blocked);
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.failure, Failure::CannotOpen);
    EXPECT_EQ(outcome.fileName, row.name);
}

// The names that fail on every platform, then Windows' own or POSIX's (Linux and Node).
std::vector<Unopenable> unopenableRows() {
    std::vector<Unopenable> rows{
        {"Missing", "x.bmp", Thing::Nothing},
        {"MissingInFolder", "karten/3.bmp", Thing::Nothing},
        {"Directory", "x.bmp", Thing::Directory},
    };
#ifdef _WIN32
    rows.insert(rows.end(), {
                                {"DeviceNul", "NUL", Thing::Device},
                                {"DeviceNulWithExtension", "nul.bmp", Thing::Device},
                                {"DeviceCon", "CON", Thing::Device},
                                {"NamedPipe", R"(\\.\pipe\quendelhof-x.bmp)", Thing::Pipe},
                                {"LockedByAnother", "x.bmp", Thing::Locked},
                            });
#else
    rows.insert(rows.end(), {
                                {"Fifo", "x.bmp", Thing::Fifo},
                                {"DeviceLink", "x.bmp", Thing::DeviceLink},
                                {"Unreadable", "x.bmp", Thing::Unreadable},
                            });
#endif
    return rows;
}

INSTANTIATE_TEST_SUITE_P(ReadBmpFile, CannotOpen, testing::ValuesIn(unopenableRows()),
                         [](const auto& info) { return std::string(info.param.row); });

using ReadBmpFile = InEmptyFolder;

TEST_F(ReadBmpFile, EmptyFileIsAnEmptyPicture) {
    writeFile("0.bmp", {});
    const bmp::Picture picture = bmp::readBmpFile("0.bmp");
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty());
}

TEST_F(ReadBmpFile, ReadsTheWholeFile) {
    const auto bytes = bmptest::buildBmp(bmptest::rle8());
    writeFile("blank.bmp", bytes);
    const bmp::Picture picture = bmp::readBmpFile("blank.bmp");
    EXPECT_EQ(picture.pixels, bmp::decodeBmp(bytes).pixels);
    EXPECT_EQ(picture.width, 3);
}

// Only the headers of a large file are read before it fails; one past the limit is not read.
class LargeFile : public InEmptyFolder, public testing::WithParamInterface<std::uint64_t> {};

TEST_P(LargeFile, ThatIsNoBitmapIsInvalid) {
    writeFile("blank2.bmp", {'G', 'I', 'F', '8', '9', 'a'});
    fs::resize_file("blank2.bmp", GetParam()); // sparse: zeros that take no disk
    try {
        bmp::readBmpFile("blank2.bmp");
        FAIL() << "read a file of " << GetParam() << " bytes";
    } catch (const bmp::ReadError& error) {
        EXPECT_EQ(error.failure(), Failure::Invalid) << error.detail();
    }
}

INSTANTIATE_TEST_SUITE_P(ReadBmpFile, LargeFile,
                         testing::Values(bmp::limits::MaxFileBytes, bmp::limits::MaxFileBytes + 1));

// What lies between the headers and the pixels is skipped, not read.
TEST_F(ReadBmpFile, ReadsThePixelsAfterALargeGap) {
    const auto bytes = bmptest::buildBmp(
        bmptest::with(bmptest::indexed8(), [](bmptest::BmpFields& f) { f.pixelOffset = 1 << 20; }));
    writeFile("3.bmp", bytes);
    const bmp::Picture picture = bmp::readBmpFile("3.bmp");
    EXPECT_EQ(picture.pixels, bmp::decodeBmp(bytes).pixels);
    EXPECT_EQ(picture.width, 2);
}

TEST_F(ReadBmpFile, FileEndingEarlyIsTruncated) {
    auto bytes = bmptest::buildBmp(bmptest::indexed8());
    bytes.pop_back();
    writeFile("blank2.bmp", bytes);
    try {
        bmp::readBmpFile("blank2.bmp");
        FAIL() << "read a truncated file";
    } catch (const bmp::ReadError& error) {
        EXPECT_EQ(error.failure(), Failure::Truncated);
        EXPECT_EQ(error.fileName(), "blank2.bmp");
    }
}

// Pictures of several hundred kilobytes, which the reader takes in bands of rows: each reads
// as the same bytes decode from memory, whichever way up its rows are stored.
struct LargePicture {
    const char* row;
    std::uint16_t bitsPerPixel;
    std::uint32_t compression;
    bool topDown;
};

class LargePictures : public InEmptyFolder, public testing::WithParamInterface<LargePicture> {
protected:
    // 333 rows of 509 pixels: no band boundary falls on a row's end or on the last row.
    static std::vector<std::uint8_t> largeFile(const LargePicture& kind) {
        bmptest::BmpFields f;
        f.width = 509;
        f.height = kind.topDown ? -333 : 333;
        f.bitsPerPixel = kind.bitsPerPixel;
        f.compression = kind.compression;
        if (kind.bitsPerPixel == 8) {
            for (std::uint32_t i = 0; i < 256; ++i) {
                f.palette.push_back(i * 0x010101U ^ 0x00FF00U);
            }
        }
        if (kind.compression == 3) {
            f.masks = {0xF800, 0x07E0, 0x001F, 0};
        }
        const std::size_t stride = (std::size_t(f.width) * kind.bitsPerPixel + 31) / 32 * 4;
        std::minstd_rand bytes(kind.bitsPerPixel);
        for (std::size_t i = 0; i < stride * 333; ++i) {
            f.pixels.push_back(std::uint8_t(bytes()));
        }
        return bmptest::buildBmp(f);
    }
};

TEST_P(LargePictures, ReadAsFromMemory) {
    const auto bytes = largeFile(GetParam());
    writeFile("blank2.bmp", bytes);
    const bmp::Picture read = bmp::readBmpFile("blank2.bmp");
    const bmp::Picture decoded = bmp::decodeBmp(bytes);
    EXPECT_EQ(read.width, 509);
    EXPECT_EQ(read.height, 333);
    EXPECT_TRUE(read.pixels == decoded.pixels);
}

TEST_P(LargePictures, CutInTheirLastRowAreTruncated) {
    auto bytes = largeFile(GetParam());
    bytes.pop_back();
    writeFile("blank2.bmp", bytes);
    const Outcome outcome = readCatchingTheFailure("blank2.bmp");
    EXPECT_TRUE(outcome.failed);
    EXPECT_EQ(outcome.failure, Failure::Truncated);
}

INSTANTIATE_TEST_SUITE_P(ReadBmpFile, LargePictures,
                         testing::Values(LargePicture{"Indexed8BottomUp", 8, 0, false},
                                         LargePicture{"Rgb24BottomUp", 24, 0, false},
                                         LargePicture{"Rgb24TopDown", 24, 0, true},
                                         LargePicture{"BitFields16TopDown", 16, 3, true},
                                         LargePicture{"Plain32BottomUp", 32, 0, false}),
                         [](const auto& info) { return std::string(info.param.row); });

} // namespace
