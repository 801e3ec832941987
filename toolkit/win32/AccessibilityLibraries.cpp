#include "AccessibilityLibraries.h"

#include "Boxes.h"

#include <cstdio>
#include <string>

namespace tk {

namespace {

struct Loaded {
    AccessibilityLibraries libraries;
    // The step that failed and its error; empty when all went well.
    std::string failure;
};

// GetProcAddress gives every function as one type; the cast to the function's own goes
// through the one function type that converts to any other without a warning.
template <typename Function> bool find(HMODULE library, const char* name, Function& function) {
    const FARPROC found = GetProcAddress(library, name);
    function = reinterpret_cast<Function>(reinterpret_cast<void (*)()>(found));
    return found != nullptr;
}

std::string failureOf(const std::string& step, unsigned long error, const char* format) {
    char code[16];
    std::snprintf(code, sizeof(code), format, error);
    return step + " meldet den Fehler " + code;
}

// The library, or null with the failure told in `failure`.
HMODULE loadLibrary(const wchar_t* name, const char* shownName, std::string& failure) {
    HMODULE library = LoadLibraryW(name);
    if (library == nullptr) {
        failure = failureOf(std::string("LoadLibraryW(") + shownName + ")", GetLastError(), "%lu");
    }
    return library;
}

Loaded load() {
    Loaded loaded;
    AccessibilityLibraries& functions = loaded.libraries;
    std::string& failure = loaded.failure;
    decltype(&CoInitializeEx) startCom = nullptr;
    HMODULE com = loadLibrary(L"ole32.dll", "ole32.dll", failure);
    HMODULE automation =
        com != nullptr ? loadLibrary(L"oleaut32.dll", "oleaut32.dll", failure) : nullptr;
    HMODULE accessibility =
        automation != nullptr ? loadLibrary(L"oleacc.dll", "oleacc.dll", failure) : nullptr;
    if (accessibility == nullptr) {
        return loaded;
    }
    if (!find(com, "CoInitializeEx", startCom) ||
        !find(automation, "SysAllocStringLen", functions.sysAllocStringLen) ||
        !find(accessibility, "CreateStdAccessibleObject", functions.createStdAccessibleObject) ||
        !find(accessibility, "LresultFromObject", functions.lresultFromObject)) {
        failure = failureOf("GetProcAddress", GetLastError(), "%lu");
        return loaded;
    }
    // COM that someone else started in the other mode serves the objects just as well.
    const HRESULT started = startCom(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(started) && started != RPC_E_CHANGED_MODE) {
        failure = failureOf("CoInitializeEx", static_cast<unsigned long>(started), "0x%08lX");
    }
    return loaded;
}

} // namespace

// The box comes after the libraries are settled: a screen reader that asks again while it is
// open gets the platform's objects.
const AccessibilityLibraries* accessibilityLibraries() {
    static const Loaded Libraries = load();
    static bool told = false;
    if (Libraries.failure.empty()) {
        return &Libraries.libraries;
    }
    if (!told) {
        told = true;
        showErrorBox("Ein Bildschirmleser liest das Fenster ohne seine Namen: " +
                     Libraries.failure);
    }
    return nullptr;
}

} // namespace tk
