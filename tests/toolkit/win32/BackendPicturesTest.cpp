// Pictures on Windows at a higher DPI: an image's bitmap is scaled as a whole. What a picture
// shows and takes on every platform is in the shared tables (ImageTest, CanvasTest).
#include "Driver.h"

#include "Form.h"
#include "Image.h"
#include "NativeControl.h"

#include <gtest/gtest.h>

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
        showActive(form);
    }
    tk::Form form;
    tk::Image* image = form.add<tk::Image>();
};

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

} // namespace
