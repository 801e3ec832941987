#include "Image.h"

#include "Form.h"
#include "NativeControl.h"
#include "WebCalls.h"
#include "WebEvents.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tk {

namespace {

// The page's images hold red, green, blue and alpha bytes; the program's pixels are 0xAARRGGBB
// words. Converted here, where it costs a fraction of what the page's script would take, into
// the control's own buffer, which the page reads when it paints.
const std::uint8_t* pageBytesOf(const Bitmap& picture, std::vector<std::uint8_t>& bytes) {
    const std::size_t count = static_cast<std::size_t>(picture.width()) * picture.height();
    bytes.resize(count * 4);
    const std::uint32_t* pixels = picture.data();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint32_t pixel = pixels[i];
        bytes[i * 4] = static_cast<std::uint8_t>(pixel >> 16U);
        bytes[i * 4 + 1] = static_cast<std::uint8_t>(pixel >> 8U);
        bytes[i * 4 + 2] = static_cast<std::uint8_t>(pixel);
        bytes[i * 4 + 3] = 0xFF;
    }
    return bytes.data();
}

} // namespace

// A picture is a canvas on the page; what its bitmap does not cover shows what lies beneath.
Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    const int handle = tk_create_control(PageControl::Picture, handleOf(owner));
    attach(std::make_unique<NativeControl>(handle, &owner, false));
    // The browser's click is a press and a release on the same canvas already.
    listenTo(handle, {[this] { click(); }, {}, {}});
}

// Read only: pixels shared with another picture (the six piles' backgrounds) stay shared.
void Image::repaint() {
    const Bitmap& picture = std::as_const(picture_);
    tk_paint(handleOf(*this), pageBytesOf(picture, native().pageBytes), picture.width(),
             picture.height());
}

} // namespace tk
