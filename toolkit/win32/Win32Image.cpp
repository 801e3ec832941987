#include "Image.h"

#include "Form.h"
#include "FormPictures.h"

namespace tk {

// No window: the form paints the image and takes its clicks (FormPictures.h).
Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    attach(std::make_unique<NativeControl>(ControlKind::Image, *this, &owner));
}

void Image::repaint() {
    repaintPicture(native());
}

} // namespace tk
