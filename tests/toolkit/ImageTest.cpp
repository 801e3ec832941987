/*
 * Tests the image control in a 100×100 form where a full-window background image, painted in Face,
 * lies under a 30×20 control placed at (10,10). Any screen pixel inside the control that its
 * picture does not cover therefore reads as Face. Pictures come from BMP files written to a
 * temporary folder, from bitmaps set directly, or from drawing on the control's canvas. Screen
 * checks process pending events, then grab the window or the control and compare colours. Other
 * tests check copied pictures, failed loads, keyboard focus and which press-and-release pairs fire
 * onClick.
 */
#include "Image.h"
#include "BmpWriter.h"
#include "Driver.h"
#include "Form.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Red, green and blue differ in each colour of these tests, so that a channel shown in the
// place of another shows.
constexpr tk::Color Red = tk::colorFromRgb(0xC0, 0x40, 0x20);

// Neighbouring pixels differ, and no two of the odd ones are alike: a pixel shown in another's
// place shows too.
tk::Color checkerPixel(int x, int y) {
    // Even squares share one colour, while odd ones vary with x and y. For example, (1,0) gives
    // 0x81,0x40,0xDF and (0,1) gives 0x80,0x41,0xDF. At the far corner of a 30×20 bitmap the blue
    // term is 0xE0-29-19 = 0xB0, so no channel leaves its byte.
    return (x + y) % 2 == 0 ? tk::colorFromRgb(0x10, 0x20, 0x30)
                            : tk::colorFromRgb(0x80 + x, 0x40 + y, 0xE0 - x - y);
}

class ImageControl : public testing::Test {
protected:
    ImageControl() {
        window_.setClientSize(100, 100);
        // A picture that covers the window shows what is the window's own around the image.
        background_->setBounds(0, 0, 100, 100);
        // setBounds takes left, top, width and height, so the control covers window pixels 10..39
        // across and 10..29 down. The screen tests below rely on these edges.
        image_->setBounds(10, 10, 30, 20);
        background_->canvas().setBrushColor(Face);
        // The rectangle reaches one pixel past every edge, as the 12×8 and 30×20 drawings below
        // also do, so the fill covers the border pixels too.
        background_->canvas().drawRectangle(-1, -1, 101, 101);
    }

    // Returns the path as a string, the form loadPicture takes. The file lives in folder_ and is
    // gone once the fixture ends.
    std::string writePicture(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = folder_.filePath(name);
        bmptest::writeFile(path, bytes);
        return path.string();
    }

    // Events are processed before grabbing so that a load, setPicture or drawing made just before
    // is painted first. x and y are window client coordinates, not the control's.
    tk::Color shownAt(int x, int y) {
        tk::testing::processEvents();
        return tk::testing::grab(window_).colorAt(x, y);
    }

    static constexpr tk::Color Face = tk::colorFromRgb(0x30, 0x60, 0x90);
    TempFolder folder_;
    tk::Form window_;
    // Members initialise in declaration order: folder_ and window_ must exist before these add
    // calls, so window_ must stay declared above them. The background is added first.
    tk::Image* background_ = window_.add<tk::Image>();
    tk::Image* image_ = window_.add<tk::Image>();
};

// hasPicture is checked before canvas() is touched, because canvas() is what gives the control its
// white 30×20 bitmap.
TEST_F(ImageControl, WithoutAPictureGetsAWhiteBitmapOfItsOwnSizeWhenFirstDrawnOn) {
    EXPECT_FALSE(image_->hasPicture());
    tk::Canvas& canvas = image_->canvas();
    EXPECT_EQ(image_->picture().width(), 30);
    EXPECT_EQ(image_->picture().height(), 20);
    EXPECT_EQ(canvas.pixelAt(0, 0), tk::White);
    EXPECT_EQ(canvas.pixelAt(29, 19), tk::White);
}

// A 12×8 picture at window (10,10) covers pixels up to (21,17). The points (22,10) and (10,18) lie
// one past its right and bottom edges but still inside the control.
TEST_F(ImageControl, LoadedPictureHasTheFileSizeAndIsShownFromTheTopLeftUnscaled) {
    image_->loadPicture(writePicture("small.bmp", bmptest::bitmap24(12, 8, Red)));
    EXPECT_EQ(image_->picture().width(), 12);
    EXPECT_EQ(image_->picture().height(), 8);

    tk::testing::showActive(window_);
    EXPECT_EQ(shownAt(10, 10), Red);
    EXPECT_EQ(shownAt(21, 17), Red);
    EXPECT_EQ(shownAt(22, 10), Face); // right of the picture, inside the control
    EXPECT_EQ(shownAt(10, 18), Face); // below it
}

TEST_F(ImageControl, ShowsEveryPixelOfItsPictureAsItIs) {
    tk::Bitmap picture(30, 20, tk::White);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.row(y)[x] = tk::pixelOf(checkerPixel(x, y));
        }
    }
    image_->setPicture(picture);
    tk::testing::showActive(window_);
    tk::testing::processEvents();

    // grab(*image_) returns the control alone, so its coordinates match the picture's. ASSERT
    // stops at the first mismatch instead of reporting up to 600.
    const tk::Bitmap shown = tk::testing::grab(*image_);
    ASSERT_EQ(shown.width(), 30);
    ASSERT_EQ(shown.height(), 20);
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            ASSERT_EQ(shown.colorAt(x, y), checkerPixel(x, y)) << "at " << x << ", " << y;
        }
    }
}

