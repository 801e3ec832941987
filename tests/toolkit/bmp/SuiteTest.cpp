// The reader against the BMP Suite: every file has a row that says what the reader makes of it.
// Files that read are compared pixel for pixel with Qt's own reader, where Qt reads them
// right, and with the suite's PNG renderings, where it has one.
#include "BmpReader.h"

#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <ostream>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string SuiteDir = BMPSUITE_DIR;

// Bits per channel as stored. Qt keeps a channel narrower than 8 bits in the top bits of its
// 8-bit value (a full 5-bit red is 248); the reader scales it to 0..255 (255). Comparing at
// the stored precision checks that both read the same sample.
struct Depth {
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
};

enum class Expect { Reads, Invalid, Truncated };

struct SuiteFile {
    const char* path;                // under the suite folder
    Expect expect = Expect::Reads;   // Reads, or fails with this failure
    bool likeQt = false;             // Qt reads this file right: compare with Qt
    Depth depth{};                   // of the stored channels, for comparing with Qt
    const char* reference = nullptr; // the suite's rendering in reference/, if any
    int tolerance = 0;               // channels wider than 8 bits may round either way
};

void PrintTo(const SuiteFile& file, std::ostream* out) {
    *out << file.path;
}

std::string rowName(const testing::TestParamInfo<SuiteFile>& info) {
    std::string name = std::filesystem::path(info.param.path).stem().string();
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

std::uint32_t widen(std::uint32_t value, int bits) {
    const std::uint32_t maximum = (1U << bits) - 1;
    return (value * 255 + maximum / 2) / maximum;
}

std::uint32_t channel(std::uint32_t argb, int shift) {
    return argb >> shift & 0xFF;
}

std::uint32_t fromQt(QRgb qt, const Depth& depth, bool qtHasAlpha) {
    const auto take = [](std::uint32_t value, int bits) {
        return widen(value >> (8 - bits), bits);
    };
    const std::uint32_t alpha = qtHasAlpha ? take(std::uint32_t(qAlpha(qt)), depth.alpha) : 0xFF;
    return alpha << 24 | take(std::uint32_t(qRed(qt)), depth.red) << 16 |
           take(std::uint32_t(qGreen(qt)), depth.green) << 8 |
           take(std::uint32_t(qBlue(qt)), depth.blue);
}

// Where the expected pixel is fully transparent, its colour is of no account.
bool matches(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    const auto near = [&](int shift) {
        const int difference = int(channel(actual, shift)) - int(channel(expected, shift));
        return std::abs(difference) <= tolerance;
    };
    if (channel(expected, 24) == 0) {
        return near(24);
    }
    return near(24) && near(16) && near(8) && near(0);
}

std::string hex(std::uint32_t value) {
    std::ostringstream out;
    out << std::hex << value;
    return out.str();
}

template <typename Expected>
testing::AssertionResult samePixels(const bmp::Picture& picture, const QImage& image, int tolerance,
                                    Expected expected) {
    if (image.isNull()) {
        return testing::AssertionFailure() << "the oracle reads nothing";
    }
    if (picture.width != image.width() || picture.height != image.height()) {
        return testing::AssertionFailure()
               << picture.width << " x " << picture.height << " instead of " << image.width()
               << " x " << image.height();
    }
    int wrong = 0;
    std::string first;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const std::uint32_t actual =
                picture.pixels[std::size_t(y) * std::size_t(picture.width) + std::size_t(x)];
            const std::uint32_t wanted = expected(image.pixel(x, y));
            if (!matches(actual, wanted, tolerance) && wrong++ == 0) {
                first = std::string("(")
                            .append(std::to_string(x))
                            .append(", ")
                            .append(std::to_string(y))
                            .append(") is ")
                            .append(hex(actual))
                            .append(" instead of ")
                            .append(hex(wanted));
            }
        }
    }
    if (wrong > 0) {
        return testing::AssertionFailure() << wrong << " pixels differ, first " << first;
    }
    return testing::AssertionSuccess();
}

bmp::Failure failureOf(Expect expect) {
    return expect == Expect::Invalid ? bmp::Failure::Invalid : bmp::Failure::Truncated;
}

class SuiteFileTest : public testing::TestWithParam<SuiteFile> {};

