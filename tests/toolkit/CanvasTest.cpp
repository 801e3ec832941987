/*
 * Tests the canvas that draws on bitmaps. It covers how a colour value splits into red, green and
 * blue and into a stored pixel, how rectangles are filled and outlined, how pictures loaded from
 * BMP files are drawn with or without a see-through colour and clipped, and how text is written in
 * the window font. countOf tallies the pixels of one colour in an area, and most tests check a
 * drawing with it. The DrawBitmap fixture writes each picture to a new numbered file in a
 * temporary folder and loads it into one scratch bitmap, so a test can load several pictures in
 * turn. Its 8 x 8 target starts all table green, so any pixel left out shows green.
 */
#include "Canvas.h"
#include "BmpWriter.h"

#include "TempFolder.h"
#include "TextRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

// The table's green written out here on purpose: the toolkit knows no table, and these tests are
// an independent check of how a colour value is read.
constexpr tk::Color TableGreen = 0x00469949;
// Red, green and blue differ in each of these colours, so that one channel read as another shows.
constexpr tk::Color Red = tk::colorFromRgb(0xE0, 0x20, 0x40);
constexpr tk::Color Blue = tk::colorFromRgb(0x20, 0x40, 0xE0);
constexpr tk::Color Yellow = tk::colorFromRgb(0xF0, 0xD0, 0x30);

TEST(Colors, AreBlueInTheHighByte) {
    // Read from the low byte up, 0x00469949 gives 0x49 = 73 red, 0x99 = 153 green and 0x46 = 70
    // blue.
    EXPECT_EQ(tk::redOf(TableGreen), 73);
    EXPECT_EQ(tk::greenOf(TableGreen), 153);
    EXPECT_EQ(tk::blueOf(TableGreen), 70);
    EXPECT_EQ(tk::colorFromRgb(73, 153, 70), TableGreen);
    // In memory a pixel keeps blue in its first byte, as Qt's and Windows' 32-bit pictures do.
    EXPECT_EQ(tk::pixelOf(TableGreen), 0xFF499946U);
    EXPECT_EQ(tk::colorOfPixel(0xFF499946U), TableGreen);
}

// Counts the pixels of one colour in a part of a bitmap.
int countOf(const tk::Canvas& canvas, tk::Rect area, tk::Color color) {
    int count = 0;
    // bottom() and right() are exclusive ends. A Rect{0, 0, 8, 8} walks x and y from 0 to 7, which
    // is 64 pixels.
    for (int y = area.top; y < area.bottom(); ++y) {
        for (int x = area.left; x < area.right(); ++x) {
            count += canvas.pixelAt(x, y) == color ? 1 : 0;
        }
    }
    return count;
}

// left, top, right and bottom are handed to drawRectangle, with right and bottom exclusive.
struct RectangleCase {
    const char* name;
    tk::Rect bitmap;
    int left, top, right, bottom;
    tk::Rect outline; // the pixels on the outline, inside the bitmap: its bounding box
    // The pixels expected in the brush colour.
    tk::Rect interior;

    friend void PrintTo(const RectangleCase& row, std::ostream* out) { *out << row.name; }
};

class Rectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(Rectangle, FillsWithTheBrushAndOutlinesInBlackWithRightAndBottomJustOutside) {
    const RectangleCase& row = GetParam();
    tk::Bitmap bitmap(row.bitmap.width, row.bitmap.height, tk::White);
    tk::Canvas canvas(bitmap);
    canvas.setBrushColor(TableGreen);
    canvas.drawRectangle(row.left, row.top, row.right, row.bottom);

    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const tk::Point p{x, y};
            // A pixel is on the outline when it lies in the outline box and on one of the lines x
            // = left, x = right - 1, y = top or y = bottom - 1. For Inside, that puts the edges at
            // x 2 and 6 and at y 3 and 8, and the interior at x 3 to 5 and y 4 to 7.
            const bool onEdge = row.outline.contains(p) && (x == row.left || x == row.right - 1 ||
                                                            y == row.top || y == row.bottom - 1);
            const tk::Color expected = onEdge                     ? tk::Black
                                       : row.interior.contains(p) ? TableGreen
                                                                  : tk::White;
            ASSERT_EQ(canvas.pixelAt(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

// In OverTheWholePilePicture, the rectangle from -10 to 100 and 200 puts every edge outside the 71
// x 172 bitmap, so every pixel is brush green. OneByOne, from 1 to 2, is a single outline pixel.
// EmptyDrawsNothing has left equal to right, and Inverted has right before left.
INSTANTIATE_TEST_SUITE_P(
    Figures, Rectangle,
    testing::Values(RectangleCase{"Inside", tk::Rect{0, 0, 10, 10}, 2, 3, 7, 9,
                                  tk::Rect{2, 3, 5, 6}, tk::Rect{3, 4, 3, 4}},
                    RectangleCase{"OverTheWholePilePicture", tk::Rect{0, 0, 71, 172}, -10, -10, 100,
                                  200, tk::Rect{}, tk::Rect{0, 0, 71, 172}},
                    RectangleCase{"OneByOneIsOutlineOnly", tk::Rect{0, 0, 5, 5}, 1, 1, 2, 2,
                                  tk::Rect{1, 1, 1, 1}, tk::Rect{}},
                    RectangleCase{"TwoByTwoHasNoInterior", tk::Rect{0, 0, 5, 5}, 1, 1, 3, 3,
                                  tk::Rect{1, 1, 2, 2}, tk::Rect{}},
                    RectangleCase{"EdgesOnTheBitmapBorder", tk::Rect{0, 0, 6, 4}, 0, 0, 6, 4,
                                  tk::Rect{0, 0, 6, 4}, tk::Rect{1, 1, 4, 2}},
                    RectangleCase{"EmptyDrawsNothing", tk::Rect{0, 0, 5, 5}, 2, 2, 2, 4, tk::Rect{},
                                  tk::Rect{}},
                    RectangleCase{"InvertedDrawsNothing", tk::Rect{0, 0, 5, 5}, 4, 4, 1, 1,
                                  tk::Rect{}, tk::Rect{}}),
    [](const auto& info) { return std::string(info.param.name); });

class DrawBitmap : public testing::Test {
protected:
    // Loads a picture written by the test into the scratch bitmap.
    void load(const std::string& bytes) {
        const std::filesystem::path path =
            folder_.filePath("card" + std::to_string(files_++) + ".bmp");
        bmptest::writeFile(path, bytes);
        card_.load(path.string());
    }

    TempFolder folder_;
    int files_ = 0;
    tk::Bitmap card_;
    tk::Bitmap target_{8, 8, TableGreen};
    tk::Canvas canvas_{target_};
};

// A 4 x 4 card: red frame, yellow inside, bottom-left pixel blue (the see-through colour),
// and one more blue pixel in the middle.
tk::Color cardPixel(int x, int y) {
    // With y growing downward, 0,3 is the bottom-left pixel and so sets the see-through colour.
    if ((x == 0 && y == 3) || (x == 2 && y == 2)) {
        return Blue;
    }
    return (x == 0 || y == 0 || x == 3 || y == 3) ? Red : Yellow;
}

TEST_F(DrawBitmap, WithTransparencyLeavesOutEveryPixelOfTheBottomLeftColour) {
    load(bmptest::bitmap24(4, 4, cardPixel));
    card_.setTransparent(true);
    ASSERT_EQ(card_.transparentColor(), Blue);

    // Drawn at 2,1, the card covers x 2 to 5 and y 1 to 4 of the target.
    canvas_.drawBitmap(2, 1, card_);

    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool onCard = x >= 2 && x < 6 && y >= 1 && y < 5;
            // Off the card, cardColor is set to Blue so that the expected colour falls through to
            // the green background.
            const tk::Color cardColor = onCard ? cardPixel(x - 2, y - 1) : Blue;
            const tk::Color expected = cardColor == Blue ? TableGreen : cardColor;
            ASSERT_EQ(canvas_.pixelAt(x, y), expected) << "at " << x << ", " << y;
        }
    }
}

TEST_F(DrawBitmap, WithoutTransparencyCopiesEveryPixel) {
    load(bmptest::bitmap24(4, 4, cardPixel));
    canvas_.drawBitmap(0, 0, card_);

    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            ASSERT_EQ(canvas_.pixelAt(x, y), cardPixel(x, y));
        }
    }
    EXPECT_EQ(canvas_.pixelAt(4, 4), TableGreen);
}

