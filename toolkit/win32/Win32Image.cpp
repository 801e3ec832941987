#include "Image.h"

#include "Form.h"
#include "NativeControl.h"

namespace tk {

// No window: the form paints the image and takes its clicks (FormPictures.h).
Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    attach(std::make_unique<NativeControl>(ControlKind::Image, *this, &owner));
}

void Image::repaint() {
    const RECT area = areaOf(native());
    InvalidateRect(windowOf(native()), &area, FALSE);
}

} // namespace tk
