#include "Image.h"

#include "Form.h"
#include "Handlers.h"
#include "NativeControl.h"
#include "WebCalls.h"
#include "WebEvents.h"

namespace tk {

// A picture is a canvas on the page; what its bitmap does not cover shows what lies beneath.
Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    const int handle = tk_create_control(3, handleOf(owner));
    attach(std::make_unique<NativeControl>(handle, &owner, false));
    listenTo(handle, {[this] {
                          if (onClick) {
                              runHandler([this] { onClick(this); });
                          }
                      },
                      {}});
}

void Image::repaint() {
    tk_paint(handleOf(*this), picture_.data(), picture_.width(), picture_.height());
}

} // namespace tk