TEST_P(SuiteFileTest, ReadsAsItsRowSays) {
    const SuiteFile& file = GetParam();
    const std::string path = SuiteDir + "/" + file.path;
    if (file.expect != Expect::Reads) {
        try {
            bmp::readBmpFile(path);
            FAIL() << "read, but should fail";
        } catch (const bmp::ReadError& error) {
            EXPECT_EQ(error.failure(), failureOf(file.expect)) << error.detail();
        }
        return;
    }
    const bmp::Picture picture = bmp::readBmpFile(path);
    if (file.likeQt) {
        QImageReader reader(QString::fromStdString(path), "bmp");
        const QImage qt = reader.read();
        const bool qtHasAlpha = qt.hasAlphaChannel();
        EXPECT_TRUE(samePixels(picture, qt.convertToFormat(QImage::Format_ARGB32), 0,
                               [&](QRgb pixel) { return fromQt(pixel, file.depth, qtHasAlpha); }))
            << "compared with Qt";
        EXPECT_EQ(picture.monochrome, qt.format() == QImage::Format_Mono);
    }
    if (file.reference != nullptr) {
        const QImage reference(QString::fromStdString(SuiteDir + "/reference/" + file.reference));
        EXPECT_TRUE(samePixels(picture, reference.convertToFormat(QImage::Format_ARGB32),
                               file.tolerance, [](QRgb pixel) { return std::uint32_t(pixel); }))
            << "compared with " << file.reference;
    }
}

constexpr Depth Rgb555{5, 5, 5};
constexpr Depth Rgb565{5, 6, 5};

