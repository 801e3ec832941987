#include "Image.h"
#include "BmpWriter.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

constexpr tk::Color Red = 0x000000FF;
constexpr tk::Color Face = 0x00808080;

class ImageControl : public testing::Test {
protected:
    ImageControl() {
        window_.setAutoFillBackground(true);
        window_.setPalette(QPalette(tk::qcolorOf(Face)));
        window_.resize(100, 100);
        image_.setGeometry(10, 10, 30, 20);
    }

    std::string writePicture(const QString& name, const QByteArray& bytes) {
        const QString path = folder_.filePath(name);
        bmptest::writeFile(path, bytes);
        return path.toStdString();
    }

    tk::Color shownAt(int x, int y) { return tk::colorOf(window_.grab().toImage().pixel(x, y)); }

    QTemporaryDir folder_;
    QWidget window_;
    tk::Image image_{&window_};
};

TEST_F(ImageControl, WithoutAPictureGetsAWhiteBitmapOfItsOwnSizeWhenFirstDrawnOn) {
    EXPECT_FALSE(image_.hasPicture());
    tk::Canvas& canvas = image_.canvas();
    EXPECT_EQ(image_.picture().width(), 30);
    EXPECT_EQ(image_.picture().height(), 20);
    EXPECT_EQ(canvas.pixelAt(0, 0), tk::White);
    EXPECT_EQ(canvas.pixelAt(29, 19), tk::White);
}

TEST_F(ImageControl, LoadedPictureHasTheFileSizeAndIsShownFromTheTopLeftUnscaled) {
    image_.loadPicture(writePicture("small.bmp", bmptest::bitmap24(12, 8, Red)));
    EXPECT_EQ(image_.picture().width(), 12);
    EXPECT_EQ(image_.picture().height(), 8);

    window_.show();
    EXPECT_EQ(shownAt(10, 10), Red);
    EXPECT_EQ(shownAt(21, 17), Red);
    EXPECT_EQ(shownAt(22, 10), Face); // right of the picture, inside the control
    EXPECT_EQ(shownAt(10, 18), Face); // below it
}

TEST_F(ImageControl, PictureLargerThanTheControlIsCutAtTheControl) {
    image_.loadPicture(writePicture("large.bmp", bmptest::bitmap24(60, 60, Red)));
    EXPECT_EQ(image_.picture().width(), 60);
    window_.show();
    EXPECT_EQ(shownAt(39, 29), Red);
    EXPECT_EQ(shownAt(40, 29), Face);
    EXPECT_EQ(shownAt(39, 30), Face);
}

TEST_F(ImageControl, CopiedPictureIsItsOwnAndDrawingOnEitherLeavesTheOther) {
    image_.loadPicture(writePicture("small.bmp", bmptest::bitmap24(12, 8, Red)));
    tk::Image copy(&window_);
    copy.setPicture(image_.picture());
    EXPECT_TRUE(copy.hasPicture());
    EXPECT_EQ(copy.picture().width(), 12);
    EXPECT_EQ(copy.picture().transparentColor(), image_.picture().transparentColor());

    copy.canvas().setBrushColor(tk::White);
    copy.canvas().drawRectangle(-1, -1, 13, 9);
    EXPECT_EQ(image_.canvas().pixelAt(5, 4), Red);
    image_.canvas().setBrushColor(tk::Black);
    image_.canvas().drawRectangle(-1, -1, 13, 9);
    EXPECT_EQ(copy.canvas().pixelAt(5, 4), tk::White);
}

TEST_F(ImageControl, DrawingOnTheCanvasShowsOnTheScreen) {
    window_.show();
    tk::Canvas& canvas = image_.canvas();
    canvas.setBrushColor(Red);
    canvas.drawRectangle(-1, -1, 31, 21);
    EXPECT_EQ(shownAt(20, 20), Red);
}

TEST_F(ImageControl, FailedLoadRaisesThePictureErrorAndKeepsThePicture) {
    image_.loadPicture(writePicture("good.bmp", bmptest::bitmap24(5, 5, Red)));
    EXPECT_THROW(image_.loadPicture(folder_.filePath("missing.bmp").toStdString()),
                 tk::PictureError);
    EXPECT_EQ(image_.picture().width(), 5);
    EXPECT_EQ(image_.canvas().pixelAt(4, 4), Red);
}

struct ClickCase {
    const char* name;
    Qt::MouseButton button;
    QPoint pressAt;
    QPoint releaseAt;
    int clicks;

    friend void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }
};

class ImageClick : public ImageControl, public testing::WithParamInterface<ClickCase> {};

TEST_P(ImageClick, IsAPressAndReleaseOfTheLeftButtonOnTheImage) {
    const ClickCase& row = GetParam();
    int clicks = 0;
    QObject* sender = nullptr;
    image_.onClick = [&](QObject* from) {
        ++clicks;
        sender = from;
    };
    window_.show();
    QTest::mousePress(&image_, row.button, {}, row.pressAt);
    QTest::mouseRelease(&image_, row.button, {}, row.releaseAt);
    EXPECT_EQ(clicks, row.clicks);
    if (row.clicks > 0) {
        EXPECT_EQ(sender, &image_);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Mouse, ImageClick,
    testing::Values(ClickCase{"LeftInside", Qt::LeftButton, {5, 5}, {6, 6}, 1},
                    ClickCase{"ReleasedOutside", Qt::LeftButton, {5, 5}, {50, 5}, 0},
                    ClickCase{"RightButton", Qt::RightButton, {5, 5}, {5, 5}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
