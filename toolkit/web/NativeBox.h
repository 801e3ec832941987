#pragma once

#include "Boxes.h"

namespace tk {

// In the browser a box is a modal <dialog> of the page, known by its number.
struct NativeBox {
    int id;
};

} // namespace tk

#include <cstddef>
#include <functional>

namespace tk {

// In the browser an input box is a modal <dialog> of the page too, known by its number. What
// the page did with it (OK, Abbrechen) reaches the program when it settles the box: after its
// wait, or, while a test's observer acts on it, after each of the test's steps.
struct NativeInputBox {
    int id;
    std::size_t fields;
    std::function<void()> settle;
};

} // namespace tk
