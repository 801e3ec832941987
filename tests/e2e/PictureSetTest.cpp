// The picture sets as draw-pictures writes them: files, formats, and the properties the window
// relies on when it draws cards with transparency onto the green table; the page's set beside
// the desktop's, with the same pixels in smaller files, and the icons a home screen takes.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <set>
#include <vector>

#include "BmpReader.h"

#include <memory>

namespace {

// The table's colour written out here. Each picture is converted to RGB32, whose pixels carry an
// alpha of 255 as qRgb values do, so pixels compare exactly against it.
const QRgb TableGreen = qRgb(73, 153, 70);

// Runs the program at DRAW_PICTURES with `args` and returns its exit code. A run that takes more
// than 60 seconds, or that ends by crashing, returns -1, so no test that expects 0, 1 or 2 can
// pass on it. Standard error is read only after the program finishes, and only when `errors` is
// given.
int runDrawPictures(const QStringList& args, QString* errors = nullptr) {
    QProcess tool;
    tool.start(DRAW_PICTURES, args);
    if (!tool.waitForFinished(60000))
        return -1;
    if (errors)
        *errors = QString::fromUtf8(tool.readAllStandardError());
    // After a crash the exit code means nothing, so the exit status is checked first.
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1;
}

// Draws both picture sets once for the whole suite into one temporary folder, the desktop's under
// desktop/ and the page's under page/. Every test then reads those files through path(),
// pagePath(), picture() and card().
class PictureSet : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = std::make_unique<QTemporaryDir>();
        // An ASSERT returns from SetUpTestSuite, so the page set is not drawn if the folder or the
        // desktop set failed.
        ASSERT_TRUE(folder_->isValid());
        ASSERT_EQ(runDrawPictures({folder_->filePath("desktop")}), 0);
        ASSERT_EQ(runDrawPictures({"--page", folder_->filePath("page")}), 0);
    }
    static void TearDownTestSuite() { folder_.reset(); }

    static QString path(const QString& name) { return folder_->filePath("desktop/" + name); }
    static QString pagePath(const QString& name) { return folder_->filePath("page/" + name); }
    // Converting to RGB32 lets every test compare pixel() against qRgb values, whatever format the
    // file is stored in.
    static QImage picture(const QString& name) {
        return QImage(path(name)).convertToFormat(QImage::Format_RGB32);
    }
    static QImage card(int value) { return picture(QString("%1.bmp").arg(value)); }
    // The bottom-left pixel holds the colour the window leaves out when it draws a card, as
    // drawSeeThrough in the checks does. For a 71x100 card that is the pixel (0, 99).
    static QRgb seeThrough(const QImage& image) { return image.pixel(0, image.height() - 1); }

private:
    // Shared by all tests. Resetting it in TearDownTestSuite deletes the folder and both sets.
    static std::unique_ptr<QTemporaryDir> folder_;
};
std::unique_ptr<QTemporaryDir> PictureSet::folder_;

// readHeader returns the defaults for a file it cannot read: an empty magic, zero sizes and a
// compression of -1. None of these can match the values the tests expect.
struct BitmapHeader {
    QByteArray magic;
    int width = 0, height = 0, bitsPerPixel = 0, compression = -1;
};

// Reads the 14-byte file header and the 40-byte info header that follows it. In these, the width
// lies at offset 18, the height at 22, the bits per pixel at 28 and the compression at 30.
BitmapHeader readHeader(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray h = in.read(54);
    if (h.size() < 54)
        return {};
    // Reads `bytes` bytes at `at` as a little-endian number, starting from the highest byte. For
    // example, the bytes 47 00 00 00 at offset 18 give a width of 71.
    auto number = [&](int at, int bytes) {
        qint64 v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = v << 8 | quint8(h[at + i]);
        return int(v);
    };
    return {h.left(2), number(18, 4), number(22, 4), number(28, 2), number(30, 4)};
}

