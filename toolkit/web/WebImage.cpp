#include "Image.h"

#include "Form.h"
#include "Handlers.h"
#include "NativeControl.h"
#include "WebCalls.h"
#include "WebEvents.h"

#include <utility>

namespace tk {

// A picture is a canvas on the page; what its bitmap does not cover shows what lies beneath.
Image::Image(Form& owner)
    : canvas_(picture_, [this] { repaint(); }) {
    const int handle = tk_create_control(PagePicture, handleOf(owner));
    attach(std::make_unique<NativeControl>(handle, &owner, false));
    listenTo(handle, {[this] {
                          if (onClick) {
                              runHandler([this] { onClick(this); });
                          }
                      },
                      {}});
}

// Read only: pixels shared with another picture (the six piles' backgrounds) stay shared.
void Image::repaint() {
    tk_paint(handleOf(*this), std::as_const(picture_).data(), picture_.width(), picture_.height());
}

} // namespace tk
