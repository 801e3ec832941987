#include "StartFailure.h"

#include "Boxes.h"

#include <cstdio>
#include <cstdlib>

namespace tk {

namespace {

std::string lastError() {
    return std::to_string(GetLastError());
}

} // namespace

void endStart(const std::string& step, const std::string& error) {
    showErrorBox("Das Fenster lässt sich nicht öffnen: " + step + " meldet den Fehler " + error);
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

HRESULT checkedStep(HRESULT result, const char* step) {
    if (FAILED(result)) {
        char code[16];
        std::snprintf(code, sizeof(code), "0x%08lX", static_cast<unsigned long>(result));
        endStart(step, code);
    }
    return result;
}

} // namespace tk