// The cards are 71x100, the pile background is 71x172 and the table is 529x201. A compression of 0
// marks an uncompressed bitmap.
TEST_F(PictureSet, EveryPictureIsAnUncompressed24BitBitmapOfItsSize) {
    const struct {
        const char* name;
        int width, height;
    } rows[] = {{"0.bmp", 71, 100},      {"1.bmp", 71, 100}, {"2.bmp", 71, 100},
                {"3.bmp", 71, 100},      {"4.bmp", 71, 100}, {"5.bmp", 71, 100},
                {"6.bmp", 71, 100},      {"7.bmp", 71, 100}, {"blank.bmp", 71, 172},
                {"blank2.bmp", 529, 201}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const BitmapHeader header = readHeader(path(row.name));
        EXPECT_EQ(header.magic, "BM");
        EXPECT_EQ(header.width, row.width);
        EXPECT_EQ(header.height, row.height); // positive: bottom row first, as usual
        EXPECT_EQ(header.bitsPerPixel, 24);
        EXPECT_EQ(header.compression, 0);
    }
}

// Compares the program's own reader, bmp::readBmpFile, with Qt's reader pixel by pixel. The
// program's pixels are laid out row by row from the top, at index y * width + x.
TEST_F(PictureSet, TheProgramsOwnReaderReadsEveryPictureAsQtDoes) {
    for (const char* name : {"0.bmp", "1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp", "7.bmp",
                             "blank.bmp", "blank2.bmp"}) {
        SCOPED_TRACE(name);
        const bmp::Picture read = bmp::readBmpFile(path(name).toStdString());
        const QImage expected = picture(name);
        ASSERT_EQ(read.width, expected.width());
        ASSERT_EQ(read.height, expected.height());
        EXPECT_FALSE(read.monochrome);
        // RGB_MASK drops the alpha byte, so only the colour has to agree. The test counts the
        // differing pixels rather than stopping at the first, so a failure shows how many there
        // are.
        int differing = 0;
        for (int y = 0; y < read.height; ++y)
            for (int x = 0; x < read.width; ++x)
                differing += (read.pixels[y * read.width + x] & RGB_MASK) !=
                             (expected.pixel(x, y) & RGB_MASK);
        EXPECT_EQ(differing, 0);
    }
}

// Card 0 is the empty slot. Since every pixel is its own key, drawing it leaves the pile
// untouched.
TEST_F(PictureSet, TheEmptySlotIsSeeThroughAllOver) {
    const QImage empty = card(0);
    int other = 0;
    for (int y = 0; y < empty.height(); ++y)
        for (int x = 0; x < empty.width(); ++x)
            other += empty.pixel(x, y) != seeThrough(empty);
    EXPECT_EQ(other, 0);
}

// The see-through colour lies only outside the rounded corners, so the table shows there and
// nowhere inside a card; the outline runs all round.
TEST_F(PictureSet, CardsAreSeeThroughOnlyOutsideTheirRoundedCorners) {
    // Only the 6x6 squares at the four corners may hold the key colour.
    const int corner = 6;
    for (int value = 1; value <= 7; ++value) {
        SCOPED_TRACE(value);
        const QImage c = card(value);
        const QRgb key = seeThrough(c);
        // The key must be a colour of its own, not the table's green.
        EXPECT_NE(key, TableGreen);
        for (const QPoint p : {QPoint(0, 0), QPoint(70, 0), QPoint(0, 99), QPoint(70, 99)})
            EXPECT_EQ(c.pixel(p), key) << p.x() << "," << p.y();
        int keyInside = 0, lightOutline = 0;
        for (int y = 0; y < c.height(); ++y)
            for (int x = 0; x < c.width(); ++x) {
                // A pixel counts as near a corner only when both its x and its y lie within 6
                // pixels of an edge. For example, (3, 97) is near a corner, but (3, 50) is not.
                const bool nearCorner =
                    (x < corner || x >= 71 - corner) && (y < corner || y >= 100 - corner);
                if (!nearCorner && c.pixel(x, y) == key)
                    ++keyInside;
                // Outside the corners, the border pixels must be dark, with a gray value of at
                // most 120, so that the outline runs all the way round the card.
                const bool onEdge = x == 0 || x == 70 || y == 0 || y == 99;
                if (onEdge && !nearCorner && qGray(c.pixel(x, y)) > 120)
                    ++lightOutline;
            }
        EXPECT_EQ(keyInside, 0);
        EXPECT_EQ(lightOutline, 0);
    }
}

