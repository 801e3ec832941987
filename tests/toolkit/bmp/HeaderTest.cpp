// Hand-built files: valid ones and what they decode to, and valid ones with one field changed
// that the reader must reject with the right failure. Each is decoded in memory and read from a
// file, which reads only what the headers ask for: both must come to the same.
#include "BmpBuilder.h"
#include "BmpReader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using bmp::Failure;
using bmptest::BmpFields;
using bmptest::buildBmp;
using bmptest::with;

constexpr std::uint32_t black = 0xFF000000;
constexpr std::uint32_t white = 0xFFFFFFFF;
constexpr std::uint32_t red = 0xFFFF0000;
constexpr std::uint32_t green = 0xFF00FF00;
constexpr std::uint32_t blue = 0xFF0000FF;

// The bytes as a file of their own for as long as this lives.
class FileOf {
public:
    explicit FileOf(const std::vector<std::uint8_t>& bytes)
        : path_((std::filesystem::temp_directory_path() / "bmp-header-test-XXXXXX").string()) {
        const int fd = ::mkstemp(path_.data());
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
    }
    ~FileOf() { std::filesystem::remove(path_); }
    FileOf(const FileOf&) = delete;
    FileOf& operator=(const FileOf&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// --- Valid files -----------------------------------------------------------------------------

struct Decoded {
    const char* name;
    BmpFields file;
    int width;
    int height;
    std::vector<std::uint32_t> pixels; // top row first
    bool monochrome = false;
};

void PrintTo(const Decoded& row, std::ostream* out) {
    *out << row.name;
}

class DecodesTo : public testing::TestWithParam<Decoded> {};

TEST_P(DecodesTo, PixelsTopRowFirst) {
    const Decoded& row = GetParam();
    const bmp::Picture picture = bmp::decodeBmp(buildBmp(row.file));
    EXPECT_EQ(picture.width, row.width);
    EXPECT_EQ(picture.height, row.height);
    EXPECT_EQ(picture.monochrome, row.monochrome);
    EXPECT_EQ(picture.pixels, row.pixels);
}

TEST_P(DecodesTo, TheSameFromAFile) {
    const Decoded& row = GetParam();
    const FileOf file(buildBmp(row.file));
    const bmp::Picture picture = bmp::readBmpFile(file.path());
    EXPECT_EQ(picture.width, row.width);
    EXPECT_EQ(picture.height, row.height);
    EXPECT_EQ(picture.monochrome, row.monochrome);
    EXPECT_EQ(picture.pixels, row.pixels);
}

BmpFields plain16(std::vector<std::uint8_t> row) {
    BmpFields f;
    f.bitsPerPixel = 16;
    f.height = 1;
    f.pixels = std::move(row);
    return f;
}

const Decoded decodedFiles[] = {
    {"Indexed8BottomUp", bmptest::indexed8(), 2, 2, {white, black, black, white}},
    {"Indexed8TopDown",
     with(bmptest::indexed8(), [](BmpFields& f) { f.height = -2; }),
     2,
     2,
     {black, white, white, black}},
    {"OneBitHighestBitFirstAcrossBytes",
     with(bmptest::indexed8(),
          [](BmpFields& f) {
              f.bitsPerPixel = 1;
              f.width = 9;
              f.height = 1;
              f.pixels = {0b1000'0001, 0b1000'0000, 0, 0};
          }),
     9,
     1,
     {white, black, black, black, black, black, black, white, white},
     true},
    {"FourBitHighNibbleFirst",
     with(bmptest::indexed8(),
          [](BmpFields& f) {
              f.bitsPerPixel = 4;
              f.width = 3;
              f.height = 1;
              f.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
              f.coloursUsed = 0; // all 16, but the palette ends where the pixels start
              f.pixels = {0x12, 0x30, 0, 0};
          }),
     3,
     1,
     {red, green, blue}},
    {"CoreHeaderThreeBytePalette",
     with(bmptest::indexed8(), [](BmpFields& f) { f.headerSize = 12; }),
     2,
     2,
     {white, black, black, white}},
    {"Rgb24BlueGreenRed",
     with(bmptest::indexed8(),
          [](BmpFields& f) {
              f.bitsPerPixel = 24;
              f.height = 1;
              f.palette.clear();
              f.coloursUsed = 0;
              f.pixels = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0};
          }),
     2,
     1,
     {blue, red}},
    {"Plain16FiveBitsScaledToWhite", plain16({0xFF, 0x7F, 0x00, 0x80}), 2, 1, {white, black}},
    {"BitFields565",
     with(plain16({0xFF, 0xFF, 0xE0, 0x07}),
          [](BmpFields& f) {
              f.compression = 3;
              f.masks = {0xF800, 0x07E0, 0x001F};
          }),
     2,
     1,
     {white, green}},
    {"Plain32IgnoresFourthByte", bmptest::plain32(), 2, 2, {blue, white, red, green}},
    {"BitFields32ChannelsWhereMasksSay",
     bmptest::bitFields32(40, {0x0000FF, 0x00FF00, 0xFF0000, 0}),
     2,
     2,
     {red, white, blue, green}},
    {"BitFields32WideChannelScaledDown",
     with(bmptest::bitFields32(40, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}),
          [](BmpFields& f) {
              f.height = 1;
              f.pixels.clear();
              bmptest::put32(f.pixels, 0x3FF00000); // full red
              bmptest::put32(f.pixels, 0x20000000); // 512 of 1023: 127.6
          }),
     2,
     1,
     {red, 0xFF800000}},
    {"Header52MasksNoAlpha",
     bmptest::bitFields32(52, {0xFF0000, 0xFF00, 0xFF, 0}),
     2,
     2,
     {blue, white, red, green}},
    {"Header56AlphaMask",
     bmptest::bitFields32(56, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
     2,
     2,
     {0x800000FF, 0x80FFFFFF, 0x80FF0000, 0x8000FF00}},
    {"Header124AlphaMask",
     bmptest::bitFields32(124, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
     2,
     2,
     {0x800000FF, 0x80FFFFFF, 0x80FF0000, 0x8000FF00}},
    {"Header108PlainIgnoresMasks",
     with(bmptest::bitFields32(108, {0xFF, 0xFF00, 0xFF0000, 0xFF000000}),
          [](BmpFields& f) { f.compression = 0; }),
     2,
     2,
     {blue, white, red, green}},
    {"Rle8RunAndAbsoluteRun", bmptest::rle8(), 3, 2, {red, green, black, white, white, white}},
    {"Rle8SkippedPixelsTakeColourZero",
     with(bmptest::rle8(),
          [](BmpFields& f) {
              f.palette[0] = 0x0000FF;
              f.pixels = {0, 2, 1, 0, 1, 1, 0, 1}; // delta one right, one white pixel, end
          }),
     3,
     2,
     {blue, blue, blue, blue, white, blue}},
    {"Rle4AlternatingRunAndAbsoluteRun",
     bmptest::rle4(),
     3,
     2,
     {red, green, white, white, red, white}},
};

INSTANTIATE_TEST_SUITE_P(HandBuilt, DecodesTo, testing::ValuesIn(decodedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DecodeBmp, NoBytesGiveAnEmptyPicture) {
    const bmp::Picture picture = bmp::decodeBmp({});
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty());
}

// The palette ends where the pixels begin; older OS/2 files store fewer colours than the
// depth allows. A pixel naming a colour past the end is rejected, not read out of bounds.
TEST(DecodeBmp, PaletteEndsWherePixelsBegin) {
    BmpFields file = bmptest::indexed8();
    file.headerSize = 12;
    file.palette = {0x00FF00};
    file.pixels = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bmp::decodeBmp(buildBmp(file)).pixels, std::vector<std::uint32_t>(4, green));
    file.pixels[1] = 1;
    EXPECT_THROW(bmp::decodeBmp(buildBmp(file)), bmp::ReadError);
}

// --- Rejected files --------------------------------------------------------------------------

void expectFailure(const std::vector<std::uint8_t>& bytes, Failure failure, const char* reason) {
    try {
        const bmp::Picture picture = bmp::decodeBmp(bytes);
        FAIL() << "read as " << picture.width << " x " << picture.height;
    } catch (const bmp::ReadError& error) {
        EXPECT_EQ(error.failure(), failure) << error.detail();
        EXPECT_EQ(error.fileName(), ""); // bytes in memory have no name
        EXPECT_NE(error.detail().find(reason), std::string::npos) << error.detail();
    }
    const FileOf file(bytes);
    try {
        const bmp::Picture picture = bmp::readBmpFile(file.path());
        FAIL() << "read from a file as " << picture.width << " x " << picture.height;
    } catch (const bmp::ReadError& error) {
        EXPECT_EQ(error.failure(), failure) << error.detail();
        EXPECT_EQ(error.fileName(), file.path());
        EXPECT_NE(error.detail().find(reason), std::string::npos) << error.detail();
    }
}

// Files that are not bitmaps at all, or stop at the signature.
struct Foreign {
    const char* name;
    std::vector<std::uint8_t> bytes;
    Failure failure;
};

void PrintTo(const Foreign& row, std::ostream* out) {
    *out << row.name;
}

class ForeignFile : public testing::TestWithParam<Foreign> {};

TEST_P(ForeignFile, IsNoBitmap) {
    const bool truncated = GetParam().failure == Failure::Truncated;
    expectFailure(GetParam().bytes, GetParam().failure, truncated ? "ends" : "BM");
}

const Foreign foreignFiles[] = {
    {"Png",
     {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
     Failure::Invalid},
    {"Jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F'}, Failure::Invalid},
    {"Text", {'B', 'l', 'a', 'n', 'k', '\n'}, Failure::Invalid},
    {"OneLetterB", {'B'}, Failure::Truncated},
    {"SignatureOnly", {'B', 'M'}, Failure::Truncated},
};

INSTANTIATE_TEST_SUITE_P(HandBuilt, ForeignFile, testing::ValuesIn(foreignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A valid file with one field changed.
struct Rejected {
    const char* name;
    BmpFields base;
    void (*change)(BmpFields&);
    Failure failure;
    const char* reason; // found in the failure's detail
};

void PrintTo(const Rejected& row, std::ostream* out) {
    *out << row.name;
}

class RejectedFile : public testing::TestWithParam<Rejected> {};

TEST_P(RejectedFile, FailsWithItsReason) {
    const Rejected& row = GetParam();
    expectFailure(buildBmp(with(row.base, row.change)), row.failure, row.reason);
}

// The bases read; every row's failure is its change's doing.
TEST(RejectedFile, BasesRead) {
    for (const BmpFields& base :
         {bmptest::indexed8(), bmptest::bitFields32(40, {0xFF0000, 0xFF00, 0xFF, 0}),
          bmptest::rle8(), bmptest::rle4()}) {
        EXPECT_NO_THROW(bmp::decodeBmp(buildBmp(base)));
    }
}

const BmpFields indexed = bmptest::indexed8();
const BmpFields masked = bmptest::bitFields32(40, {0xFF0000, 0xFF00, 0xFF, 0});
const BmpFields rle8 = bmptest::rle8();
const BmpFields rle4 = bmptest::rle4();
constexpr Failure invalid = Failure::Invalid;
constexpr Failure truncated = Failure::Truncated;

const Rejected rejectedFiles[] = {
    // Headers this reader does not take, or that cannot be.
    {"SignatureBA", indexed,
     [](BmpFields& f) {
         f.signature = {'B', 'A'};
     },
     invalid, "BM"},
    {"HeaderSize64", indexed, [](BmpFields& f) { f.headerSize = 64; }, invalid, "header size 64"},
    {"HeaderSize41", indexed, [](BmpFields& f) { f.headerSize = 41; }, invalid, "header size 41"},
    {"TwoPlanes", indexed, [](BmpFields& f) { f.planes = 2; }, invalid, "planes"},
    {"TwoBitsPerPixel", indexed, [](BmpFields& f) { f.bitsPerPixel = 2; }, invalid, "2 bits"},
    {"SixtyFourBitsPerPixel", indexed, [](BmpFields& f) { f.bitsPerPixel = 64; }, invalid,
     "64 bits"},
    {"CoreHeaderWith32Bits", masked, [](BmpFields& f) { f.headerSize = 12; }, invalid,
     "core header"},
    {"JpegCompression", indexed, [](BmpFields& f) { f.compression = 4; }, invalid, "compression 4"},
    {"PngCompression", indexed, [](BmpFields& f) { f.compression = 5; }, invalid, "compression 5"},
    {"AlphaBitFields", masked, [](BmpFields& f) { f.compression = 6; }, invalid, "compression 6"},
    {"Rle8At24Bits", rle8, [](BmpFields& f) { f.bitsPerPixel = 24; }, invalid, "with 24 bits"},
    {"Rle4At8Bits", rle8, [](BmpFields& f) { f.compression = 2; }, invalid, "with 8 bits"},
    {"BitFieldsAt8Bits", indexed, [](BmpFields& f) { f.compression = 3; }, invalid, "with 8 bits"},
    {"ZeroWidth", indexed, [](BmpFields& f) { f.width = 0; }, invalid, "dimensions"},
    {"NegativeWidth", indexed, [](BmpFields& f) { f.width = -2; }, invalid, "dimensions"},
    {"ZeroHeight", indexed, [](BmpFields& f) { f.height = 0; }, invalid, "dimensions"},
    {"MostNegativeHeight", indexed, [](BmpFields& f) { f.height = INT32_MIN; }, invalid, "limits"},
    {"WidthPastLimit", indexed, [](BmpFields& f) { f.width = 16385; }, invalid, "limits"},
    {"HeightPastLimit", indexed, [](BmpFields& f) { f.height = 16385; }, invalid, "limits"},
    {"TopDownHeightPastLimit", indexed, [](BmpFields& f) { f.height = -16385; }, invalid, "limits"},
    // Each side within bounds, but more pixels than allowed: rejected before any allocation.
    {"PixelCountPastLimit", rle8, [](BmpFields& f) { f.width = f.height = 4097; }, invalid,
     "limits"},
    {"Rle8TopDown", rle8, [](BmpFields& f) { f.height = -2; }, invalid, "top down"},
    {"MoreColoursThanIndices", indexed, [](BmpFields& f) { f.coloursUsed = 257; }, invalid,
     "palette"},
    {"PixelOffsetInHeaders", indexed, [](BmpFields& f) { f.pixelOffset = 30; }, invalid, "inside"},
    {"NoRoomForPalette", indexed, [](BmpFields& f) { f.pixelOffset = 54; }, invalid, "no palette"},
    {"PixelNamesMissingColour", indexed, [](BmpFields& f) { f.pixels[1] = 2; }, invalid,
     "colour 2"},
    {"MaskNotOneRun", masked, [](BmpFields& f) { f.masks[0] = 0xFF0001; }, invalid, "one run"},
    {"MasksOverlap", masked, [](BmpFields& f) { f.masks[1] = 0x01FF00; }, invalid, "overlap"},
    {"MaskPastSixteenBits", masked, [](BmpFields& f) { f.bitsPerPixel = 16; }, invalid, "16 bits"},
    // Run-length data that would write outside the picture or use a missing colour.
    {"Rle8RunPastRowEnd", rle8, [](BmpFields& f) { f.pixels[0] = 4; }, invalid, "end of the row"},
    {"Rle8AbsolutePastRowEnd", rle8, [](BmpFields& f) { f.pixels[5] = 4; }, invalid,
     "end of the row"},
    {"Rle8DeltaOutOfPicture", rle8,
     [](BmpFields& f) {
         f.pixels = {0, 2, 4, 0};
     },
     invalid, "delta"},
    {"Rle8LineBelowLastRow", rle8, [](BmpFields& f) { f.pixels = {0, 0, 0, 0, 0, 0}; }, invalid,
     "below"},
    {"Rle8NamesMissingColour", rle8, [](BmpFields& f) { f.pixels[1] = 4; }, invalid, "colour 4"},
    {"Rle4RunPastRowEnd", rle4, [](BmpFields& f) { f.pixels[0] = 4; }, invalid, "end of the row"},
    {"Rle4NamesMissingColour", rle4, [](BmpFields& f) { f.pixels[1] = 0x15; }, invalid, "colour 5"},
    // The file ends before its data does.
    {"EndsInFileHeader", indexed, [](BmpFields& f) { f.cutAt = 10; }, truncated, "file header"},
    {"EndsInHeaderSize", indexed, [](BmpFields& f) { f.cutAt = 16; }, truncated, "header size"},
    {"EndsInInfoHeader", indexed, [](BmpFields& f) { f.cutAt = 40; }, truncated, "bitmap header"},
    {"EndsInMaskSegment", masked, [](BmpFields& f) { f.cutAt = 60; }, truncated, "masks"},
    {"EndsBeforePixels", indexed, [](BmpFields& f) { f.cutAt = 58; }, truncated, "past the end"},
    {"EndsFarBeforeTheLastPixel", indexed, [](BmpFields& f) { f.width = f.height = 4096; },
     truncated, "pixels"},
    {"EndsInPixels", indexed, [](BmpFields& f) { f.cutAt = buildBmp(f).size() - 1; }, truncated,
     "pixels"},
    // A few bytes that claim a large picture: they fail before it is allocated.
    {"Rle8HugeWithoutRuns", rle8,
     [](BmpFields& f) {
         f.width = f.height = 4096;
         f.palette = {0};
         f.coloursUsed = 1;
         f.pixels.clear();
     },
     truncated, "run-length"},
    {"Rle8WithoutEndOfBitmap", rle8, [](BmpFields& f) { f.pixels.resize(10); }, truncated,
     "run-length"},
    {"Rle8EndsInAbsoluteRun", rle8, [](BmpFields& f) { f.pixels.resize(7); }, truncated,
     "absolute"},
    {"Rle8EndsInPadByte", rle8, [](BmpFields& f) { f.pixels.resize(9); }, truncated, "absolute"},
    {"Rle4EndsInDelta", rle4,
     [](BmpFields& f) {
         f.pixels = {0, 2, 1};
     },
     truncated, "delta"},
};

INSTANTIATE_TEST_SUITE_P(HandBuilt, RejectedFile, testing::ValuesIn(rejectedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