TEST_F(DrawBitmap, TakesTheTransparentColourAnewForEachPictureLoaded) {
    card_.setTransparent(true);
    // The first picture's bottom-left is Red and the second's is Blue. The see-through colour is
    // taken from the second load, so its three Red pixels are drawn and the Blue one at 0,1 leaves
    // the green showing.
    load(bmptest::bitmap24(2, 2, [](int x, int y) { return x == 0 && y == 1 ? Red : Blue; }));
    load(bmptest::bitmap24(2, 2, [](int x, int y) { return x == 0 && y == 1 ? Blue : Red; }));

    canvas_.drawBitmap(0, 0, card_);

    EXPECT_EQ(card_.transparentColor(), Blue);
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 0, 2, 2}, Red), 3);
    EXPECT_EQ(canvas_.pixelAt(0, 1), TableGreen);
}

TEST_F(DrawBitmap, MonochromePictureLeavesOutWhiteWhateverItsBottomLeftPixel) {
    card_.setTransparent(true);
    // Black bottom-left; white only in the top row.
    load(bmptest::monochrome(3, 3, [](int, int y) { return y == 0; }));

    canvas_.drawBitmap(0, 0, card_);

    EXPECT_EQ(card_.transparentColor(), tk::White);
    // The white top row is left out and shows green. The 6 black pixels of rows 1 and 2 are drawn.
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 0, 3, 1}, TableGreen), 3);
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 1, 3, 2}, tk::Black), 6);
}

TEST_F(DrawBitmap, IsClippedAtEveryEdgeOfTheTarget) {
    load(bmptest::bitmap24(4, 4, Red));
    for (const tk::Point at :
         {tk::Point{-2, -2}, tk::Point{6, 6}, tk::Point{-3, 5}, tk::Point{6, -3}}) {
        canvas_.drawBitmap(at.x, at.y, card_);
    }
    // Each 4 x 4 picture overlaps the 8 x 8 target by: a 2 x 2 corner at -2,-2 (4 pixels), another
    // at 6,6 (4), a strip 1 wide and 3 high at -3,5 (3), and one 2 wide and 1 high at 6,-3 (2),
    // making 13 in all.
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 0, 8, 8}, Red), 4 + 4 + 3 + 2);
    canvas_.drawBitmap(100, 100, card_);
    // Pictures drawn wholly outside the target add nothing, so the count stays 13.
    canvas_.drawBitmap(-100, 0, card_);
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 0, 8, 8}, Red), 13);
}

TEST_F(DrawBitmap, EmptyFileGivesAnEmptyBitmapThatDrawsNothing) {
    card_.setTransparent(true);
    // An empty string writes a file of zero bytes. Loading it gives an empty bitmap, which draws
    // nothing even with transparency on.
    load(std::string());

    canvas_.drawBitmap(0, 0, card_);

    EXPECT_TRUE(card_.empty());
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 0, 8, 8}, TableGreen), 64);
}

TEST_F(DrawBitmap, FailedLoadKeepsThePreviousPicture) {
    load(bmptest::bitmap24(3, 2, Red));
    // The load that throws PictureError leaves card_ at the 3 x 2 size of the earlier picture.
    EXPECT_THROW(load("no bitmap at all"), tk::PictureError);
    EXPECT_EQ(card_.width(), 3);
    EXPECT_EQ(card_.height(), 2);
}