// The picture keeps its 60-pixel width, yet the screen shows only the control's 30×20. (39,29) is
// its last pixel and (40,29) and (39,30) lie just past it.
TEST_F(ImageControl, PictureLargerThanTheControlIsCutAtTheControl) {
    image_->loadPicture(writePicture("large.bmp", bmptest::bitmap24(60, 60, Red)));
    EXPECT_EQ(image_->picture().width(), 60);
    tk::testing::showActive(window_);
    EXPECT_EQ(shownAt(39, 29), Red);
    EXPECT_EQ(shownAt(40, 29), Face);
    EXPECT_EQ(shownAt(39, 30), Face);
}

TEST_F(ImageControl, CopiedPictureIsItsOwnAndDrawingOnEitherLeavesTheOther) {
    image_->loadPicture(writePicture("small.bmp", bmptest::bitmap24(12, 8, Red)));
    tk::Image* const copy = window_.add<tk::Image>();
    copy->setPicture(image_->picture());
    EXPECT_TRUE(copy->hasPicture());
    EXPECT_EQ(copy->picture().width(), 12);
    EXPECT_EQ(copy->picture().transparentColor(), image_->picture().transparentColor());

    copy->canvas().setBrushColor(tk::White);
    copy->canvas().drawRectangle(-1, -1, 13, 9);
    EXPECT_EQ(image_->canvas().pixelAt(5, 4), Red);
    image_->canvas().setBrushColor(tk::Black);
    image_->canvas().drawRectangle(-1, -1, 13, 9);
    EXPECT_EQ(copy->canvas().pixelAt(5, 4), tk::White);
}

TEST_F(ImageControl, DrawingOnTheCanvasShowsOnTheScreen) {
    tk::testing::showActive(window_);
    tk::Canvas& canvas = image_->canvas();
    canvas.setBrushColor(Red);
    // This covers the whole 30×20 canvas. Window (20,20) lies inside the control and (40,30) lies
    // one pixel past its bottom-right corner.
    canvas.drawRectangle(-1, -1, 31, 21);
    EXPECT_EQ(shownAt(20, 20), Red);
    EXPECT_EQ(shownAt(40, 30), Face);
}

TEST_F(ImageControl, FailedLoadRaisesThePictureErrorAndKeepsThePicture) {
    image_->loadPicture(writePicture("good.bmp", bmptest::bitmap24(5, 5, Red)));
    // The second load names a file that was never written. After the throw, the earlier 5×5 red
    // picture must still be in place.
    EXPECT_THROW(image_->loadPicture(folder_.filePath("missing.bmp").string()), tk::PictureError);
    EXPECT_EQ(image_->picture().width(), 5);
    EXPECT_EQ(image_->canvas().pixelAt(4, 4), Red);
}

TEST_F(ImageControl, TakesNoKeyboardFocus) {
    EXPECT_FALSE(image_->focusable());
}

struct ClickCase {
    const char* name;
    tk::testing::MouseButton button;
    // The points are relative to the control: (25,15) lies inside its 30×20 and (50,5) lies past
    // its right edge.
    tk::Point pressAt;
    tk::Point releaseAt;
    int clicks;

    // gtest prints the row's name in failure messages instead of its raw bytes.
    friend void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }
};

class ImageClick : public ImageControl, public testing::WithParamInterface<ClickCase> {};

TEST_P(ImageClick, IsAPressAndReleaseOfTheLeftButtonOnTheImage) {
    const ClickCase& row = GetParam();
    int clicks = 0;
    tk::Control* sender = nullptr;
    image_->onClick = [&](tk::Control* from) {
        ++clicks;
        sender = from;
    };
    tk::testing::showActive(window_);
    tk::testing::pressAndRelease(*image_, row.button, row.pressAt, row.releaseAt);
    EXPECT_EQ(clicks, row.clicks);
    // sender stays null when no click fires, so it is compared only when one is expected.
    if (row.clicks > 0) {
        EXPECT_EQ(sender, image_);
    }
}

TEST_F(ImageControl, EveryClickInARowIsAClick) {
    int clicks = 0;
    image_->onClick = [&clicks](tk::Control*) { ++clicks; };
    tk::testing::showActive(window_);
    // Five clicks in quick succession must give five onClick calls, none merged.
    for (int i = 0; i < 5; ++i) {
        tk::testing::click(*image_);
    }
    EXPECT_EQ(clicks, 5);
}

using tk::testing::MouseButton;
// The name generator turns each row's name into the test name, e.g.
// Mouse/ImageClick/.../ReleasedOutside.
INSTANTIATE_TEST_SUITE_P(
    Mouse, ImageClick,
    testing::Values(ClickCase{"LeftInside", MouseButton::Left, {5, 5}, {6, 6}, 1},
                    ClickCase{
                        "ReleasedElsewhereOnTheImage", MouseButton::Left, {5, 5}, {25, 15}, 1},
                    ClickCase{"ReleasedOutside", MouseButton::Left, {5, 5}, {50, 5}, 0},
                    ClickCase{"RightButton", MouseButton::Right, {5, 5}, {5, 5}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
