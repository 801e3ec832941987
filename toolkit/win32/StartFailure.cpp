/*
 * Turns a failed start step into the error box and an exit with EXIT_FAILURE, naming the step and
 * the thread's last error code as a decimal number.
 */
#include "StartFailure.h"

#include "Boxes.h"

#include <cstdlib>

namespace tk {

namespace {

std::string lastError() {
    return std::to_string(GetLastError());
}

} // namespace

void endStart(const std::string& step, const std::string& error) {
    showErrorBox("Das Fenster lässt sich nicht öffnen: " + step + " meldet den Fehler " + error);
    // std::exit does not return, as the header's [[noreturn]] requires.
    std::exit(EXIT_FAILURE);
}

ATOM checkedStep(ATOM windowClass, const char* step) {
    if (windowClass == 0) {
        endStart(step, lastError());
    }
    return windowClass;
}

HWND checkedStep(HWND window, const char* step) {
    if (window == nullptr) {
        endStart(step, lastError());
    }
    return window;
}

} // namespace tk
