/*
 * The shared part of the picture control. Loading or setting a bitmap marks the control as having
 * a picture and repaints it. canvas() first makes a white bitmap of the control's size, and a
 * click runs onClick through runHandler.
 */
#include "Image.h"

#include "Handlers.h"
#include "PictureClick.h"

namespace tk {

void Image::loadPicture(const std::string& fileName) {
    // If load throws, the lines after it do not run, so hasPicture_ and the display stay as they
    // were.
    picture_.load(fileName);
    hasPicture_ = true;
    repaint();
}

void Image::setPicture(const Bitmap& picture) {
    picture_ = picture;
    hasPicture_ = true;
    repaint();
}

Canvas& Image::canvas() {
    if (!hasPicture_) {
        picture_ = Bitmap(width(), height(), White);
        hasPicture_ = true;
    }
    return canvas_;
}

void Image::click() {
    if (onClick) {
        runHandler([this] { onClick(this); });
    }
}

bool PictureClick::pressedOn(const Control* control) const {
    return pressed_ != nullptr && static_cast<const Control*>(pressed_) == control;
}

} // namespace tk
