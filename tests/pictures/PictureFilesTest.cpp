// The files the picture tool writes, read back: run-length bitmaps with the program's own reader,
// to exactly the pixels they were made from, and palette PNGs with Qt's.

#include "BitmapFile.h"
#include "ColourReduction.h"
#include "IconFile.h"

#include "BmpReader.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <span>
#include <vector>

namespace {

// A picture given row by row, each pixel a number that names its colour.
using Row = std::vector<int>;

// Joins two rows into one; `a` arrives as a copy, so appending b's pixels leaves the caller's row
// as it was.
Row operator+(Row a, const Row& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Row same(int colour, int count) {
    return Row(std::size_t(count), colour);
}

// count pixels, each of another colour than the one before: from, from + 1, ...
Row distinct(int from, int count) {
    Row row;
    for (int i = 0; i < count; ++i) {
        row.push_back(from + i);
    }
    return row;
}

// Low byte goes to red and the quotient by 256 to green, so every number below 65536 gives its own
// colour: 1 is qRgb(1, 0, 40) and 257 is qRgb(1, 1, 40).
QRgb colourOf(int number) {
    return qRgb(number % 256, number / 256, 40);
}

// Width comes from the first row, so rows must be non-empty and each at least as long as the
// first.
QImage pictureOf(const std::vector<Row>& rows) {
    QImage image(int(rows.front().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixel(x, y, colourOf(rows[std::size_t(y)][std::size_t(x)]));
        }
    }
    return image;
}

// Reads a little-endian number from the highest byte down, shifting earlier bytes up by 8 each
// step: bytes 36 04 00 00 give 0x0436 = 1078. The quint8 cast keeps a byte above 127 from being
// sign-extended.
std::uint32_t numberAt(const QByteArray& file, int at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        value = value << 8 | quint8(file[at + i]);
    }
    return value;
}

struct Header {
    std::uint32_t width, height, bitsPerPixel, compression, dataSize, coloursUsed, pixelOffset;
};

// Offsets of the standard BMP file header, then the 40-byte info header: width 18, height 22, bits
// per pixel 28, compression 30, data size 34, colours used 46; the pixel data offset sits in the
// file header at 10.
Header headerOf(const QByteArray& file) {
    return {numberAt(file, 18, 4), numberAt(file, 22, 4), numberAt(file, 28, 2),
            numberAt(file, 30, 4), numberAt(file, 34, 4), numberAt(file, 46, 4),
            numberAt(file, 10, 4)};
}

// What the run-length data is made of, walked code by code.
struct Codes {
    int runs = 0;               // (count, index) pairs
    std::vector<int> absolutes; // the pixel count of each absolute run, in the order stored
    int endsOfLine = 0;
    bool endsWithEndOfBitmap = false; // the end-of-bitmap code is the data's last two bytes
    int others = 0;                   // deltas, or codes after the end of the bitmap
};

// Walks RLE8 pairs from the pixel offset. A non-zero first byte is an encoded run; a zero is an
// escape whose second byte means end of line (0), end of bitmap (1), delta (2, two more bytes) or
// an absolute run of that many pixels. The walk stops when fewer than two bytes remain.
Codes codesOf(const QByteArray& file) {
    Codes codes;
    int at = int(headerOf(file).pixelOffset);
    while (at + 1 < file.size()) {
        const int count = quint8(file[at]), value = quint8(file[at + 1]);
        at += 2;
        if (count > 0) {
            ++codes.runs;
        } else if (value == 0) {
            ++codes.endsOfLine;
        } else if (value == 1) {
            // The end-of-bitmap code counts as proper only when its two bytes are the file's last;
            // anything after it is counted in others.
            codes.endsWithEndOfBitmap = at == file.size();
            if (!codes.endsWithEndOfBitmap) {
                ++codes.others;
            }
            break;
        } else if (value == 2) {
            ++codes.others;
            at += 2;
        } else {
            codes.absolutes.push_back(value);
            // Absolute data is padded to an even length: a run of 5 pixels takes 6 bytes.
            at += value + value % 2;
        }
    }
    return codes;
}

bmp::Picture decoded(const QByteArray& file) {
    return bmp::decodeBmp(std::span(reinterpret_cast<const std::uint8_t*>(file.constData()),
                                    std::size_t(file.size())));
}

// Row by row from the top, each pixel forced opaque, so it can be compared with what the reader
// returns.
std::vector<std::uint32_t> pixelsOf(const QImage& image) {
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            pixels.push_back(0xFF000000U | (image.pixel(x, y) & RGB_MASK));
        }
    }
    return pixels;
}

