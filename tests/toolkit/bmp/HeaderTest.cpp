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

// Colours are packed with alpha in the top byte, then red, green and blue; these all have full
// alpha, and the expected pixels of every row are written in the same packing.
constexpr std::uint32_t Black = 0xFF000000;
constexpr std::uint32_t White = 0xFFFFFFFF;
constexpr std::uint32_t Red = 0xFFFF0000;
constexpr std::uint32_t Green = 0xFF00FF00;
constexpr std::uint32_t Blue = 0xFF0000FF;

// The bytes as a file of their own for as long as this lives.
class FileOf {
public:
    // mkstemp replaces the trailing XXXXXX in the buffer it is given, so the path is kept as a
    // mutable string and handed over through data(); a failed open or a short write is recorded as
    // a failure, but construction goes on.
    explicit FileOf(const std::vector<std::uint8_t>& bytes)
        : path_((std::filesystem::temp_directory_path() / "bmp-header-test-XXXXXX").string()) {
        const int fd = ::mkstemp(path_.data());
        EXPECT_GE(fd, 0);
        // write returns ssize_t, so the byte count is cast to match; anything short of the whole
        // vector fails the test.
        EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ::close(fd);
    }
    ~FileOf() { std::filesystem::remove(path_); }
    // Copying is deleted so that only one object removes the file it names.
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
    // Expected true only where the file is one bit per pixel, as in the OneBit row.
    bool monochrome = false;
};

// GoogleTest calls this to show a row, so a failure names the row instead of dumping its bytes.
void PrintTo(const Decoded& row, std::ostream* out) {
    *out << row.name;
}

class DecodesTo : public testing::TestWithParam<Decoded> {};

TEST_P(DecodesTo, PixelsTopRowFirst) {
    const Decoded& row = GetParam();
    // The in-memory path: the built bytes go straight to decodeBmp.
    const bmp::Picture picture = bmp::decodeBmp(buildBmp(row.file));
    EXPECT_EQ(picture.width, row.width);
    EXPECT_EQ(picture.height, row.height);
    EXPECT_EQ(picture.monochrome, row.monochrome);
    EXPECT_EQ(picture.pixels, row.pixels);
}

TEST_P(DecodesTo, TheSameFromAFile) {
    const Decoded& row = GetParam();
    const FileOf file(buildBmp(row.file));
    // The same row through readBmpFile on a temporary file; both tests check the same four fields,
    // so the two paths must agree.
    const bmp::Picture picture = bmp::readBmpFile(file.path());
    EXPECT_EQ(picture.width, row.width);
    EXPECT_EQ(picture.height, row.height);
    EXPECT_EQ(picture.monochrome, row.monochrome);
    EXPECT_EQ(picture.pixels, row.pixels);
}

// Starts from the builder's default fields, which here give two pixels in one row. Each 16-bit
// pixel is stored low byte first: 0x7FFF sets all three 5-bit channels and reads as White, while
// 0x8000 sets only the unused top bit and reads as Black.
BmpFields plain16(std::vector<std::uint8_t> row) {
    BmpFields f;
    f.bitsPerPixel = 16;
    f.height = 1;
    f.pixels = std::move(row);
    return f;
}

