/*
 * Shows an Image's Bitmap by painting its pixels through a QImage view that makes no copy. A left
 * press and release on the widget become Image::click by way of PictureClick. The canvas calls
 * repaint when the picture changes, and repaint only schedules an update.
 */
#include "Image.h"

#include "Form.h"
#include "NativeControl.h"
#include "PictureClick.h"
#include "QtAccessibility.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace tk {

namespace {

// The bitmap's own pixels, seen as a Qt image without a copy; both keep 0xFFRRGGBB words.
QImage imageOver(const Bitmap& picture) {
    // The row length is width × 4 bytes, taken in qsizetype, e.g. 1000 pixels wide gives 4000
    // bytes a row. The QImage does not own the pixels, so it is used only while the bitmap lives.
    return QImage(reinterpret_cast<const uchar*>(picture.data()), picture.width(), picture.height(),
                  static_cast<qsizetype>(picture.width()) * 4, QImage::Format_RGB32);
}

class ImageWidget : public QWidget {
public:
    ImageWidget(Image& image, QWidget* parent)
        : QWidget(parent)
        , image_(image) {
        setAccessibleRole(*this, QAccessible::Graphic);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        const Bitmap& picture = image_.picture();
        // An empty bitmap paints nothing.
        if (picture.empty()) {
            return;
        }
        QPainter painter(this);
        painter.drawImage(0, 0, imageOver(picture));
    }

    void mousePressEvent(QMouseEvent* event) override {
        // Any button other than the left passes null to click_.press.
        click_.press(event->button() == Qt::LeftButton ? &image_ : nullptr);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        // Only a left-button release inside the widget's own rectangle counts as on the image;
        // click_.release returns the image to click, or null.
        const bool onImage =
            event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        if (Image* const clicked = click_.release(onImage ? &image_ : nullptr)) {
            clicked->click();
        }
    }

private:
    Image& image_;
    PictureClick click_;
};

} // namespace

Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    attach(std::make_unique<NativeControl>(new ImageWidget(*this, widgetOf(owner)), Qt::NoFocus));
}

void Image::repaint() {
    widgetOf(*this)->update();
}

} // namespace tk
