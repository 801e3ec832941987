// Pictures on Windows: an image shows its bitmap's own pixels, scaled as a whole at a
// higher DPI, and takes clicks; text drawn into a bitmap is GDI's, unsmoothed.
#include "Driver.h"

#include "Form.h"
#include "Image.h"
#include "NativeControl.h"
#include "TextRenderer.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace tk::testing;

constexpr tk::Color Green = 0x00228B22;

tk::Bitmap checkerboard(int width, int height) {
    tk::Bitmap picture(width, height, tk::White);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.row(y)[x] = tk::pixelOf((x + y) % 2 == 0 ? Green : tk::colorFromRgb(x, y, 7));
        }
    }
    return picture;
}

class Pictures : public testing::Test {
protected:
    Pictures() {
        image->setBounds(10, 10, 40, 30);
        image->onClick = [this](tk::Control* sender) {
            ++clicks;
            EXPECT_EQ(sender, image);
        };
        showActive(form);
    }
    tk::Form form;
    tk::Image* image = form.add<tk::Image>();
    int clicks = 0;
};

TEST_F(Pictures, ShowsTheBitmapsOwnPixels) {
    const tk::Bitmap picture = checkerboard(40, 30);
    image->setPicture(picture);
    const tk::Bitmap shown = grab(*image);
    ASSERT_EQ(shown.width(), 40);
    ASSERT_EQ(shown.height(), 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(shown.colorAt(x, y), picture.colorAt(x, y)) << x << "," << y;
        }
    }
}

TEST_F(Pictures, DrawingOnTheCanvasShowsAtOnce) {
    image->canvas().setBrushColor(Green);
    image->canvas().drawRectangle(-1, -1, 41, 31);
    EXPECT_EQ(grab(*image).colorAt(20, 15), Green);
}

TEST_F(Pictures, EachPixelIsABlockOfTwoAtTwiceTheDpi) {
    const tk::Bitmap picture = checkerboard(40, 30);
    image->setPicture(picture);
    RECT suggested{0, 0, 200, 200};
    SendMessageW(tk::hwndOf(form), WM_DPICHANGED, MAKEWPARAM(192, 192),
                 reinterpret_cast<LPARAM>(&suggested));
    const tk::Bitmap shown = grab(*image);
    ASSERT_EQ(shown.width(), 80);
    ASSERT_EQ(shown.height(), 60);
    for (int y = 0; y < 60; ++y) {
        for (int x = 0; x < 80; ++x) {
            ASSERT_EQ(shown.colorAt(x, y), picture.colorAt(x / 2, y / 2)) << x << "," << y;
        }
    }
}

TEST_F(Pictures, APressAndAReleaseOnTheImageAreAClickEveryTime) {
    for (int i = 0; i < 5; ++i) {
        click(*image);
    }
    EXPECT_EQ(clicks, 5);
    pressAndRelease(*image, MouseButton::Left, {5, 5}, {60, 5});
    pressAndRelease(*image, MouseButton::Right, {5, 5}, {6, 6});
    EXPECT_EQ(clicks, 5);
    pressAndRelease(*image, MouseButton::Left, {5, 5}, {30, 20});
    EXPECT_EQ(clicks, 6);
}

// Unsmoothed: every pixel of the text's cell is ink or background, and the cell is as large
// as textExtent says.
TEST(TextOnWindows, IsInkOnAnOpaqueBackgroundOfTheTextsExtent) {
    tk::Bitmap target(80, 30, tk::White);
    tk::renderText(target, 3, 4, "   17   ", Green);
    const tk::Size extent = tk::textExtent("   17   ");
    EXPECT_EQ(extent.height, 13);
    std::set<tk::Color> colours;
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            const bool inCell = x >= 3 && x < 3 + extent.width && y >= 4 && y < 4 + extent.height;
            if (inCell) {
                colours.insert(target.colorAt(x, y));
            } else {
                ASSERT_EQ(target.colorAt(x, y), tk::White) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(colours, (std::set<tk::Color>{Green, tk::windowTextColor()}));
}

} // namespace
