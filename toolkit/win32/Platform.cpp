#include "Platform.h"

#include "FormProcedure.h"
#include "StartFailure.h"

#include <commctrl.h>

namespace tk {

namespace {

void registerClasses() {
    WNDCLASSEXW form{};
    form.cbSize = sizeof(form);
    form.lpfnWndProc = formProcedure;
    form.hInstance = moduleInstance();
    form.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    form.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    // The program's icon, where the executable carries one (resource 1); else Windows' own.
    form.hIcon = LoadIconW(moduleInstance(), MAKEINTRESOURCEW(1));
    // Its small size is loaded here too: one Windows would otherwise copy from the large one.
    form.hIconSm = static_cast<HICON>(LoadImageW(moduleInstance(), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), LR_SHARED));
    form.lpszClassName = FormClass;
    checkedStep(RegisterClassExW(&form), "RegisterClassExW");
}

} // namespace

HINSTANCE moduleInstance() {
    return GetModuleHandleW(nullptr);
}

void initializePlatform() {
    static const bool Initialized = [] {
        // The manifest of the program says the same; test programs have none.
        SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
        const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&controls);
        registerClasses();
        return true;
    }();
    (void)Initialized;
}

} // namespace tk
