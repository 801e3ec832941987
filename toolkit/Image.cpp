#include "Image.h"

namespace tk {

void Image::loadPicture(const std::string& fileName) {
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

} // namespace tk