TEST_F(DrawBitmap, CopiesOfALoadedBitmapAreIndependentAndOutliveIt) {
    load(bmptest::bitmap24(4, 4, cardPixel));
    // original is copied from card_, and copy is copied from original. Drawing on copy leaves
    // original yellow inside, and copy keeps its pixels after original and card_ are gone.
    auto original = std::make_unique<tk::Bitmap>(card_);
    tk::Bitmap copy = *original;
    tk::Canvas onCopy(copy);
    onCopy.setBrushColor(Red);
    onCopy.drawRectangle(0, 0, 4, 4);
    EXPECT_EQ(tk::Canvas(*original).pixelAt(1, 1), Yellow);
    original.reset();
    card_ = tk::Bitmap();
    EXPECT_EQ(onCopy.pixelAt(1, 1), Red);
    // The rectangle drawn on copy is black at its corner 0,0 and in the red brush colour at 1,1.
    EXPECT_EQ(onCopy.pixelAt(0, 0), tk::Black);
}

TEST(PixelAt, ReadsTheBitmapAndGivesInvalidColorOutsideIt) {
    tk::Bitmap bitmap(3, 2, Yellow);
    const tk::Canvas canvas(bitmap);
    EXPECT_EQ(canvas.pixelAt(2, 1), Yellow);
    // x 3 is one past the 3-wide bitmap, and y -1 is above it.
    EXPECT_EQ(canvas.pixelAt(3, 1), tk::InvalidColor);
    EXPECT_EQ(canvas.pixelAt(0, -1), tk::InvalidColor);
}

class WriteText : public testing::Test {
protected:
    tk::Bitmap target_{120, 40, Red};
    tk::Canvas canvas_{target_};
};

TEST_F(WriteText, FillsACellOfTheBrushColourFromTheTopLeftCorner) {
    const std::string text = "   15   ";
    // The width and height that textExtent gives for the padded text are the size of the cell it
    // fills.
    const int width = tk::textExtent(text).width;
    const int height = tk::textExtent(text).height;
    canvas_.setBrushColor(TableGreen);
    canvas_.writeText(10, 5, text);

    const tk::Rect cell{10, 5, width, height};
    // Nothing outside the cell changes.
    EXPECT_EQ(countOf(canvas_, tk::Rect{0, 0, 120, 40}, Red), 120 * 40 - width * height);
    // The three spaces on each side are plain background.
    const int spaces = tk::textExtent("   ").width;
    // A strip one pixel narrower than the three spaces, at the left edge of the cell and again
    // ending at its right edge, must be all brush colour.
    EXPECT_EQ(countOf(canvas_, tk::Rect{10, 5, spaces - 1, height}, TableGreen),
              (spaces - 1) * height);
    EXPECT_EQ(
        countOf(canvas_, tk::Rect{cell.right() - spaces + 1, 5, spaces - 1, height}, TableGreen),
        (spaces - 1) * height);
    // The digits are drawn in the window-text colour; every pixel of the cell is ink or brush.
    const tk::Color ink = tk::windowTextColor();
    const int inkPixels = countOf(canvas_, cell, ink);
    // More than 10 ink pixels shows that the digits were drawn at all.
    EXPECT_GT(inkPixels, 10);
    EXPECT_EQ(inkPixels + countOf(canvas_, cell, TableGreen), width * height);
}

// A line of the window font is 13 pixels high at 96 dots per inch, as the layout expects.
TEST_F(WriteText, LinesOfTheWindowFontAreThirteenPixelsHigh) {
    EXPECT_EQ(tk::textExtent("15").height, 13);
    // Two digits measure wider than one, so the width follows the text.
    EXPECT_GT(tk::textExtent("15").width, tk::textExtent("1").width);
}

} // namespace
