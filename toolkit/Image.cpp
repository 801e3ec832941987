#include "Image.h"

#include "Accessibility.h"
#include "Handlers.h"

#include <QMouseEvent>
#include <QPainter>

namespace tk {

Image::Image(QWidget* parent)
    : QWidget(parent)
    , canvas_(picture_, [this] { update(); }) {
    setAccessibleRole(*this, QAccessible::Graphic);
}

void Image::loadPicture(const std::string& fileName) {
    picture_.load(fileName);
    hasPicture_ = true;
    update();
}

void Image::setPicture(const Bitmap& picture) {
    picture_ = picture;
    hasPicture_ = true;
    update();
}

Canvas& Image::canvas() {
    if (!hasPicture_) {
        picture_ = Bitmap(width(), height(), White);
        hasPicture_ = true;
    }
    return canvas_;
}

void Image::paintEvent(QPaintEvent* /*event*/) {
    if (picture_.empty()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, picture_.image());
}

void Image::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button, both on the image.
void Image::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = pressed_ && event->button() == Qt::LeftButton &&
                         rect().contains(event->position().toPoint());
    pressed_ = false;
    if (clicked && onClick) {
        runHandler([this] { onClick(this); });
    }
}

} // namespace tk
