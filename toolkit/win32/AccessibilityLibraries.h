#pragma once

#include <oleacc.h>

namespace tk {

// What the toolkit's objects for screen readers call in the accessibility libraries (oleacc,
// oleaut32).
struct AccessibilityLibraries {
    decltype(&CreateStdAccessibleObject) createStdAccessibleObject = nullptr;
    decltype(&LresultFromObject) lresultFromObject = nullptr;
    decltype(&SysAllocStringLen) sysAllocStringLen = nullptr;
};

// Only a screen reader asks for the objects, so the libraries are loaded and COM is started on
// this thread when the first one asks (WM_GETOBJECT): a start that no screen reader watches
// pays for neither. Null where a library or COM fails; that is told once in the error box, and
// the platform's own objects answer from then on.
const AccessibilityLibraries* accessibilityLibraries();

} // namespace tk