// Cards fan 18 pixels apart: the top 18 rows are all that shows of a covered card.
TEST_F(PictureSet, TheTopOfEveryCardTellsItsValue) {
    // The 21 pairs of cards 1 to 7 are compared over their top 18 rows, 1278 pixels each. Each
    // pair must differ in more than 60 of them, which is what lets decodePile tell a covered card
    // by its top band.
    for (int a = 1; a <= 7; ++a)
        for (int b = a + 1; b <= 7; ++b) {
            const QImage top = card(a).copy(0, 0, 71, 18), other = card(b).copy(0, 0, 71, 18);
            int differing = 0;
            for (int y = 0; y < 18; ++y)
                for (int x = 0; x < 71; ++x)
                    differing += top.pixel(x, y) != other.pixel(x, y);
            EXPECT_GT(differing, 60) << "cards " << a << " and " << b;
        }
}

// The areas here are window coordinates less TableOrigin (0, 32). The text box at window y 72
// becomes y 40 in blank2.bmp, and the totals' cells at window y 212 become y 180.
TEST_F(PictureSet, TheTableIsTableGreenWhereTheWindowWritesAndUnderTheTextBox) {
    const QImage table = picture("blank2.bmp");
    EXPECT_EQ(table.pixel(500, 100), TableGreen);
    const QRect textBox(488, 40, 33, 97);
    QList<QRect> plain{textBox};
    // The cells lie 79 pixels apart, with the first starting at x 15 and the sixth at x 410.
    for (int p = 1; p <= 6; ++p)
        plain.append(QRect(79 * (p - 1) + 15, 180, 40, 14)); // the totals' cells
    for (int p = 1; p <= 6; ++p)
        plain.append(QRect(80 * (p - 1), 0, 71, 172)); // under the piles
    // A QRect's right() and bottom() are inclusive, so the loops cover exactly width x height
    // pixels.
    for (const QRect& area : plain) {
        int other = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                other += table.pixel(x, y) != TableGreen;
        EXPECT_EQ(other, 0) << area.x() << "," << area.y() << " " << area.width() << "x"
                            << area.height();
    }
}

// Over half of the 71x172 = 12212 pixels, so more than 6106, must be the table's green, and so
// must the bottom-left corner.
TEST_F(PictureSet, ThePileBackgroundLiesOnTheTableGreen) {
    const QImage pile = picture("blank.bmp");
    int green = 0;
    for (int y = 0; y < pile.height(); ++y)
        for (int x = 0; x < pile.width(); ++x)
            green += pile.pixel(x, y) == TableGreen;
    EXPECT_EQ(pile.pixel(0, 171), TableGreen);
    EXPECT_GT(green, pile.width() * pile.height() / 2);
}

// Each icon must have an alpha channel, a fully transparent corner and a fully opaque centre.
TEST_F(PictureSet, TheIconsAreSquareWithTransparentCorners) {
    for (const int size : {64, 128, 256}) {
        SCOPED_TRACE(size);
        const QImage icon(path(QString("quendelhof-%1.png").arg(size)));
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    }
}

// The Windows program's icon: every size it needs, each drawn as the PNG icons are, read back
// with Qt's own reader of icon files.
TEST_F(PictureSet, TheWindowsIconHoldsEverySizeAsDrawn) {
    // Qt's own reader for icon files. The sizes are collected in the order the file stores them,
    // and the expected list fixes that order.
    QImageReader reader(path("quendelhof.ico"), "ico");
    ASSERT_TRUE(reader.canRead()) << reader.errorString().toStdString();
    std::vector<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        ASSERT_TRUE(reader.jumpToImage(i));
        const QImage icon = reader.read();
        ASSERT_FALSE(icon.isNull()) << "size " << i;
        ASSERT_EQ(icon.width(), icon.height());
        sizes.push_back(icon.width());
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << icon.width();
        if (icon.width() == 256) {
            const QImage png(path("quendelhof-256.png"));
            // Both images are converted to ARGB32 first, so QImage's == compares pixels rather
            // than storage formats.
            EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32),
                      png.convertToFormat(QImage::Format_ARGB32));
        }
    }
    EXPECT_EQ(sizes, (std::vector<int>{16, 24, 32, 48, 64, 256}));
}

