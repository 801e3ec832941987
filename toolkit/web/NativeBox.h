#pragma once

#include "Boxes.h"

namespace tk {

// In the browser a box is a modal <dialog> of the page, known by its number.
struct NativeBox {
    int id;
};

} // namespace tk