// Good files: all read, all like Qt and like the suite's rendering.
const SuiteFile GoodFiles[] = {
    {.path = "g/pal1.bmp", .likeQt = true, .reference = "pal1.png"},
    {.path = "g/pal1bg.bmp", .likeQt = true, .reference = "pal1bg.png"},
    {.path = "g/pal1wb.bmp", .likeQt = true, .reference = "pal1.png"},
    {.path = "g/pal4.bmp", .likeQt = true, .reference = "pal4.png"},
    {.path = "g/pal4gs.bmp", .likeQt = true, .reference = "pal4gs.png"},
    {.path = "g/pal4rle.bmp", .likeQt = true, .reference = "pal4.png"},
    {.path = "g/pal8-0.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8gs.bmp", .likeQt = true, .reference = "pal8gs.png"},
    {.path = "g/pal8nonsquare.bmp", .likeQt = true, .reference = "pal8nonsquare-e.png"},
    {.path = "g/pal8os2.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8rle.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8topdown.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8v4.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8v5.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "g/pal8w124.bmp", .likeQt = true, .reference = "pal8w124.png"},
    {.path = "g/pal8w125.bmp", .likeQt = true, .reference = "pal8w125.png"},
    {.path = "g/pal8w126.bmp", .likeQt = true, .reference = "pal8w126.png"},
    {.path = "g/rgb16-565.bmp", .likeQt = true, .depth = Rgb565, .reference = "rgb16-565.png"},
    {.path = "g/rgb16-565pal.bmp", .likeQt = true, .depth = Rgb565, .reference = "rgb16-565.png"},
    {.path = "g/rgb16.bmp", .likeQt = true, .depth = Rgb555, .reference = "rgb16.png"},
    {.path = "g/rgb16bfdef.bmp", .likeQt = true, .depth = Rgb555, .reference = "rgb16.png"},
    {.path = "g/rgb24.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "g/rgb24pal.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "g/rgb32.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "g/rgb32bf.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "g/rgb32bfdef.bmp", .likeQt = true, .reference = "rgb24.png"},
};

// Questionable files: read where the file is sound and within what the reader takes; Qt is no
// oracle where it reads a file wrong or not at all.
const SuiteFile QuestionableFiles[] = {
    // OS/2 2.x headers (64 and 16 bytes) and their Huffman and RLE24 encodings are not taken.
    {.path = "q/pal1huffmsb.bmp", .expect = Expect::Invalid},
    {.path = "q/pal8os2v2-16.bmp", .expect = Expect::Invalid},
    {.path = "q/pal8os2v2-sz.bmp", .expect = Expect::Invalid},
    {.path = "q/pal8os2v2.bmp", .expect = Expect::Invalid},
    {.path = "q/rgb24rle24.bmp", .expect = Expect::Invalid},
    // 2 bits per pixel and alpha bit fields exist only on Windows CE.
    {.path = "q/pal2.bmp", .expect = Expect::Invalid},
    {.path = "q/pal2color.bmp", .expect = Expect::Invalid},
    {.path = "q/rgba32abf.bmp", .expect = Expect::Invalid},
    // Embedded JPEG and PNG, and 64 bits per pixel, are not bitmaps this reader decodes.
    {.path = "q/rgb24jpeg.bmp", .expect = Expect::Invalid},
    {.path = "q/rgb24png.bmp", .expect = Expect::Invalid},
    {.path = "q/rgba64.bmp", .expect = Expect::Invalid},
    // 300 colours cannot all be named by 8-bit pixels: the header contradicts itself.
    {.path = "q/pal8oversizepal.bmp", .expect = Expect::Invalid},
    // A palette of one colour, which is all the pixels use.
    {.path = "q/pal1p1.bmp", .likeQt = true, .reference = "pal1p1.png"},
    // Run-length data that skips pixels: they keep palette colour 0. Qt leaves them
    // transparent or colour 0 depending on the depth, so only the rendering is an oracle.
    {.path = "q/pal4rlecut.bmp", .reference = "pal4rlecut-0.png"},
    {.path = "q/pal4rletrns.bmp", .reference = "pal4rletrns-0.png"},
    {.path = "q/pal8rlecut.bmp", .reference = "pal8rlecut-0.png"},
    {.path = "q/pal8rletrns.bmp", .reference = "pal8rletrns-0.png"},
    // Gaps before the pixels and odd values in the file header's size and reserved fields: the
    // reader goes by the pixel offset and ignores the rest.
    {.path = "q/pal8offs.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "q/pal8os2-hs.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "q/pal8os2-sz.bmp", .likeQt = true, .reference = "pal8.png"},
    {.path = "q/pal8os2v2-40sz.bmp", .likeQt = true, .reference = "pal8.png"},
    // A core file whose palette is shorter than 256 colours: it ends where the pixels start.
    // Qt reads 256 colours, running into the pixels.
    {.path = "q/pal8os2sp.bmp", .reference = "pal8.png"},
    // Odd channel widths, scaled to 0..255.
    {.path = "q/rgb16-231.bmp", .likeQt = true, .depth = {2, 3, 1}, .reference = "rgb16-231.png"},
    {.path = "q/rgb16-3103.bmp", .reference = "rgb16-3103.png", .tolerance = 1},
    {.path = "q/rgb32-111110.bmp", .reference = "rgb24.png", .tolerance = 1},
    {.path = "q/rgb32-7187.bmp", .reference = "rgb32-7187.png", .tolerance = 1},
    {.path = "q/rgb32-xbgr.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "q/rgb32h52.bmp", .reference = "rgb24.png"},
    // Unused bits that are set do not make the picture transparent.
    {.path = "q/rgb16faketrns.bmp", .likeQt = true, .depth = Rgb555, .reference = "rgb16.png"},
    {.path = "q/rgb32fakealpha.bmp", .likeQt = true, .reference = "rgb24.png"},
    // A palette in a true-colour file is skipped, whatever its size.
    {.path = "q/rgb24largepal.bmp", .likeQt = true, .reference = "rgb24.png"},
    // Colour profiles are not applied: prof2 swaps red and green and relies on its profile to
    // swap them back, so it reads like Qt reads it, not like the rendering.
    {.path = "q/rgb24lprof.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "q/rgb24prof.bmp", .likeQt = true, .reference = "rgb24.png"},
    {.path = "q/rgb24prof2.bmp", .likeQt = true},
    // Alpha masks in 56- and 124-byte headers give alpha.
    {.path = "q/rgba16-1924.bmp", .reference = "rgba16-1924.png", .tolerance = 1},
    {.path = "q/rgba16-4444.bmp",
     .likeQt = true,
     .depth = {4, 4, 4, 4},
     .reference = "rgba16-4444.png"},
    {.path = "q/rgba16-5551.bmp",
     .likeQt = true,
     .depth = {5, 5, 5, 1},
     .reference = "rgba16-5551.png"},
    {.path = "q/rgba32-1.bmp", .likeQt = true, .reference = "rgba32.png"},
    {.path = "q/rgba32-2.bmp", .likeQt = true, .reference = "rgba32.png"},
    {.path = "q/rgba32-1010102.bmp", .reference = "rgba32-1010102.png", .tolerance = 1},
    {.path = "q/rgba32-61754.bmp", .reference = "rgba32-61754.png", .tolerance = 1},
    {.path = "q/rgba32-81284.bmp", .reference = "rgba32-81284.png", .tolerance = 1},
    {.path = "q/rgba32h56.bmp", .reference = "rgba32.png"},
};

// Bad files: rejected, except where only a field without bearing on the pixels is wrong.
const SuiteFile BadFiles[] = {
    {.path = "b/badbitcount.bmp", .expect = Expect::Invalid},
    {.path = "b/badheadersize.bmp", .expect = Expect::Invalid},
    {.path = "b/badpalettesize.bmp", .expect = Expect::Invalid},
    {.path = "b/badplanes.bmp", .expect = Expect::Invalid},
    {.path = "b/badwidth.bmp", .expect = Expect::Invalid},
    {.path = "b/reallybig.bmp", .expect = Expect::Invalid},
    {.path = "b/rletopdown.bmp", .expect = Expect::Invalid},
    {.path = "b/pal8badindex.bmp", .expect = Expect::Invalid},
    {.path = "b/badrle.bmp", .expect = Expect::Invalid},
    {.path = "b/badrle4.bmp", .expect = Expect::Invalid},
    {.path = "b/badrle4bis.bmp", .expect = Expect::Invalid},
    {.path = "b/badrle4ter.bmp", .expect = Expect::Invalid},
    {.path = "b/badrlebis.bmp", .expect = Expect::Invalid},
    {.path = "b/badrleter.bmp", .expect = Expect::Invalid},
    {.path = "b/shortfile.bmp", .expect = Expect::Truncated},
    // The image size, the file size and the pixels per metre follow from the rest or do not
    // touch the pixels; all the pixel data is there, so these read.
    {.path = "b/badbitssize.bmp", .likeQt = true, .reference = "pal1.png"},
    {.path = "b/badfilesize.bmp", .likeQt = true, .reference = "pal1.png"},
    {.path = "b/baddens1.bmp", .likeQt = true, .reference = "pal1.png"},
    {.path = "b/baddens2.bmp", .likeQt = true, .reference = "pal1.png"},
    // No blue mask: the picture has no blue, as a mask of no bits says.
    {.path = "b/rgb16-880.bmp", .likeQt = true, .reference = "rgb16-880.png"},
};

// A bitmap array (signature BA) is a container, not a bitmap.
const SuiteFile RelatedFiles[] = {
    {.path = "x/ba-bm.bmp", .expect = Expect::Invalid},
};

INSTANTIATE_TEST_SUITE_P(Good, SuiteFileTest, testing::ValuesIn(GoodFiles), rowName);
INSTANTIATE_TEST_SUITE_P(Questionable, SuiteFileTest, testing::ValuesIn(QuestionableFiles),
                         rowName);
INSTANTIATE_TEST_SUITE_P(Bad, SuiteFileTest, testing::ValuesIn(BadFiles), rowName);
INSTANTIATE_TEST_SUITE_P(Related, SuiteFileTest, testing::ValuesIn(RelatedFiles), rowName);

// A file added to the suite without a row would go untested.
TEST(BmpSuite, EveryFileHasARow) {
    std::set<std::string> rows;
    const auto add = [&](const auto& files) {
        for (const SuiteFile& file : files) {
            rows.insert(file.path);
        }
    };
    add(GoodFiles);
    add(QuestionableFiles);
    add(BadFiles);
    add(RelatedFiles);
    std::set<std::string> files;
    for (const char* folder : {"g", "q", "b", "x"}) {
        for (const auto& entry : std::filesystem::directory_iterator(SuiteDir + "/" + folder)) {
            files.insert(std::string(folder) + "/" + entry.path().filename().string());
        }
    }
    EXPECT_EQ(rows, files);
}

} // namespace