// Bottom-up rows come out in reverse order: Indexed8BottomUp yields White, Black, Black, White,
// and the same bytes with height -2 yield Black, White, White, Black.
const Decoded DecodedFiles[] = {
    {"Indexed8BottomUp", bmptest::indexed8(), 2, 2, {White, Black, Black, White}},
    {"Indexed8TopDown",
     with(bmptest::indexed8(), [](BmpFields& f) { f.height = -2; }),
     2,
     2,
     {Black, White, White, Black}},
    {"OneBitHighestBitFirstAcrossBytes",
     with(bmptest::indexed8(),
          [](BmpFields& f) {
              // Nine pixels take two bytes, padded to four. 0b1000'0001 gives indices
              // 1,0,0,0,0,0,0,1 and the top bit of 0b1000'0000 gives the ninth pixel 1, which is
              // White in this palette.
              f.bitsPerPixel = 1;
              f.width = 9;
              f.height = 1;
              f.pixels = {0b1000'0001, 0b1000'0000, 0, 0};
          }),
     9,
     1,
     {White, Black, Black, Black, Black, Black, Black, White, White},
     true},
    {"FourBitHighNibbleFirst",
     with(bmptest::indexed8(),
          [](BmpFields& f) {
              // 0x12 gives indices 1 and 2, and the high nibble of 0x30 gives 3, so the colours
              // are red, green, blue; the low nibble of 0x30 lies past the width and is not read.
              f.bitsPerPixel = 4;
              f.width = 3;
              f.height = 1;
              f.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
              f.colorsUsed = 0; // all 16, but the palette ends where the pixels start
              f.pixels = {0x12, 0x30, 0, 0};
          }),
     3,
     1,
     {Red, Green, Blue}},
    {"CoreHeaderThreeBytePalette",
     with(bmptest::indexed8(), [](BmpFields& f) { f.headerSize = 12; }),
     2,
     2,
     {White, Black, Black, White}},
    {"Rgb24BlueGreenRed",
     with(bmptest::indexed8(),
          [](BmpFields& f) {
              // Each pixel is stored blue, green, red: FF 00 00 is blue and 00 00 FF is red. The
              // six bytes are padded to eight so that the row is a multiple of four.
              f.bitsPerPixel = 24;
              f.height = 1;
              f.palette.clear();
              f.colorsUsed = 0;
              f.pixels = {0xFF, 0, 0, 0, 0, 0xFF, 0, 0};
          }),
     2,
     1,
     {Blue, Red}},
    {"Plain16FiveBitsScaledToWhite", plain16({0xFF, 0x7F, 0x00, 0x80}), 2, 1, {White, Black}},
    {"BitFields565",
     with(plain16({0xFF, 0xFF, 0xE0, 0x07}),
          [](BmpFields& f) {
              // Compression 3 takes the channels from the masks: 0xFFFF fills all three for White,
              // and bytes E0 07 make 0x07E0, the whole green mask, for Green.
              f.compression = 3;
              f.masks = {0xF800, 0x07E0, 0x001F};
          }),
     2,
     1,
     {White, Green}},
    {"Plain32IgnoresFourthByte", bmptest::plain32(), 2, 2, {Blue, White, Red, Green}},
    {"BitFields32ChannelsWhereMasksSay",
     bmptest::bitFields32(40, {0x0000FF, 0x00FF00, 0xFF0000, 0}),
     2,
     2,
     {Red, White, Blue, Green}},
    {"BitFields32WideChannelScaledDown",
     with(bmptest::bitFields32(40, {0x3FF00000, 0x000FFC00, 0x000003FF, 0}),
          [](BmpFields& f) {
              // The second pixel's red field is 0x20000000 >> 20 = 512. Scaled, 512 * 255 / 1023 =
              // 127.6, which rounds to 0x80, giving 0xFF800000.
              f.height = 1;
              f.pixels.clear();
              bmptest::put32(f.pixels, 0x3FF00000); // full red
              bmptest::put32(f.pixels, 0x20000000); // 512 of 1023: 127.6
          }),
     2,
     1,
     {Red, 0xFF800000}},
    {"Header52MasksNoAlpha",
     bmptest::bitFields32(52, {0xFF0000, 0xFF00, 0xFF, 0}),
     2,
     2,
     {Blue, White, Red, Green}},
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
     {Blue, White, Red, Green}},
    {"Rle8RunAndAbsoluteRun", bmptest::rle8(), 3, 2, {Red, Green, Black, White, White, White}},
    {"Rle8SkippedPixelsTakeColorZero",
     with(bmptest::rle8(),
          [](BmpFields& f) {
              // Colour 0 becomes blue so that skipped pixels show. The delta moves from x=0 to x=1
              // in the bottom row, one white pixel is written there, and end of bitmap leaves the
              // rest as colour 0; the bottom row is listed second in the expected pixels.
              f.palette[0] = 0x0000FF;
              f.pixels = {0, 2, 1, 0, 1, 1, 0, 1}; // delta one right, one white pixel, end
          }),
     3,
     2,
     {Blue, Blue, Blue, Blue, White, Blue}},
    {"Rle4AlternatingRunAndAbsoluteRun",
     bmptest::rle4(),
     3,
     2,
     {Red, Green, White, White, Red, White}},
};

