#pragma once

#include "Color.h"
#include "Control.h"
#include "Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk {

class Form;

// In the browser a control is an element of the page, known by its handle. What the program
// asks of it again (its place, its names) is kept here, so that reading it costs no call into
// the page and setting it again changes nothing there.
struct NativeControl {
    NativeControl(int elementHandle, Form* ownerForm, bool takesFocus)
        : handle(elementHandle)
        , owner(ownerForm)
        , focusable(takesFocus) {}
    int handle;
    Form* owner;
    bool focusable;
    bool visible = true;
    Rect bounds;
    Color color = White;
    std::string name;
    std::string description;
    // A button that had Space going down clicks when it goes up.
    bool spaceDown = false;
    // A picture's pixels in the page's byte order, read by the page when it next paints.
    std::vector<std::uint8_t> pageBytes;
};

inline int handleOf(const Control& control) {
    return control.native().handle;
}

} // namespace tk