const char* const PictureNames[] = {"0.bmp", "1.bmp", "2.bmp", "3.bmp",     "4.bmp",
                                    "5.bmp", "6.bmp", "7.bmp", "blank.bmp", "blank2.bmp"};

// Collects the distinct pixel values. Any alpha bits the reader sets are part of each value.
std::set<std::uint32_t> coloursOf(const bmp::Picture& picture) {
    return {picture.pixels.begin(), picture.pixels.end()};
}

// Every picture of the set has few enough colours for a palette, the cards included; the page
// stores each as an 8-bit run-length bitmap that reads as exactly the desktop's 24-bit picture,
// with the program's own reader, which the page uses.
TEST_F(PictureSet, ThePagesPicturesAreRunLengthBitmapsOfTheDesktopsPixels) {
    for (const char* name : PictureNames) {
        SCOPED_TRACE(name);
        const bmp::Picture desktop = bmp::readBmpFile(path(name).toStdString());
        const bmp::Picture page = bmp::readBmpFile(pagePath(name).toStdString());
        // If a picture had more than 256 colours, this check alone reports it. The expectations
        // below then fall back to an uncompressed 24-bit file, so the remaining checks still say
        // something useful.
        EXPECT_LE(coloursOf(desktop).size(), 256U);
        const bool fits = coloursOf(desktop).size() <= 256;
        const BitmapHeader header = readHeader(pagePath(name));
        EXPECT_EQ(header.bitsPerPixel, fits ? 8 : 24);
        // A compression of 1 marks the 8-bit run-length encoding.
        EXPECT_EQ(header.compression, fits ? 1 : 0);
        EXPECT_EQ(header.height, desktop.height); // positive: bottom up, as run lengths must be
        ASSERT_EQ(page.width, desktop.width);
        ASSERT_EQ(page.height, desktop.height);
        // The page's picture must hold exactly the same pixel values, in the same order, as the
        // desktop's.
        EXPECT_TRUE(page.pixels == desktop.pixels);
        // Qt's reader, another one, reads them alike.
        EXPECT_EQ(QImage(pagePath(name)).convertToFormat(QImage::Format_RGB32), picture(name));
    }
}

// What each picture may weigh on the page; together at most 80 KiB, the whole set on the wire.
TEST_F(PictureSet, ThePagesPicturesKeepWithinTheirBudgets) {
    // Together the budgets come to 1024 + 6 x 6144 + 8192 + 3072 + 6144 = 55296 bytes, within the
    // 81920 that 80 KiB allows.
    const struct {
        const char* name;
        qint64 bytes;
    } budgets[] = {{"0.bmp", 1024},     {"1.bmp", 6144},     {"2.bmp", 6144}, {"3.bmp", 6144},
                   {"4.bmp", 6144},     {"5.bmp", 6144},     {"6.bmp", 6144}, {"7.bmp", 8192},
                   {"blank.bmp", 3072}, {"blank2.bmp", 6144}};
    const qint64 all =
        std::accumulate(std::begin(budgets), std::end(budgets), qint64{0},
                        [](qint64 sum, const auto& each) { return sum + each.bytes; });
    EXPECT_LE(all, 80 * 1024);
    for (const auto& each : budgets) {
        EXPECT_LE(QFile(pagePath(each.name)).size(), each.bytes) << each.name;
        // A file size of zero would fit every budget, so each file must also have some content.
        EXPECT_GT(QFile(pagePath(each.name)).size(), 0) << each.name;
    }
}

// A pixel of the green table, not of a card: green outweighs red and blue (the cards' faces are
// cream, their inks red, black-blue and purple).
bool isTable(QRgb pixel) {
    // The comparisons are strict, so a gray pixel with equal channels counts as card, not table.
    return qGreen(pixel) > qRed(pixel) && qGreen(pixel) > qBlue(pixel);
}