// An unopenable file gives an empty array rather than an exception.
QByteArray contentsOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each case: a picture and the codes it is stored in, bottom row first. Whatever the codes, the
// program's reader must give back exactly the picture's pixels.
TEST(RunLengthBitmap, DecodesToExactlyThePicturesPixels) {
    // Runs are capped at 255 pixels: the 600-pixel row is 255 + 255 + 90, three runs, and each 300
    // is 255 + 45, two runs each, seven in all. A lone pixel, or two differing ones, is stored as
    // runs of one, since absolute runs need at least three pixels.
    const struct {
        const char* what;
        std::vector<Row> rows;
        int runs;
        std::vector<int> absolutes;
    } cases[] = {
        {"rows longer than the longest run, of one and of two colours",
         {same(1, 600), same(2, 300) + same(3, 300)},
         7,
         {}},
        {"absolute runs of odd length, padded to whole words, one at the end of its row",
         {same(1, 23),
          distinct(10, 5) + same(20, 4) + distinct(30, 4) + same(40, 3) + distinct(50, 7)},
         3,
         {5, 4, 7}},
        {"one or two pixels between runs, too few for an absolute run",
         {same(1, 3) + distinct(5, 1) + same(2, 3) + distinct(6, 2) + same(3, 4)},
         6,
         {}},
        {"an absolute run longer than 255 pixels, in all 256 colours a palette holds",
         {distinct(0, 256) + distinct(0, 44)},
         0,
         {255, 45}},
        {"a single pixel", {same(4, 1)}, 1, {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        const QImage picture = pictureOf(each.rows);
        const auto file = bitmap_file::runLengthBitmap(picture);
        ASSERT_TRUE(file.has_value());

        const Header header = headerOf(*file);
        EXPECT_EQ(file->left(2), "BM");
        EXPECT_EQ(numberAt(*file, 2, 4), std::uint32_t(file->size()));
        EXPECT_EQ(header.bitsPerPixel, 8U);
        EXPECT_EQ(header.compression, 1U);
        EXPECT_EQ(header.width, std::uint32_t(picture.width()));
        EXPECT_EQ(header.height, std::uint32_t(picture.height()));
        EXPECT_EQ(header.coloursUsed, std::uint32_t(colour_reduction::coloursOf(picture).size()));
        // 14-byte file header plus 40-byte info header, then four bytes per palette colour: three
        // colours put the pixels at 66.
        EXPECT_EQ(header.pixelOffset, 54 + 4 * header.coloursUsed);
        EXPECT_EQ(header.dataSize, std::uint32_t(file->size()) - header.pixelOffset);

        const Codes codes = codesOf(*file);
        EXPECT_EQ(codes.runs, each.runs);
        EXPECT_EQ(codes.absolutes, each.absolutes);
        // Rows are separated by an end of line; the last row is closed by the end of the bitmap
        // instead, so a one-row picture has none.
        EXPECT_EQ(codes.endsOfLine, picture.height() - 1);
        EXPECT_TRUE(codes.endsWithEndOfBitmap);
        EXPECT_EQ(codes.others, 0);

        const bmp::Picture read = decoded(*file);
        ASSERT_EQ(read.width, picture.width());
        ASSERT_EQ(read.height, picture.height());
        EXPECT_EQ(read.pixels, pixelsOf(picture));
    }
}

// 257 colours cannot fit an 8-bit palette, so no file is made.
TEST(RunLengthBitmap, IsNotMadeOfMoreThan256Colours) {
    EXPECT_FALSE(bitmap_file::runLengthBitmap(pictureOf({distinct(0, 257)})).has_value());
}

// Each case: the picture, the encoding asked for, and the one the file must come out in.
TEST(WriteBitmap, WritesRunLengthsWhereThePaletteHoldsThePicture) {
    const struct {
        const char* what;
        QImage picture;
        bitmap_file::Encoding asked, written;
    } cases[] = {
        {"256 colours, run lengths asked", pictureOf({distinct(0, 256)}),
         bitmap_file::Encoding::RunLength, bitmap_file::Encoding::RunLength},
        {"257 colours, run lengths asked", pictureOf({distinct(0, 257)}),
         bitmap_file::Encoding::RunLength, bitmap_file::Encoding::TrueColour},
        {"a few colours, true colour asked", pictureOf({same(1, 10), same(2, 10)}),
         bitmap_file::Encoding::TrueColour, bitmap_file::Encoding::TrueColour},
    };
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        // Each case writes to the same path, overwriting the one before.
        const QString path = folder.filePath("picture.bmp");
        EXPECT_EQ(bitmap_file::writeBitmap(each.picture, path, each.asked), each.written);
        const QByteArray file = contentsOf(path);
        const bool runLength = each.written == bitmap_file::Encoding::RunLength;
        // Run-length files must be 8 bits with compression 1; the true-colour fallback is 24 bits,
        // uncompressed.
        EXPECT_EQ(headerOf(file).bitsPerPixel, runLength ? 8U : 24U);
        EXPECT_EQ(headerOf(file).compression, runLength ? 1U : 0U);
        if (runLength) {
            // The written run-length file must be byte for byte what runLengthBitmap makes.
            EXPECT_EQ(file, bitmap_file::runLengthBitmap(each.picture));
        }
        EXPECT_EQ(decoded(file).pixels, pixelsOf(each.picture));
    }
}

TEST(WriteBitmap, ReportsAFileItCannotWrite) {
    QTemporaryDir folder;
    // The folder "missing" is never created, so the file cannot be opened and both encodings must
    // throw.
    const QString path = folder.filePath("missing/picture.bmp");
    for (const auto encoding :
         {bitmap_file::Encoding::RunLength, bitmap_file::Encoding::TrueColour}) {
        EXPECT_THROW(bitmap_file::writeBitmap(pictureOf({same(1, 4)}), path, encoding),
                     std::runtime_error);
    }
}

// A picture with an alpha channel: a few colours come back exactly, many come back as at most a
// palette's worth, each close to the pixel it stands for.
TEST(WritePalettePng, WritesAPalettePngOfThePicture) {
    // Rows 0 and 3 transparent, row 1 solid green, row 2 red with alpha 0 to 240: 18 colours, few
    // enough to come back exactly.
    QImage few(16, 4, QImage::Format_ARGB32);
    few.fill(qRgba(0, 0, 0, 0));
    for (int x = 0; x < 16; ++x) {
        few.setPixel(x, 1, qRgba(73, 153, 70, 255));
        few.setPixel(x, 2, qRgba(200, 30, 40, x * 16));
    }
    // Red and green change with each pixel, giving 1,600 colours, so the palette must approximate.
    QImage many(40, 40, QImage::Format_ARGB32);
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 40; ++x) {
            many.setPixel(x, y, qRgba(x * 6, y * 6, (x + y) * 3, 255 - x));
        }
    }
    QTemporaryDir folder;
    for (const QImage& picture : {few, many}) {
        // The width tells the two pictures apart in failure messages.
        SCOPED_TRACE(picture.width());
        const QString path = folder.filePath("icon.png");
        icon_file::writePalettePng(picture, path);
        const QByteArray file = contentsOf(path);
        // The eight-byte signature, the IHDR length and type, width, height and bit depth put the
        // colour type at byte 25; 3 means a palette image.
        ASSERT_GT(file.size(), 26);
        EXPECT_EQ(file.mid(1, 3), "PNG");
        EXPECT_EQ(int(file[25]), 3) << "colour type";
        const QImage read = QImage(path).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(read.size(), picture.size());
        EXPECT_LE(colour_reduction::coloursOf(read).size(), 256);
        if (colour_reduction::coloursOf(picture).size() <= 256) {
            EXPECT_EQ(read, picture);
            continue;
        }
        int worst = 0;
        for (int y = 0; y < read.height(); ++y) {
            for (int x = 0; x < read.width(); ++x) {
                const QRgb a = read.pixel(x, y), b = picture.pixel(x, y);
                worst =
                    std::max({worst, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
            }
        }
        // Reduced pixels may differ by up to 20 in any channel, alpha included.
        EXPECT_LE(worst, 20);
    }
}

} // namespace