// The row names become the test names, so each must be letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(HandBuilt, DecodesTo, testing::ValuesIn(DecodedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// No bytes at all give an empty picture, whereas two bytes "BM" are rejected as Truncated.
TEST(DecodeBmp, NoBytesGiveAnEmptyPicture) {
    const bmp::Picture picture = bmp::decodeBmp({});
    EXPECT_EQ(picture.width, 0);
    EXPECT_EQ(picture.height, 0);
    EXPECT_TRUE(picture.pixels.empty());
}

// The palette ends where the pixels begin; older OS/2 files store fewer colours than the
// depth allows. A pixel naming a colour past the end is rejected, not read out of bounds.
TEST(DecodeBmp, PaletteEndsWherePixelsBegin) {
    // A 12-byte core header stores each palette colour in three bytes. One colour is given, and
    // the eight pixel bytes are two rows of two pixels, each padded to four bytes.
    BmpFields file = bmptest::indexed8();
    file.headerSize = 12;
    file.palette = {0x00FF00};
    file.pixels = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bmp::decodeBmp(buildBmp(file)).pixels, std::vector<std::uint32_t>(4, Green));
    // Index 1 lies past the single colour, so the read must throw rather than look beyond the
    // palette.
    file.pixels[1] = 1;
    EXPECT_THROW(bmp::decodeBmp(buildBmp(file)), bmp::ReadError);
}

// --- Rejected files --------------------------------------------------------------------------