// The page's icons: the tab's, see-through around its tile as on the desktop; the home screen's,
// opaque to their corners, the maskable ones with the cards inside the central circle of 80 %
// of the width, the table all round it.
TEST_F(PictureSet, ThePagesIconsArePalettePngsOfTheirShape) {
    // A Tile has transparent corners. A Square is opaque, and its cards may reach out to its
    // edges. A Maskable icon is opaque too, but keeps its cards inside the central circle.
    enum Shape { Tile, Square, Maskable };
    const struct {
        const char* name;
        int size;
        Shape shape;
    } icons[] = {{"quendelhof-64.png", 64, Tile},
                 {"quendelhof-180.png", 180, Square},
                 {"quendelhof-192.png", 192, Square},
                 {"quendelhof-512.png", 512, Square},
                 {"quendelhof-maskable-192.png", 192, Maskable},
                 {"quendelhof-maskable-512.png", 512, Maskable}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.name);
        QFile file(pagePath(icon.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray png = file.readAll();
        // In a PNG, the 8-byte signature and the IHDR chunk's length, type, width, height and bit
        // depth come first. That puts the colour type at byte 25, so the file needs at least 26
        // bytes.
        ASSERT_GT(png.size(), 26);
        EXPECT_EQ(int(png[25]), 3) << "a palette PNG has colour type 3";
        const QImage image = QImage::fromData(png).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(icon.size, icon.size));
        if (icon.shape == Tile) {
            EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
            EXPECT_EQ(qAlpha(image.pixel(icon.size / 2, icon.size / 2)), 255);
            continue;
        }
        // A radius of 0.4 of the width gives a circle 80 % as wide as the icon. For a 192-pixel
        // icon, the centre is at 96 and the radius is 76.8.
        const double centre = icon.size / 2.0, safeRadius = 0.4 * icon.size;
        int seeThrough = 0, cardOutside = 0, cardInside = 0;
        for (int y = 0; y < icon.size; ++y) {
            for (int x = 0; x < icon.size; ++x) {
                const QRgb pixel = image.pixel(x, y);
                seeThrough += qAlpha(pixel) != 255;
                // Distances are measured from the pixel's centre. For the 192-pixel icon, pixel
                // (0, 0) lies at hypot(95.5, 95.5), about 135, which is outside the circle.
                const bool outside = std::hypot(x + 0.5 - centre, y + 0.5 - centre) > safeRadius;
                (outside ? cardOutside : cardInside) += !isTable(pixel);
            }
        }
        EXPECT_EQ(seeThrough, 0);
        // More than a tenth of the icon must be card inside the circle, which is over 3686 pixels
        // at 192.
        EXPECT_GT(cardInside, icon.size * icon.size / 10);
        if (icon.shape == Maskable) {
            EXPECT_EQ(cardOutside, 0);
        } else {
            EXPECT_GT(cardOutside, 0) << "the fan is as large as on the tile";
        }
    }
}

// A plain file called "file" stands where the folder's parent should be, so file/pictures cannot
// be created. The program must then exit with 1 and say "cannot create" on standard error.
TEST(DrawPictures, ReportsAFolderItCannotCreate) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString errors;
    EXPECT_EQ(runDrawPictures({dir.filePath("file/pictures")}, &errors), 1);
    EXPECT_TRUE(errors.contains("cannot create")) << errors.toStdString();
}

TEST(DrawPictures, ShowsItsUsageWithoutAFolder) {
    QString errors;
    // With no arguments, the program exits with 2 and prints its usage.
    EXPECT_EQ(runDrawPictures({}, &errors), 2);
    EXPECT_TRUE(errors.contains("usage")) << errors.toStdString();
}

TEST(DrawPictures, ShowsItsUsageForArgumentsItDoesNotTake) {
    QTemporaryDir dir;
    // The cases are --page with no folder, an unknown flag, the flag after the folder, and two
    // folders.
    const QStringList cases[] = {{"--page"},
                                 {"--pages", dir.filePath("set")},
                                 {dir.filePath("set"), "--page"},
                                 {"--page", dir.filePath("a"), dir.filePath("b")}};
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        QString errors;
        EXPECT_EQ(runDrawPictures(args, &errors), 2);
        EXPECT_TRUE(errors.contains("usage: draw-pictures [--page] FOLDER"))
            << errors.toStdString();
    }
    // A call that is rejected must create nothing, not even a folder.
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

} // namespace
