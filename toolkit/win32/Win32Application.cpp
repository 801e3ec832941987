/*
 * Runs the application on Windows: construction sets up the platform, and run shows the main form
 * and pumps the thread's messages until WM_QUIT, then returns its exit code.
 */
#include "Application.h"

#include "ApplicationTitle.h"
#include "FormProcedure.h"
#include "Platform.h"
#include "WideText.h"

namespace tk {

struct Application::Native {};

Application::Application(int& /*argc*/, char** /*argv*/)
    : native_(std::make_unique<Native>()) {
    initializePlatform();
}

Application::~Application() = default;

int Application::run(Form& mainForm) {
    setRunningForm(&mainForm);
    mainForm.show();
    MSG message{};
    // GetMessageW returns 0 for WM_QUIT and -1 on error; both end the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    setRunningForm(nullptr);
    // After WM_QUIT, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

std::string applicationTitle() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer size means the path was cut, so the buffer doubles, from
        // 260 to 520 units, and the call is repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return titleFromProgramFile(toUtf8(path));
}

} // namespace tk