void expectFailure(const std::vector<std::uint8_t>& bytes, Failure failure, const char* reason) {
    // FAIL() is fatal and returns from this function, so a read that succeeds in memory skips the
    // check from a file.
    try {
        const bmp::Picture picture = bmp::decodeBmp(bytes);
        FAIL() << "read as " << picture.width << " x " << picture.height;
    } catch (const bmp::ReadError& error) {
        EXPECT_EQ(error.failure(), failure) << error.detail();
        EXPECT_EQ(error.fileName(), ""); // bytes in memory have no name
        // The reason only needs to appear somewhere in the detail text.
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
    // The short inputs that start like a signature must say where they end; every other foreign
    // file must say that it lacks BM.
    const bool Truncated = GetParam().failure == Failure::Truncated;
    expectFailure(GetParam().bytes, GetParam().failure, Truncated ? "ends" : "BM");
}

// Only the inputs that start like a signature but stop short are Truncated. "Blank" fails on its
// second byte, so it is Invalid.
const Foreign ForeignFiles[] = {
    {"Png",
     {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'},
     Failure::Invalid},
    {"Jpeg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 'J', 'F', 'I', 'F'}, Failure::Invalid},
    {"Text", {'B', 'l', 'a', 'n', 'k', '\n'}, Failure::Invalid},
    {"OneLetterB", {'B'}, Failure::Truncated},
    {"SignatureOnly", {'B', 'M'}, Failure::Truncated},
};

INSTANTIATE_TEST_SUITE_P(HandBuilt, ForeignFile, testing::ValuesIn(ForeignFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// A valid file with one field changed.
struct Rejected {
    const char* name;
    BmpFields base;
    // A plain function pointer works because every change is a lambda without captures.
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
    // The base with the row's change applied is expected to fail both in memory and from a file.
    expectFailure(buildBmp(with(row.base, row.change)), row.failure, row.reason);
}

// The bases read; every row's failure is its change's doing.
TEST(RejectedFile, BasesRead) {
    // These are the four bases the rows use. If one of them failed by itself, every row built on
    // it would pass for the wrong reason.
    for (const BmpFields& base :
         {bmptest::indexed8(), bmptest::bitFields32(40, {0xFF0000, 0xFF00, 0xFF, 0}),
          bmptest::rle8(), bmptest::rle4()}) {
        EXPECT_NO_THROW(bmp::decodeBmp(buildBmp(base)));
    }
}

// These are defined above the table that uses them. Within one file, dynamic initialisation runs
// in order of definition, so they are built before it.
const BmpFields Indexed = bmptest::indexed8();
const BmpFields Masked = bmptest::bitFields32(40, {0xFF0000, 0xFF00, 0xFF, 0});
const BmpFields Rle8 = bmptest::rle8();
const BmpFields Rle4 = bmptest::rle4();
constexpr Failure Invalid = Failure::Invalid;
constexpr Failure Truncated = Failure::Truncated;

// cutAt shortens the built file to that many bytes: 10 stops inside the 14-byte file header, and
// 16 stops in the header size that follows it. EndsInPixels builds the whole file once to learn
// its length, then drops the last byte.
const Rejected RejectedFiles[] = {
    // Headers this reader does not take, or that cannot be.
    {"SignatureBA", Indexed,
     [](BmpFields& f) {
         // Everything but the signature stays valid, so the failure names the BM it expected.
         f.signature = {'B', 'A'};
     },
     Invalid, "BM"},
    {"HeaderSize64", Indexed, [](BmpFields& f) { f.headerSize = 64; }, Invalid, "header size 64"},
    {"HeaderSize41", Indexed, [](BmpFields& f) { f.headerSize = 41; }, Invalid, "header size 41"},
    {"TwoPlanes", Indexed, [](BmpFields& f) { f.planes = 2; }, Invalid, "planes"},
    {"TwoBitsPerPixel", Indexed, [](BmpFields& f) { f.bitsPerPixel = 2; }, Invalid, "2 bits"},
    {"SixtyFourBitsPerPixel", Indexed, [](BmpFields& f) { f.bitsPerPixel = 64; }, Invalid,
     "64 bits"},
    {"CoreHeaderWith32Bits", Masked, [](BmpFields& f) { f.headerSize = 12; }, Invalid,
     "core header"},
    {"JpegCompression", Indexed, [](BmpFields& f) { f.compression = 4; }, Invalid, "compression 4"},
    {"PngCompression", Indexed, [](BmpFields& f) { f.compression = 5; }, Invalid, "compression 5"},
    {"AlphaBitFields", Masked, [](BmpFields& f) { f.compression = 6; }, Invalid, "compression 6"},
    {"Rle8At24Bits", Rle8, [](BmpFields& f) { f.bitsPerPixel = 24; }, Invalid, "with 24 bits"},
    {"Rle4At8Bits", Rle8, [](BmpFields& f) { f.compression = 2; }, Invalid, "with 8 bits"},
    {"BitFieldsAt8Bits", Indexed, [](BmpFields& f) { f.compression = 3; }, Invalid, "with 8 bits"},
    {"ZeroWidth", Indexed, [](BmpFields& f) { f.width = 0; }, Invalid, "dimensions"},
    {"NegativeWidth", Indexed, [](BmpFields& f) { f.width = -2; }, Invalid, "dimensions"},
    {"ZeroHeight", Indexed, [](BmpFields& f) { f.height = 0; }, Invalid, "dimensions"},
    {"MostNegativeHeight", Indexed, [](BmpFields& f) { f.height = INT32_MIN; }, Invalid, "limits"},
    {"WidthPastLimit", Indexed, [](BmpFields& f) { f.width = 16385; }, Invalid, "limits"},
    {"HeightPastLimit", Indexed, [](BmpFields& f) { f.height = 16385; }, Invalid, "limits"},
    {"TopDownHeightPastLimit", Indexed, [](BmpFields& f) { f.height = -16385; }, Invalid, "limits"},
    // Each side within bounds, but more pixels than allowed: rejected before any allocation.
    {"PixelCountPastLimit", Rle8, [](BmpFields& f) { f.width = f.height = 4097; }, Invalid,
     "limits"},
    {"Rle8TopDown", Rle8, [](BmpFields& f) { f.height = -2; }, Invalid, "top down"},
    {"MoreColorsThanIndices", Indexed, [](BmpFields& f) { f.colorsUsed = 257; }, Invalid,
     "palette"},
    {"PixelOffsetInHeaders", Indexed, [](BmpFields& f) { f.pixelOffset = 30; }, Invalid, "inside"},
    {"NoRoomForPalette", Indexed, [](BmpFields& f) { f.pixelOffset = 54; }, Invalid, "no palette"},
    {"PixelNamesMissingColor", Indexed, [](BmpFields& f) { f.pixels[1] = 2; }, Invalid, "colour 2"},
    {"MaskNotOneRun", Masked, [](BmpFields& f) { f.masks[0] = 0xFF0001; }, Invalid, "one run"},
    {"MasksOverlap", Masked, [](BmpFields& f) { f.masks[1] = 0x01FF00; }, Invalid, "overlap"},
    {"MaskPastSixteenBits", Masked, [](BmpFields& f) { f.bitsPerPixel = 16; }, Invalid, "16 bits"},
    // Run-length data that would write outside the picture or use a missing colour.
    {"Rle8RunPastRowEnd", Rle8, [](BmpFields& f) { f.pixels[0] = 4; }, Invalid, "end of the row"},
    {"Rle8AbsolutePastRowEnd", Rle8, [](BmpFields& f) { f.pixels[5] = 4; }, Invalid,
     "end of the row"},
    {"Rle8DeltaOutOfPicture", Rle8,
     [](BmpFields& f) {
         // The escape 0,2 is a delta of 4 right and 0 up, which from x=0 passes the width of 3.
         f.pixels = {0, 2, 4, 0};
     },
     Invalid, "delta"},
    {"Rle8LineBelowLastRow", Rle8, [](BmpFields& f) { f.pixels = {0, 0, 0, 0, 0, 0}; }, Invalid,
     "below"},
    {"Rle8NamesMissingColor", Rle8, [](BmpFields& f) { f.pixels[1] = 4; }, Invalid, "colour 4"},
    {"Rle4RunPastRowEnd", Rle4, [](BmpFields& f) { f.pixels[0] = 4; }, Invalid, "end of the row"},
    {"Rle4NamesMissingColor", Rle4, [](BmpFields& f) { f.pixels[1] = 0x15; }, Invalid, "colour 5"},
    // The file ends before its data does.
    {"EndsInFileHeader", Indexed, [](BmpFields& f) { f.cutAt = 10; }, Truncated, "file header"},
    {"EndsInHeaderSize", Indexed, [](BmpFields& f) { f.cutAt = 16; }, Truncated, "header size"},
    {"EndsInInfoHeader", Indexed, [](BmpFields& f) { f.cutAt = 40; }, Truncated, "bitmap header"},
    {"EndsInMaskSegment", Masked, [](BmpFields& f) { f.cutAt = 60; }, Truncated, "masks"},
    {"EndsBeforePixels", Indexed, [](BmpFields& f) { f.cutAt = 58; }, Truncated, "past the end"},
    {"EndsFarBeforeTheLastPixel", Indexed, [](BmpFields& f) { f.width = f.height = 4096; },
     Truncated, "pixels"},
    {"EndsInPixels", Indexed, [](BmpFields& f) { f.cutAt = buildBmp(f).size() - 1; }, Truncated,
     "pixels"},
    // A few bytes that claim a large picture: they fail before it is allocated.
    {"Rle8HugeWithoutRuns", Rle8,
     [](BmpFields& f) {
         // With no run data at all, the claim of 4096 by 4096 pixels fails as truncated run-length
         // data, not during allocation.
         f.width = f.height = 4096;
         f.palette = {0};
         f.colorsUsed = 1;
         f.pixels.clear();
     },
     Truncated, "run-length"},
    {"Rle8WithoutEndOfBitmap", Rle8, [](BmpFields& f) { f.pixels.resize(10); }, Truncated,
     "run-length"},
    {"Rle8EndsInAbsoluteRun", Rle8, [](BmpFields& f) { f.pixels.resize(7); }, Truncated,
     "absolute"},
    {"Rle8EndsInPadByte", Rle8, [](BmpFields& f) { f.pixels.resize(9); }, Truncated, "absolute"},
    {"Rle4EndsInDelta", Rle4,
     [](BmpFields& f) {
         // 0,2 opens a delta that needs two more bytes, and only one follows.
         f.pixels = {0, 2, 1};
     },
     Truncated, "delta"},
};

// Every rejected row runs through expectFailure, once in memory and once from a file.
INSTANTIATE_TEST_SUITE_P(HandBuilt, RejectedFile, testing::ValuesIn(RejectedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
